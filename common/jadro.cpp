/*
 * Keeps one process-wide choice of variant, detected from the processor on first use; zvoleny and
 * smie read it, and zamen swaps it without checking support.
 */
#include "jadro.h"

#include <utility>

#include "vektory.h"

namespace jadro {
namespace {

Variant najrychlejsi() {
  for (Variant v : {Variant::avx512, Variant::avx2})
    if (podporovany(v)) return v;
  return Variant::zakladny;
}

Variant& aktivny() {
  static Variant v = najrychlejsi();
  return v;
}

}  // namespace

bool podporovany(Variant v) {
  switch (v) {
    case Variant::zakladny:
      return true;
    case Variant::avx2:
#if MATICE_AVX2
      return __builtin_cpu_supports("avx2");
#else
      return false;
#endif
    case Variant::avx512:
#if MATICE_AVX2
      // Both features are required because smie lets a wider choice run the narrower variants'
      // code too.
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f");
#else
      return false;
#endif
  }
  return false;
}

Variant zvoleny() { return aktivny(); }

Variant zamen(Variant v) { return std::exchange(aktivny(), v); }

// Relies on the enumerators' order: with avx2 chosen, 1 >= 2 refuses avx512 and 1 >= 0 allows
// zakladny.
bool smie(Variant v) { return static_cast<int>(aktivny()) >= static_cast<int>(v); }

const char* nazov(Variant v) {
  switch (v) {
    case Variant::avx2:
      return "avx2";
    case Variant::avx512:
      return "avx512";
    case Variant::zakladny:
      break;
  }
  return "zakladny";
}

}  // namespace jadro
