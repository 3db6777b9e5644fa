#include "pamat.h"

#include <algorithm>
#include <utility>

#include "Komplex.h"
#include "Matica.h"
#include "alokacia.h"
#include "beh/chyba.h"
#include "platforma/platforma.h"
#include "tlac/tlac.h"
#include "nasycene/nasycene.h"
#include "vypocty/mocnina.h"
#include "vlakna/vlakna.h"
#include "vypocty/sucin.h"

namespace pamat {
namespace {

using nasycene::krat;
using nasycene::plus;

Rozpocet rozpocet = &platforma::dostupnaPamat;

std::uint64_t realna(std::uint32_t n) { return alokacia::bajty<RealnyPrvok>(n, n); }
std::uint64_t komplexna(std::uint32_t m) { return alokacia::bajty<Komplex>(m, m); }

// What the real products keep for the next one once the first is done: beside every operation.
std::uint64_t poSucine(std::uint32_t n) { return vypocty::pamatPoSucine(n, n); }

// What an operation on the real matrices adds to A and B: the power's result and its work, or a
// product's result and its threads, or a result (a sum's too) while it is printed, beside what a
// product kept.
std::uint64_t realnaOperacia(std::uint32_t n) {
  return plus(realna(n), std::max({vypocty::pamatMocniny(n), vypocty::pamatSucinu(n, n, n),
                                   plus(poSucine(n), tlac::pamat(n, n, 8))}));
}

// The same for KA and KB: a result and the product's row lists, beside what a real product kept.
std::uint64_t komplexnaOperacia(std::uint32_t n, std::uint32_t m) {
  return plus(plus(komplexna(m), vypocty::pamatSucinuKomplexneho(m)), poSucine(n));
}

}  // namespace

std::uint64_t spickaRealnych(std::uint32_t n) { return plus(krat(2, realna(n)), realnaOperacia(n)); }

std::uint64_t spickaBehu(std::uint32_t n, std::uint32_t m) {
  // A, B, KA and KB live throughout; one operation at a time comes on top.
  const std::uint64_t trvale = plus(krat(2, realna(n)), krat(2, komplexna(m)));
  return plus(trvale, std::max(realnaOperacia(n), komplexnaOperacia(n, m)));
}

void overDostatok(std::uint64_t bajty) {
  const std::uint64_t dostupne = rozpocet();
  if (bajty > dostupne) beh::chyba::ukonciPreNedostatok();
  vlakna::dovolPamat(dostupne - bajty);
}

Rozpocet zamenRozpocet(Rozpocet novy) { return std::exchange(rozpocet, novy); }

}  // namespace pamat
