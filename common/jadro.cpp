#include "jadro.h"

#include <utility>

#include "vektory.h"

namespace jadro {
namespace {

Variant najrychlejsi() { return podporovany(Variant::avx2) ? Variant::avx2 : Variant::zakladny; }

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
  }
  return false;
}

Variant zvoleny() { return aktivny(); }

Variant zamen(Variant v) { return std::exchange(aktivny(), v); }

const char* nazov(Variant v) { return v == Variant::avx2 ? "avx2" : "zakladny"; }

}  // namespace jadro
