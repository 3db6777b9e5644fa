// korvalo's whole run after the file is opened, on any file and any reply, within a small memory
// budget so that large legal sizes end at the size check instead of taking the fuzzer's time. The
// run ends through the error path or returns; what it prints follows the program's texts in their
// order; and each compound assignment prints what its plain twin printed.
#include <sstream>

#include "fuzz.h"
#include "pamat.h"
#include "program.h"
#include "VystupBehu.h"
#include "Zachytenie.h"

namespace {

const char* const CHYBY_NACITANIA[] = {
    "\n\n  Vstupny subor sa nepodarilo otvorit.\n",
    "\n  Prva nacitana matica nie je stvorcova a neda sa umocnit!",
    "\n  Druha nacitana matica nie je stvorcova a neda sa umocnit!",
    "\n\n  Na matice tejto velkosti nie je dost pamate!\n",
    "Subor MaticaKomplexna.TXT sa nepodarilo otvorit.",
};
const char* const CHYBA_EXPONENTU = "\n\n  Exponent sa nepodarilo nacitat!\n";

// The four operations under their headings: A += A prints what B = A + A did, A *= A what B = A * A did.
bool styriOperacie(VystupBehu& v, const char* const (&nadpisy)[4]) {
  std::string bloky[4];
  for (int i = 0; i < 4; i++)
    if (!v.pevny(nadpisy[i]) || !v.matica(bloky[i])) return false;
  return bloky[2] == bloky[0] && bloky[3] == bloky[1];
}

const char* const REALNE[] = {"\nMatica B = A + A je:", "\nMatica B = A * A je:", "\nMatica A += A je:",
                              "\nMatica A *= A je:"};
const char* const KOMPLEXNE[] = {"\nMatica KB = KA + KA je:", "\nMatica KB = KA * KA je:",
                                 "\nMatica KA += KA je:", "\nMatica KA *= KA je:"};

bool podlaZmluvy(VystupBehu v) {
  const auto& c = CHYBY_NACITANIA;
  if (v.skoncilo({c[0], c[1], c[2], c[3], c[4]})) return true;
  std::string blok;
  char posledna = 0;
  if (!v.pevny("\n  Z textoveho suboru boli nacitane matice A a KA:") || !v.matica(blok) || !v.matica(blok) ||
      !v.pevny("\n  Zadajte prirodzene cislo ako exponent matice A!\n    Exponent="))
    return false;
  if (v.skoncilo({CHYBA_EXPONENTU})) return true;
  return v.pevny("\n") && v.cislo(posledna) && v.pevny(VystupBehu::pripona(posledna)) && v.matica(blok) &&
         styriOperacie(v, REALNE) && styriOperacie(v, KOMPLEXNE) && v.cely();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const pamat::Rozpocet povodny = pamat::zamenRozpocet([] { return std::uint64_t{64} * 1024; });
  (void)povodny;
  const fuzz::OdpovedASubor vstup(data, size);
  std::istringstream subor(vstup.subor);
  std::istringstream klavesnica(vstup.odpoved);
  Zachytenie zachytenie;
  program::MaticeBehu matice;
  const auto status = Zachytenie::spusti([&] {
    program::nacitajMatice(subor, matice);
    OVER(program::dokonciBeh(matice, klavesnica) == 0);
  });
  OVER(!status || *status == 1);
  const std::string vypis = zachytenie.vypis();
  if (!podlaZmluvy(VystupBehu(vypis, status.has_value()))) {
    std::cerr << "output off the contract:\n" << vypis << "\n";
    OVER(false);
  }
  OVER(Zachytenie::pocetCakani() == 1);
  return 0;
}
