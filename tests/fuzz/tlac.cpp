// The programs' number fields against the stream's formatting on any doubles: the first byte
// chooses the field (a real element, a complex element's real part, its imaginary part with a
// sign), the rest are the bits of the numbers, eight bytes each. Every field and a whole row of
// them must be byte for byte what the stream writes.
#include <cstring>
#include <vector>

#include "fuzz.h"
#include "Polia.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  constexpr int SIRKY[] = {8, 6, 8};
  const int druh = data[0] % 3;
  const int sirka = SIRKY[druh];
  const bool plus = druh == 2;
  std::vector<double> cisla((size - 1) / sizeof(double));
  if (!cisla.empty()) std::memcpy(cisla.data(), data + 1, cisla.size() * sizeof(double));
  std::string poPoliach;
  for (double x : cisla) {
    const std::string zoStreamu = polia::zoStreamu(x, sirka, plus);
    OVER(polia::zPola(x, sirka, plus) == zoStreamu);
    poPoliach += zoStreamu;
  }
  if (!plus) {
    std::ostringstream riadok = polia::vLayoute();
    text::vypis::riadok(riadok, cisla.data(), static_cast<std::uint32_t>(cisla.size()), sirka);
    OVER(riadok.str() == poPoliach);
  }
  return 0;
}
