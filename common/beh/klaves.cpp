#include "klaves.h"

#include <cstdio>
#include <iostream>
#include <utility>

#include "platforma/platforma.h"
#include "ukoncenie.h"

namespace beh::klaves {
namespace {

void cakajNaKonzole() { platforma::precitajKlaves(); }

// Whether standard output really got what the program wrote to it: a full disk, a closed standard
// output or a pipe without a reader lose the text. Flushes the C++ stream and the C one beneath it.
bool vystupZapisany() {
  std::cout.flush();
  const bool prud = !std::cout.fail();
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && prud;
}

CakanieNaKlaves cakanie = &cakajNaKonzole;

}  // namespace

void cakajNaKlaves() {
  if (vystupZapisany()) return cakanie();
  std::fputs("\n  Vystup sa nepodarilo zapisat!\n", stderr);
  std::fflush(stderr);
  cakanie();
  ukoncenie::skonci(1);
}

CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove) { return std::exchange(cakanie, nove); }

}  // namespace beh::klaves
