/*
 * Gives a test a local server whose answers it writes itself. The constructor opens the socket and
 * starts a thread; that thread takes a connection, reads the request up to the end of its headers,
 * records it, sends what the handler returns and closes. The destructor ends the thread, and yanit
 * builds a complete answer for the handler to return.
 */
#pragma once
// A small HTTP server for tests that talk to the network.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorvin::test {

// A one-connection-at-a-time HTTP server on 127.0.0.1 that answers with raw bytes.
class TestSunucusu {
 public:
  using Yanitlayici = std::function<std::string(const std::string& istek)>;

  explicit TestSunucusu(Yanitlayici yanitla) : yanitla_(std::move(yanitla)) {
    soket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(soket_, reinterpret_cast<sockaddr*>(&adres), sizeof adres);
    ::listen(soket_, 8);
    // Port 0 in adres lets the system choose a free port; getsockname writes the chosen one back,
    // and only then does the thread start.
    socklen_t boy = sizeof adres;
    ::getsockname(soket_, reinterpret_cast<sockaddr*>(&adres), &boy);
    port_ = ntohs(adres.sin_port);
    is_ = std::thread([this] { calis(); });
  }
  ~TestSunucusu() {
    // durdur_ ends the loop between connections, and shutdown makes a waiting accept fail, so join
    // can return.
    durdur_ = true;
    ::shutdown(soket_, SHUT_RDWR);
    ::close(soket_);
    is_.join();
  }
  std::string koken() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> istekler() const {
    std::lock_guard kilit(kilit_);
    return istekler_;
  }

 private:
  void calis() {
    while (!durdur_) {
      int baglanti = ::accept(soket_, nullptr, nullptr);
      if (baglanti < 0) return;
      std::string istek;
      char tampon[4096];
      while (istek.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(baglanti, tampon, sizeof tampon, 0);
        if (n <= 0) break;
        istek.append(tampon, static_cast<std::size_t>(n));
      }
      {
        std::lock_guard kilit(kilit_);
        istekler_.push_back(istek);
      }
      // Called on the server's thread with the lock released, so the handler can itself call
      // istekler().
      std::string yanit = yanitla_(istek);
      ::send(baglanti, yanit.data(), yanit.size(), MSG_NOSIGNAL);
      ::close(baglanti);
    }
  }
  Yanitlayici yanitla_;
  int soket_ = -1;
  int port_ = 0;
  std::atomic<bool> durdur_{false};
  mutable std::mutex kilit_;
  std::vector<std::string> istekler_;
  std::thread is_;
};

// A whole HTTP/1.1 answer that closes the connection.
inline std::string yanit(int durum, const std::string& tur, const std::string& govde,
                         const std::string& ek_basliklar = "") {
  // Each header in ek_basliklar must end with \r\n, because the blank line follows directly.
  return "HTTP/1.1 " + std::to_string(durum) + " X\r\nContent-Type: " + tur +
         "\r\nContent-Length: " + std::to_string(govde.size()) + "\r\nConnection: close\r\n" + ek_basliklar + "\r\n" +
         govde;
}

}  // namespace quorvin::test
