#include "klaves.h"

#include <cstdio>
#include <iostream>

#include "platforma.h"

namespace {

void cakajNaKonzole() {
  std::cout.flush();
  std::fflush(stdout);
  platforma::precitajKlaves();
}

CakanieNaKlaves cakanie = &cakajNaKonzole;

}  // namespace

void cakajNaKlaves() { cakanie(); }

CakanieNaKlaves zamenCakanie(CakanieNaKlaves nove) {
  CakanieNaKlaves stare = cakanie;
  cakanie = nove;
  return stare;
}
