// The run of korvalo from its introduction to its last key wait.
#pragma once

#include <istream>
#include <memory>

#include "KomplexnaMatica.h"
#include "StvorcovaMatica.h"

namespace program {

// The four matrices of a run, created in the order A, B, KA, KB and so destroyed in reverse.
struct MaticeBehu {
  std::unique_ptr<StvorcovaMatica> A;
  std::unique_ptr<StvorcovaMatica> B;
  std::unique_ptr<KomplexnaMatica> KA;
  std::unique_ptr<KomplexnaMatica> KB;
};

// The whole run as main starts it; returns the exit status of a normal end.
int spustiKorvalo();

// Reads both matrices from the opened file; every fault of the file ends the run.
void nacitajMatice(std::istream& in, MaticeBehu& matice);

// The rest of the run once the file is closed: the exponent, the power and the eight operations.
int dokonciBeh(MaticeBehu& matice, std::istream& klavesnica);

}  // namespace program
