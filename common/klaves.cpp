#include "klaves.h"

#include <cstdio>
#include <iostream>
#include <utility>

#include "platforma.h"

namespace klaves {
namespace {

void cakajNaKonzole() {
  std::cout.flush();
  std::fflush(stdout);
  platforma::precitajKlaves();
}

CakanieNaKlaves cakanie = &cakajNaKonzole;

}  // namespace

void cakajNaKlaves() { cakanie(); }

CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove) { return std::exchange(cakanie, nove); }

}  // namespace klaves
