// The product a user would write for tesmira's matrices: fixed-size arrays, i-j-k, built the
// usual way (-O2, no fused multiply-add), in a file of its own so that only those flags apply.
#pragma once

namespace obycajny {

using Cisla20 = float[20][20];

void sucin(const Cisla20& a, const Cisla20& b, Cisla20& v);

}  // namespace obycajny
