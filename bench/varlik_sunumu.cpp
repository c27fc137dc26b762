// Prints the time to serve every embedded asset once (lookup + brotli decode), median of runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "baglam/varliklar/varliklar.hpp"
#include "kabuk/varliklar.hpp"

// Unpacks the table once to total its sizes, then times 25 further full passes, so the sizing work
// stays outside the figures. A failed lookup in a timed pass ends the program with status 1.
int main() {
  auto tablo = quorvin::baglam::varliklar::gomulu_varliklar();
  std::size_t sikistirilmis = 0, acik = 0;
  for (const auto& g : tablo.girdiler()) {
    sikistirilmis += g.brotli.size();
    acik += quorvin::kabuk::varlik_sun(tablo, g.yol)->govde.size();
  }
  std::vector<double> sureler;
  for (int tur = 0; tur < 25; ++tur) {
    auto bas = std::chrono::steady_clock::now();
    for (const auto& g : tablo.girdiler()) {
      auto y = quorvin::kabuk::varlik_sun(tablo, g.yol);
      if (!y) return 1;
    }
    sureler.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count());
  }
  // Sorting puts the best pass first and the worst last; with 25 passes, 25 / 2 = 12 is the middle
  // index, with 12 passes on either side.
  std::sort(sureler.begin(), sureler.end());
  std::printf("varliklar: %zu dosya, %zu bayt sikistirilmis, %zu bayt acik (%%%.1f)\n", tablo.boyut(), sikistirilmis,
              acik, 100.0 * static_cast<double>(sikistirilmis) / static_cast<double>(acik));
  std::printf("hepsini bir kez sunma (arama + cozme): medyan %.2f ms, en iyi %.2f ms, en kotu %.2f ms\n",
              sureler[sureler.size() / 2], sureler.front(), sureler.back());
  return 0;
}
