#include "klaves.h"

#include <utility>

#include "koniec.h"
#include "platforma.h"
#include "vystup.h"

namespace klaves {
namespace {

void cakajNaKonzole() { platforma::precitajKlaves(); }

CakanieNaKlaves cakanie = &cakajNaKonzole;

}  // namespace

void cakajNaKlaves() {
  if (!vystup::zapisany()) koniec::ukonciPreVystup();
  cakanie();
}

void cakajBezVystupu() { cakanie(); }

CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove) { return std::exchange(cakanie, nove); }

}  // namespace klaves
