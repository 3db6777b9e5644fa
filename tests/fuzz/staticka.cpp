// StatickaMatica: the reader on any bytes, then the printer and the power of what it accepted.
#include <cmath>
#include <sstream>

#include "Harness.h"
#include "Text.h"
#include "StatickaMatica.h"

namespace {

struct Pohlad : StatickaMatica {
  explicit Pohlad(const StatickaMatica& M) : StatickaMatica(M) {}
  bool vPoli() const { return riadky <= MAX_ROZMER && stlpce <= MAX_ROZMER; }
  // Every printed element fits its field with a blank to spare, so the text reads back token by token.
  bool citatelna() const {
    for (std::uint32_t i = 0; i < riadky; i++)
      for (std::uint32_t j = 0; j < stlpce; j++)
        if (!std::isfinite(prvky[i][j]) || std::fabs(prvky[i][j]) >= 9999.0f) return false;
    return true;
  }
  std::string rozmery() const { return std::to_string(riadky) + " " + std::to_string(stlpce); }
  bool stvorcova() const { return riadky == stlpce; }
};


}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pripravBeh();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  StatickaMatica M;
  if (skonciloChybou([&] { in >> M; })) return 0;
  const Pohlad p(M);
  OVER(p.vPoli());
  const std::string text = vytlac(M);
  if (p.citatelna()) {
    std::istringstream znova(p.rozmery() + text);
    StatickaMatica N;
    znova >> N;
    OVER(vytlac(N) == text);
  }
  const std::int32_t k = size > 0 ? data[size - 1] % 8 : 2;
  const bool chyba = skonciloChybou([&] { vytlac(M.umocni(k)); });
  OVER(chyba == !p.stvorcova());
  return 0;
}
