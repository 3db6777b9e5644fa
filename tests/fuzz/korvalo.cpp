// korvalo's whole run after the file is opened, on any file and any reply, within a small memory
// budget so that large legal sizes end at the size check instead of taking the fuzzer's time.
#include <sstream>

#include "Harness.h"
#include "Pamat.h"
#include "Program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pripravBeh();
  static const pamat::Rozpocet povodny = pamat::zamenRozpocet([] { return std::uint64_t{64} * 1024; });
  (void)povodny;
  const OdpovedASubor vstup(data, size);
  std::istringstream subor(vstup.subor);
  std::istringstream klavesnica(vstup.odpoved);
  MaticeBehu matice;
  skonciloChybou([&] {
    nacitajMatice(subor, matice);
    dokonciBeh(matice, klavesnica);
  });
  return 0;
}
