// StatickaMatica: the reader on any bytes, then the printer and the power of what it accepted.
#include <sstream>

#include "fuzz.h"
#include "PohladyTesmiry.h"
#include "text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Zachytenie zachytenie;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  StatickaMatica M;
  if (fuzz::skonciloChybou([&] { in >> M; })) return 0;
  const StatickaPohlad p(M);
  OVER(p.r() <= MAX_ROZMER && p.c() <= MAX_ROZMER);
  const std::string text = text::vytlac(M);
  if (fuzz::citatelna(p.r(), p.c(), [&](std::uint32_t i, std::uint32_t j) { return p.at(i, j); })) {
    // The printed text carries no counts, so they go in front; its leading newline keeps the
    // second count apart from the elements.
    std::istringstream znova(std::to_string(p.r()) + " " + std::to_string(p.c()) + text);
    StatickaMatica N;
    znova >> N;
    OVER(text::vytlac(N) == text);
  }
  // The last byte, also part of the text, gives k from 0 to 7: '2' is 50, and 50 % 8 = 2.
  const std::int32_t k = size > 0 ? data[size - 1] % 8 : 2;
  const bool chyba = fuzz::skonciloChybou([&] { text::vytlac(M.umocni(k)); });
  // A non-square matrix must end the run even for k = 0 or 1.
  OVER(chyba == (p.r() != p.c()));
  return 0;
}
