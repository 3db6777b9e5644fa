#include "StatickaMatica.h"

#include <iostream>

#include "beh/klaves.h"
#include "beh/chyba.h"
#include "vypocty/mocnina.h"
#include "vypocty/sucin.h"
#include "text/citanie.h"
#include "text/vypis.h"

static_assert(MAX_ROZMER == jadra::ROZMER20, "the engine's rows of 20 floats are the matrix's storage");

StatickaMatica::StatickaMatica() : riadky(MAX_ROZMER), stlpce(MAX_ROZMER) {
  for (std::uint32_t i = 0; i < riadky; i++)
    for (std::uint32_t j = 0; j < stlpce; j++) prvky[i][j] = 0.0f;
}

std::istream& operator>>(std::istream& in, StatickaMatica& M) {
  std::uint32_t riadky = 0;
  std::uint32_t stlpce = 0;
  in >> riadky >> stlpce;
  // Counts above the inline storage are refused like unreadable ones: no loop may run past it.
  if (!in || riadky > MAX_ROZMER || stlpce > MAX_ROZMER)
    beh::chyba::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit!\n");
  M.riadky = riadky;
  M.stlpce = stlpce;
  // The shared reader, as `in >> x` to the bit, allocates nothing: the stream's own extraction
  // takes a buffer, and where that fails it only marks the stream, and the element stays 0.
  text::citanie::Citac citac(in);
  for (std::uint32_t i = 0; i < M.riadky; i++)
    for (std::uint32_t j = 0; j < M.stlpce; j++) citac.cislo(M.prvky[i][j]);
  return in;
}

std::ostream& operator<<(std::ostream& out, const StatickaMatica& M) {
  return text::vypis::vypisRiadky(out, M.riadky, [&](std::uint32_t i) { text::vypis::riadok(out, M.prvky[i], M.stlpce, 8); });
}

StatickaMatica operator*(const StatickaMatica& A, const StatickaMatica& B) {
  StatickaMatica VyslMatica;
  if (A.stlpce != B.riadky) {
    std::cout << "\n  Matice sa nedaju nasobit!";
    beh::klaves::cakajNaKlaves();
  }
  VyslMatica.riadky = A.riadky;
  VyslMatica.stlpce = B.stlpce;
  vypocty::sucin(A.prvky, B.prvky, VyslMatica.prvky, A.riadky, A.stlpce, B.stlpce);
  return VyslMatica;
}

StatickaMatica operator+(const StatickaMatica& A, const StatickaMatica& B) {
  StatickaMatica VyslMatica;
  VyslMatica.riadky = A.riadky;
  VyslMatica.stlpce = A.stlpce;
  for (std::uint32_t i = 0; i < A.riadky; i++)
    for (std::uint32_t j = 0; j < A.stlpce; j++) VyslMatica.prvky[i][j] = A.prvky[i][j] + B.prvky[i][j];
  return VyslMatica;
}

StatickaMatica StatickaMatica::umocni(std::int32_t k) const {
  StatickaMatica Y;
  if (stlpce != riadky) beh::chyba::ukonciBeh("\n  Matica sa neda umocnit!");
  if (k < 0) beh::chyba::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  Y.riadky = riadky;
  Y.stlpce = stlpce;
  vypocty::umocni(prvky, riadky, k, Y.prvky);
  return Y;
}
