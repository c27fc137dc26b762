// Makes one fault of the kind named by its argument, so that a test can see where the
// sanitizer build writes the report: "ub" overflows a signed integer, "bellek" reads past a block.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  volatile int sinir = 2147483600;
  if (std::strcmp(argv[1], "ub") == 0) {
    int toplam = sinir + argc * 100;
    std::printf("%d\n", toplam);
    return 0;
  }
  if (std::strcmp(argv[1], "bellek") == 0) {
    volatile std::size_t uzunluk = 16;
    auto* blok = static_cast<char*>(std::calloc(1, uzunluk));
    char kopya[8];
    std::memcpy(kopya, blok + uzunluk - 4, sizeof kopya);
    std::free(blok);
    return kopya[7];
  }
  return 2;
}
