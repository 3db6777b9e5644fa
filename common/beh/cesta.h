// The full path of an input file: the `inputs` folder beside the running executable.
#pragma once

#include <cstddef>

namespace beh::cesta {

constexpr std::size_t DLZKA_CESTY = 255;  // the callers' buffer, terminating NUL included

// Fills `nameoffile` with <executable's folder>inputs<separator><name>. Ends the run when the
// executable's folder cannot be found or the path does not fit.
void buildInputPath(const char* name, char (&nameoffile)[DLZKA_CESTY]);

// Joins folder, "inputs", the separator and the name into `ciel` of `velkost` bytes;
// false, with `ciel` left empty, when the result and its NUL do not fit.
bool zlozCestu(const char* priecinok, const char* name, char* ciel, std::size_t velkost);

}  // namespace beh::cesta
