// The run of tesmira from its introduction to its last key wait.
#pragma once

#include <istream>

#include "StatickaMatica.h"

namespace program {

// The whole run as main starts it; returns the exit status of a normal end.
int spustiTesmiru();

// The matrix A of the run, read from the opened file (ends the run on unreadable counts).
StatickaMatica nacitajMaticu(std::istream& subor);

// The rest of the run once the file is closed: ask for k on `klavesnica`, print A and its power.
int dokonciBeh(const StatickaMatica& A, std::istream& klavesnica);

}  // namespace program
