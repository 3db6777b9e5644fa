#include "program.h"

#include <fstream>
#include <iostream>

#include "cesta.h"
#include "chyba.h"
#include "exponent.h"
#include "klaves.h"

namespace program {

StatickaMatica nacitajMaticu(std::istream& subor) {
  StatickaMatica A;
  subor >> A;
  return A;
}

int dokonciBeh(const StatickaMatica& A, std::istream& klavesnica) {
  std::cout << "\n\n  Zadajte prirodzene cislo ako exponent matice A!\n  Exponent=";
  const std::int32_t Exponent = exponent::nacitajExponent(klavesnica);
  const StatickaMatica B = A.umocni(Exponent);
  std::cout << "\n  Z textoveho suboru sa nacitala matica A:\n" << A;
  std::cout << "\n  " << Exponent << exponent::priponaMocniny(Exponent) << "\n";
  std::cout << B;
  klaves::cakajNaKlaves();
  return 0;
}

int spustiTesmiru() {
  return chyba::bezNedostatku([] {
    std::cout << "\n  Tento program nacita z textoveho suboru stvorcovu maticu A,\n"
              << "z klavesnice prirodzene cislo k a na obrazovku vypise k-tu \n"
              << "mocninu matice A.";
    char nameoffile[cesta::DLZKA_CESTY];
    cesta::buildInputPath("MATICA.TXT", nameoffile);
    std::ifstream in(nameoffile);
    const StatickaMatica A = nacitajMaticu(in);
    in.close();
    return dokonciBeh(A, std::cin);
  });
}

}  // namespace program
