// Reads a run's standard output against the programs' contract: fixed texts in their order, with
// only matrix text between them, up to the point where the run ended; an error ends it with one of
// the program's messages and nothing after it.
#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>

class VystupBehu {
 public:
  VystupBehu(std::string vypis, bool skonciloChybou) : text(std::move(vypis)), chybou(skonciloChybou) {}

  // True when the rest is exactly one of `spravy` and the run did end through the error path.
  bool skoncilo(std::initializer_list<const char*> spravy) const {
    for (const char* sprava : spravy)
      if (text.compare(p, std::string::npos, sprava) == 0) return chybou;
    return false;
  }

  // Takes the fixed text `t` when it comes next.
  bool pevny(const char* t) {
    const std::size_t dlzka = std::strlen(t);
    if (text.compare(p, dlzka, t) != 0) return false;
    p += dlzka;
    return true;
  }

  // Takes a matrix: rows of "\n  " and printed elements, then "\n"; the block goes to `blok`.
  bool matica(std::string& blok) {
    const std::size_t od = p;
    while (text.compare(p, 3, "\n  ") == 0) {
      const std::size_t koniecRiadku = text.find('\n', p + 3);
      if (koniecRiadku == std::string::npos || !riadok(p + 3, koniecRiadku)) break;
      p = koniecRiadku;
    }
    if (!pevny("\n")) return false;
    blok = text.substr(od, p - od);
    return true;
  }

  // Takes a decimal number, and gives its last digit.
  bool cislo(char& posledna) {
    const std::size_t od = p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') p++;
    if (p == od) return false;
    posledna = text[p - 1];
    return true;
  }

  // The whole text taken, by a run that returned normally.
  bool cely() const { return p == text.size() && !chybou; }

  std::string zvysok() const { return text.substr(p); }

  // The ordinal ending of the power's heading by the exponent's last digit.
  static const char* pripona(char posledna) {
    switch (posledna) {
      case '1':
        return "-va mocnina matice A je:";
      case '2':
        return "-ha mocnina matice A je:";
      case '3':
        return "-tia mocnina matice A je:";
      default:
        return "-ta mocnina matice A je:";
    }
  }

 private:
  // Fields of fixed two-decimal numbers, inf or nan, each with an optional sign and, for complex
  // elements, a trailing i, between blanks.
  bool riadok(std::size_t od, std::size_t po) const {
    std::size_t q = od;
    while (q < po) {
      if (text[q] == ' ') {
        q++;
        continue;
      }
      if (text[q] == '-' || text[q] == '+') q++;
      if (text.compare(q, 3, "inf") == 0 || text.compare(q, 3, "nan") == 0) {
        q += 3;
      } else {
        const std::size_t cifry = q;
        while (q < po && text[q] >= '0' && text[q] <= '9') q++;
        if (q == cifry || q + 3 > po || text[q] != '.' || !cifra(text[q + 1]) || !cifra(text[q + 2])) return false;
        q += 3;
      }
      if (q < po && text[q] == 'i') q++;
      if (q < po && text[q] != ' ' && text[q] != '-' && text[q] != '+' && !cifra(text[q])) return false;
    }
    return true;
  }

  static bool cifra(char c) { return c >= '0' && c <= '9'; }

  std::string text;
  bool chybou;
  std::size_t p = 0;
};
