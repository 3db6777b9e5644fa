// tesmira's whole run after the file is opened, on any file and any reply.
#include <sstream>

#include "Harness.h"
#include "Program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pripravBeh();
  const OdpovedASubor vstup(data, size);
  std::istringstream subor(vstup.subor);
  std::istringstream klavesnica(vstup.odpoved);
  skonciloChybou([&] { dokonciBeh(nacitajMaticu(subor), klavesnica); });
  return 0;
}
