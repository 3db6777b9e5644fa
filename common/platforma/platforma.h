// The operating system seen by both programs: where the executable lies, one key press, free memory.
// Everything platform-specific stays behind this header; one source for Windows, one for POSIX.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platforma {

#ifdef _WIN32
constexpr char oddelovac = '\\';
#else
constexpr char oddelovac = '/';
#endif

enum class Priecinok { najdeny, bezModulu, nezisteny };

// Writes the folder of the running executable, with its trailing separator, NUL-terminated,
// in the narrow encoding that the file streams open (empty when the path names no folder).
// A path the platform had to cut short, or one that does not fit `velkost`, is not written.
Priecinok priecinokExe(char* ciel, std::size_t velkost);

// Waits for one key press on the console without echo and returns its code (-1: no key to be had).
int precitajKlaves();

// The processors this process may run on (its CPU affinity); at least 1.
unsigned pocetProcesorov();

// Whether standard error is a terminal that a user watches.
bool chybyNaTerminal();

// While a progress line is on the screen: `zmazanie` (a static text; nullptr when the line is gone)
// is written to standard error when a signal or a console break ends the process, so that the
// shell's prompt does not follow a half-drawn line.
void poSignaleZmaz(const char* zmazanie, std::size_t dlzka);

// Bytes the process can still obtain before the machine or its limits refuse it. A figure that
// cannot be read counts as ISTE_MALO, never as unlimited.
std::uint64_t dostupnaPamat();

// The address space that one more thread takes: its stack as the system gives it to a new thread,
// with the guard. It counts against the limits of dostupnaPamat, though few of its pages are used.
std::uint64_t pamatVlakna();

// Whether the processor and the system run the instruction set `sada`, by the name Linux gives it
// on ARM64 (its hardware capabilities: "asimd", "asimddp", "sve", ...). Elsewhere false: x86-64
// asks the compiler's own check by GCC's names.
bool armMa(const char* sada);

// What a small machine certainly holds.
constexpr std::uint64_t ISTE_MALO = std::uint64_t{256} << 20;

}  // namespace platforma
