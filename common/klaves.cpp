/*
 * Pauses for a key through a replaceable function pointer, and turns lost output into a run that
 * ends with status 1.
 */
#include "klaves.h"

#include <cstdio>
#include <utility>

#include "platforma/platforma.h"
#include "ukoncenie.h"
#include "vystup.h"

namespace klaves {
namespace {

void cakajNaKonzole() { platforma::precitajKlaves(); }

CakanieNaKlaves cakanie = &cakajNaKonzole;

}  // namespace

void cakajNaKlaves() {
  if (vystup::zapisany()) return cakanie();
  // Goes to standard error, because standard output is what failed.
  std::fputs("\n  Vystup sa nepodarilo zapisat!\n", stderr);
  std::fflush(stderr);
  cakanie();
  ukoncenie::skonci(1);
}

CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove) { return std::exchange(cakanie, nove); }

}  // namespace klaves
