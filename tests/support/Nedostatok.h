// Whole runs as main starts them, on the sample beside the test's executable, in which one
// allocation fails, each allocation of the run in turn, on threads: the run ends with one of the
// programs' messages and status 1 (the memory message; or, where the C++ library's stream kept
// the failure to itself, the message of the read that failed), or (where what failed was a
// thread's) prints every byte it prints otherwise; never an exception out of the run, never a
// wrong result.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

#include "NaVlaknach.h"
#include "Sledovanie.h"
#include "Zachytenie.h"
#include "vypocty/sklad.h"

namespace nedostatok {

const std::string SPRAVY[] = {"\n\n  Na matice tejto velkosti nie je dost pamate!\n",
                              "\n\n  Vstupny subor sa nepodarilo otvorit!\n",
                              "\n\n  Vstupny subor sa nepodarilo otvorit.\n",
                              "Subor MaticaKomplexna.TXT sa nepodarilo otvorit.",
                              "\n\n  Exponent sa nepodarilo nacitat!\n"};

bool konciSpravou(const std::string& vystup) {
  for (const std::string& sprava : SPRAVY)
    if (vystup.size() >= sprava.size() && vystup.compare(vystup.size() - sprava.size(), sprava.size(), sprava) == 0)
      return true;
  return false;
}

// Standard output into a fixed array, so that capturing it allocates nothing that could fail.
class PevnyVystup : public std::streambuf {
 public:
  PevnyVystup() : povodny(std::cout.rdbuf(this)) { setp(miesto.data(), miesto.data() + miesto.size()); }
  ~PevnyVystup() override { std::cout.rdbuf(povodny); }
  PevnyVystup(const PevnyVystup&) = delete;
  PevnyVystup& operator=(const PevnyVystup&) = delete;
  std::string text() const { return std::string(pbase(), pptr()); }

 private:
  std::array<char, 1 << 16> miesto{};
  std::streambuf* povodny;
};

struct Vysledok {
  std::optional<int> status;  // none: the run returned
  std::string vystup;
  long alokacii;
};

// The run that `beh` starts, with `odpoved` on standard input and allocation `zlyha` failing (0:
// none), from no kept thread and no kept memory, on three threads from the smallest work on, a
// matrix's printing included.
inline Vysledok spusti(int (*beh)(), const char* odpoved, long zlyha) {
  vypocty::sklad::vyprazdni();
  const NaVlaknach naVlaknach(3);
  const Zachytenie zachytenie;
  std::istringstream klavesnica(odpoved);
  std::streambuf* const povodnyVstup = std::cin.rdbuf(klavesnica.rdbuf());
  PevnyVystup vystup;
  std::optional<int> status;
  long alokacii = 0;
  {
    const Sledovanie sledovanie(zlyha, Sledovanie::Druh::vsetky);
    status = Zachytenie::spusti(beh);
    alokacii = sledovanie.alokacie();
  }
  std::cin.rdbuf(povodnyVstup);
  return {status, vystup.text(), alokacii};
}

inline void overKazduAlokaciu(int (*beh)(), const char* odpoved) {
  const Vysledok cely = spusti(beh, odpoved, 0);
  ASSERT_EQ(cely.status, std::nullopt) << cely.vystup;
  ASSERT_GT(cely.alokacii, 10);
  for (long zlyha = 1; zlyha <= cely.alokacii; zlyha++) {
    SCOPED_TRACE(testing::Message() << "allocation " << zlyha << " of " << cely.alokacii);
    const Vysledok v = spusti(beh, odpoved, zlyha);
    if (v.status) {
      EXPECT_EQ(*v.status, 1);
      EXPECT_TRUE(konciSpravou(v.vystup)) << v.vystup;
    } else {
      EXPECT_EQ(v.vystup, cely.vystup);
    }
  }
}

}  // namespace nedostatok
