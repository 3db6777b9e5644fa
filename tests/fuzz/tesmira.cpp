// tesmira's whole run after the file is opened, on any file and any reply: it ends through the
// error path or returns, and what it prints follows the program's texts in their order.
#include <sstream>

#include "fuzz.h"
#include "program.h"
#include "VystupBehu.h"
#include "Zachytenie.h"

namespace {

const char* const CHYBA_SUBORU = "\n\n  Vstupny subor sa nepodarilo otvorit!\n";
const char* const CHYBA_EXPONENTU = "\n\n  Exponent sa nepodarilo nacitat!\n";
const char* const CHYBA_MOCNINY = "\n  Matica sa neda umocnit!";

bool podlaZmluvy(VystupBehu v) {
  std::string A;
  std::string B;
  char posledna = 0;
  if (v.skoncilo({CHYBA_SUBORU})) return true;
  if (!v.pevny("\n\n  Zadajte prirodzene cislo ako exponent matice A!\n  Exponent=")) return false;
  if (v.skoncilo({CHYBA_EXPONENTU, CHYBA_MOCNINY})) return true;
  return v.pevny("\n  Z textoveho suboru sa nacitala matica A:\n") && v.matica(A) && v.pevny("\n  ") &&
         v.cislo(posledna) && v.pevny(VystupBehu::pripona(posledna)) && v.pevny("\n") && v.matica(B) && v.cely();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::OdpovedASubor vstup(data, size);
  std::istringstream subor(vstup.subor);
  std::istringstream klavesnica(vstup.odpoved);
  Zachytenie zachytenie;
  const auto status = Zachytenie::spusti([&] { OVER(program::dokonciBeh(program::nacitajMaticu(subor), klavesnica) == 0); });
  OVER(!status || *status == 1);
  const std::string vypis = zachytenie.vypis();
  if (!podlaZmluvy(VystupBehu(vypis, status.has_value()))) {
    std::cerr << "output off the contract:\n" << vypis << "\n";
    OVER(false);
  }
  OVER(Zachytenie::pocetCakani() == 1);  // the last wait of a normal run, or the error path's
  return 0;
}
