// Linux's figures of the memory a process can still obtain: the machine's available memory, the
// process's address-space and data limits, and its memory cgroup (v1 or v2, with the ancestors'
// limits). A figure is known, known to be unlimited, or could not be read; only a limit that does
// not exist counts as unlimited, and a figure that could not be read from any source counts as
// what a small machine certainly holds. `koren` is prepended to /proc and /sys (tests use small
// fake trees; the programs pass "").
#pragma once

#include <sys/sysinfo.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platforma/platforma.h"

namespace platforma::limity {

constexpr std::uint64_t NEOBMEDZENE = UINT64_MAX;
constexpr std::uint64_t ISTE_MALO = platforma::ISTE_MALO;  // what a figure that could not be read allows

using Udaj = std::optional<std::uint64_t>;  // none: could not be read

// MemAvailable from /proc/meminfo; where that cannot be read, free and buffer memory from sysinfo()
// (tests pass one of their own).
using Sysinfo = int (*)(struct sysinfo*);
Udaj volnaPamat(const std::string& koren, Sysinfo sysinfo = ::sysinfo);

// What the limit `zdroj` (RLIMIT_AS, RLIMIT_DATA) leaves above the process's use of it, the
// `kluc` line of /proc/self/status ("VmSize:", "VmData:").
Udaj zvysokLimitu(const std::string& koren, int zdroj, const char* kluc);

// What the memory cgroup of the process and its ancestors leave.
Udaj zvysokCgroup(const std::string& koren);

// The smallest of the figures above, a figure that could not be read counted as ISTE_MALO.
std::uint64_t dostupna(const std::string& koren);

}  // namespace platforma::limity
