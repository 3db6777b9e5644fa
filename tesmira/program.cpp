/*
 * Introduces the program, reads A from the input file, asks for the exponent, then prints A and
 * its power. A is read before the prompt, so unreadable counts end the run without a question. The
 * steps run inside bezNedostatku, whose result becomes the exit status.
 */
#include "program.h"

#include <fstream>
#include <iostream>

#include "beh/cesta.h"
#include "beh/chyba.h"
#include "beh/exponent.h"
#include "beh/klaves.h"

namespace program {

StatickaMatica nacitajMaticu(std::istream& subor) {
  StatickaMatica A;
  subor >> A;
  return A;
}

int dokonciBeh(const StatickaMatica& A, std::istream& klavesnica) {
  std::cout << "\n\n  Zadajte prirodzene cislo ako exponent matice A!\n  Exponent=";
  const std::int32_t Exponent = beh::exponent::nacitajExponent(klavesnica);
  // Computed before A is printed, so a matrix that cannot be raised ends the run with no matrix
  // shown.
  const StatickaMatica B = A.umocni(Exponent);
  std::cout << "\n  Z textoveho suboru sa nacitala matica A:\n" << A;
  std::cout << "\n  " << Exponent << beh::exponent::priponaMocniny(Exponent) << "\n";
  std::cout << B;
  beh::klaves::cakajNaKlaves();
  return 0;
}

int spustiTesmiru() {
  return beh::chyba::bezNedostatku([] {
    std::cout << "\n  Tento program nacita z textoveho suboru stvorcovu maticu A,\n"
              << "z klavesnice prirodzene cislo k a na obrazovku vypise k-tu \n"
              << "mocninu matice A.";
    char nameoffile[beh::cesta::DLZKA_CESTY];
    beh::cesta::buildInputPath("MATICA.TXT", nameoffile);
    std::ifstream in(nameoffile);
    const StatickaMatica A = nacitajMaticu(in);
    in.close();
    return dokonciBeh(A, std::cin);
  });
}

}  // namespace program
