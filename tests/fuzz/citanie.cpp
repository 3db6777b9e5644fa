// korvalo's number reader against the stream extraction on any bytes: the first byte chooses the
// steps (a double, a float, a character with or without skipping blanks, two bits a step), the
// low bit of the second whether the streams skip blanks; the rest is the text. After every step
// both must hold the same value bits, state and position.
#include "fuzz.h"
#include "PorovnanieCitania.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const unsigned vzor = data[0];
  const std::ios_base::fmtflags priznaky = (data[1] & 1) != 0 ? std::ios_base::fmtflags{} : std::ios_base::skipws;
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const auto kroky = [vzor](std::size_t i) { return static_cast<porovnanie::Krok>((vzor >> (2 * (i % 4))) & 3); };
  OVER(porovnanie::prvyRozdiel(text, kroky, priznaky) == 0);
  return 0;
}
