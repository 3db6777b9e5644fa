// Komplex: the reader on any bytes. What it consumes and the stream state it leaves must agree
// with the syntax, and whatever it stored prints in the layout.
#include <cctype>
#include <sstream>

#include "Harness.h"
#include "Komplex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pripravBeh();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  Komplex z;
  in >> z;
  const bool zlyhal = in.fail();
  in.clear();
  const std::streamoff pozicia = in.tellg();
  const std::size_t precitane = pozicia < 0 ? text.size() : static_cast<std::size_t>(pozicia);

  std::size_t medzery = 0;
  while (medzery < text.size() && std::isspace(static_cast<unsigned char>(text[medzery]))) medzery++;
  if (medzery == text.size()) OVER(zlyhal);  // nothing but whitespace: nothing to read
  if (medzery < text.size() && text[medzery] == 'i') {
    OVER(!zlyhal);  // a lone i, and nothing after it is taken
    OVER(precitane == medzery + 1);
  }
  if (!zlyhal) OVER(precitane > medzery);  // a number takes something

  std::ostringstream out;
  out << z;
  OVER(out.str().size() >= 14);
  OVER(!(out.flags() & std::ios::showpos));
  OVER((out.flags() & std::ios::floatfield) == std::ios::fixed && out.precision() == 2);
  return 0;
}
