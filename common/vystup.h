// Whether standard output really got what the program wrote to it: a full disk, a closed standard
// output or a pipe without a reader lose the text, and a run that lost it has not succeeded.
#pragma once

namespace vystup {

// Flushes standard output (the C++ stream and the C one beneath it); false once a write has failed.
bool zapisany();

}  // namespace vystup
