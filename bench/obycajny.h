// The product a user would write for tesmira's matrices: fixed-size arrays, i-j-k, built the
// usual way (-O2, no fused multiply-add), in a file of its own so that only those flags apply.
#pragma once

using Pole20 = float[20][20];

void obycajnySucin(const Pole20& a, const Pole20& b, Pole20& v);
