#include "StatickaMatica.h"

#include <iomanip>
#include <iostream>

#include "klaves.h"
#include "koniec.h"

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
    koniec::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit!\n");
  M.riadky = riadky;
  M.stlpce = stlpce;
  for (std::uint32_t i = 0; i < M.riadky; i++)
    for (std::uint32_t j = 0; j < M.stlpce; j++) in >> M.prvky[i][j];
  return in;
}

std::ostream& operator<<(std::ostream& out, const StatickaMatica& M) {
  out.setf(std::ios::fixed, std::ios::floatfield);
  out.precision(2);
  for (std::uint32_t i = 0; i < M.riadky; i++) {
    out << "\n  ";
    for (std::uint32_t j = 0; j < M.stlpce; j++) out << std::setw(8) << M.prvky[i][j];
  }
  out << "\n";
  return out;
}

StatickaMatica operator*(const StatickaMatica& A, const StatickaMatica& B) {
  StatickaMatica VyslMatica;
  if (A.stlpce != B.riadky) {
    std::cout << "\n  Matice sa nedaju nasobit!";
    cakajNaKlaves();
  }
  VyslMatica.riadky = A.riadky;
  VyslMatica.stlpce = B.stlpce;
  for (std::uint32_t i = 0; i < A.riadky; i++)
    for (std::uint32_t j = 0; j < B.stlpce; j++) {
      float suma = 0.0f;
      for (std::uint32_t k = 0; k < A.stlpce; k++) suma += A.prvky[i][k] * B.prvky[k][j];
      VyslMatica.prvky[i][j] = suma;
    }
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
  StatickaMatica PomMatica0;
  StatickaMatica PomMatica;
  if (stlpce != riadky) koniec::ukonciBeh("\n  Matica sa neda umocnit!");
  if (k < 0) koniec::ukonciBeh("\n  Matica sa neda umocnit na zaporny exponent!");
  const std::uint32_t n = riadky;
  Y.riadky = n;
  Y.stlpce = n;
  if (k == 0)
    for (std::uint32_t i = 0; i < n; i++) {
      for (std::uint32_t j = 0; j < n; j++) Y.prvky[i][j] = 0.0f;
      Y.prvky[i][i] = 1.0f;
    }
  if (k == 1) Y = *this;
  if (k >= 2) {
    PomMatica = *this;
    PomMatica0 = PomMatica;
    for (std::int32_t krok = 1; krok < k; krok++) {
      Y = PomMatica * PomMatica0;
      PomMatica = Y;
    }
  }
  return Y;
}
