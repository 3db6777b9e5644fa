#include "pamat.h"

#include <algorithm>
#include <utility>

#include "Komplex.h"
#include "Matica.h"
#include "koniec.h"
#include "mocnina/nasycene.h"
#include "platforma/platforma.h"

namespace pamat {
namespace {

using nasycene::sucet;
using nasycene::sucin;

constexpr std::uint64_t REZIA_ALOKACIE = 16;  // bookkeeping of one array new in the usual allocators
constexpr std::uint64_t SMERNIK = sizeof(void*);
constexpr std::uint64_t PRVOK_REALNY = sizeof(RealnyPrvok);
constexpr std::uint64_t PRVOK_KOMPLEXNY = sizeof(Komplex);

Rozpocet rozpocet = &platforma::dostupnaPamat;

}  // namespace

std::uint64_t maticeBajty(std::uint64_t n, std::uint64_t prvok) {
  const std::uint64_t riadky = sucin(n, sucet(sucin(n, prvok), REZIA_ALOKACIE));
  return sucet(riadky, sucet(sucin(n, SMERNIK), REZIA_ALOKACIE));
}

std::uint64_t spickaRealnych(std::uint32_t n) { return sucin(7, maticeBajty(n, PRVOK_REALNY)); }

std::uint64_t spickaBehu(std::uint32_t n, std::uint32_t m) {
  const std::uint64_t realna = maticeBajty(n, PRVOK_REALNY);
  const std::uint64_t komplexna = maticeBajty(m, PRVOK_KOMPLEXNY);
  // A, B, KA and KB live throughout; on top come the power's five or the complex result and its copy.
  const std::uint64_t trvale = sucet(sucin(2, realna), sucin(2, komplexna));
  return sucet(trvale, std::max(sucin(5, realna), sucin(2, komplexna)));
}

void ukonciPreNedostatok() { koniec::ukonciBeh("\n\n  Na matice tejto velkosti nie je dost pamate!\n"); }

void overDostatok(std::uint64_t bajty) {
  if (bajty > rozpocet()) ukonciPreNedostatok();
}

Rozpocet zamenRozpocet(Rozpocet novy) { return std::exchange(rozpocet, novy); }

}  // namespace pamat
