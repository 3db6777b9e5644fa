// What a candidate's source includes first, outside its namespace: the registry's types and the
// standard headers that its kernels use. Inside its namespace it then includes Kernely.h, so that
// every kernel is compiled with that source's flags and none is shared with another width; for
// the same reason the kernels call no function of the standard library but std::memcpy, which
// compilers build inline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__AVX512F__)
#include <immintrin.h>
#endif

#include "ZbalenaMatica.h"
#include "jadra.h"
