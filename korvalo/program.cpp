#include "program.h"

#include <fstream>
#include <iostream>

#include "pamat.h"
#include "beh/cesta.h"
#include "beh/exponent.h"
#include "beh/klaves.h"
#include "beh/chyba.h"

namespace program {

namespace {

// A pair of square matrices of size n: the memory they need is checked first, since an allocation
// that the system grants may still not be backed when its zeros are written.
template <class T>
void vytvorDvojicu(std::unique_ptr<T>& prva, std::unique_ptr<T>& druha, std::uint32_t n, std::uint64_t spicka) {
  pamat::overDostatok(spicka);
  prva.reset(new T(n));
  druha.reset(new T(n));
}

// Sum, product, += and *= of a matrix with itself, each written into B (or KB) and printed under
// its heading. The compound headings name the operand, though the copy in B is what changes.
template <class M>
void styriOperacie(M& B, const M& A, const char* const (&nadpisy)[4]) {
  B = A + A;
  std::cout << nadpisy[0] << B;
  B = A * A;
  std::cout << nadpisy[1] << B;
  B = A;
  B += A;
  std::cout << nadpisy[2] << B;
  B = A;
  B *= A;
  std::cout << nadpisy[3] << B;
}

const char* const REALNE[] = {"\nMatica B = A + A je:", "\nMatica B = A * A je:", "\nMatica A += A je:",
                              "\nMatica A *= A je:"};
const char* const KOMPLEXNE[] = {"\nMatica KB = KA + KA je:", "\nMatica KB = KA * KA je:",
                                 "\nMatica KA += KA je:", "\nMatica KA *= KA je:"};

}  // namespace

void nacitajMatice(std::istream& in, MaticeBehu& matice) {
  std::uint32_t m = 0;
  std::uint32_t n = 0;
  in >> m >> n;
  if (in.fail()) beh::chyba::ukonciBeh("\n\n  Vstupny subor sa nepodarilo otvorit.\n");
  if (m != n) beh::chyba::ukonciBeh("\n  Prva nacitana matica nie je stvorcova a neda sa umocnit!");
  const std::uint32_t realna = n;
  vytvorDvojicu(matice.A, matice.B, n, pamat::spickaRealnych(n));
  in >> *matice.A;
  in >> m >> n;
  if (m != n) beh::chyba::ukonciBeh("\n  Druha nacitana matica nie je stvorcova a neda sa umocnit!");
  vytvorDvojicu(matice.KA, matice.KB, n, pamat::spickaBehu(realna, n));
  in >> *matice.KA;
}

int dokonciBeh(MaticeBehu& matice, std::istream& klavesnica) {
  const StvorcovaMatica& A = *matice.A;
  StvorcovaMatica& B = *matice.B;
  std::cout << "\n  Z textoveho suboru boli nacitane matice A a KA:" << A << *matice.KA;
  std::cout << "\n  Zadajte prirodzene cislo ako exponent matice A!\n    Exponent=";
  const std::int32_t Exponent = beh::exponent::nacitajExponent(klavesnica);
  B = A.umocni(Exponent);
  std::cout << std::endl << Exponent << beh::exponent::priponaMocniny(Exponent);
  std::cout << B;
  styriOperacie(B, A, REALNE);
  styriOperacie(*matice.KB, static_cast<const KomplexnaMatica&>(*matice.KA), KOMPLEXNE);

  matice.KB.reset();
  matice.KA.reset();
  matice.B.reset();
  matice.A.reset();
  beh::klaves::cakajNaKlaves();
  return 0;
}

// An allocation that fails after the check (a print buffer, an operation's result) ends the run
// as a refused size does.
int spustiKorvalo() {
  return beh::chyba::bezNedostatku([] {
    std::cout << "\n  Tento program nacita z textoveho suboru stvorcovu maticu A,\n"
              << "z klavesnice prirodzene cislo k a na obrazovku a do textoveho\n"
              << "suboru vypise k-tu mocninu matice A spolu s vysledkami dalsich\n"
              << "operacii s realnymi a komplexnymi maticami.";
    char nameoffile[beh::cesta::DLZKA_CESTY];
    beh::cesta::buildInputPath("MATICE.TXT", nameoffile);
    std::ifstream in(nameoffile);
    MaticeBehu matice;
    nacitajMatice(in, matice);
    in.close();
    return dokonciBeh(matice, std::cin);
  });
}

}  // namespace program
