/*
 * Multiplies 20 x 20 float matrices, one dot product per element.
 */
#include "obycajny.h"

namespace obycajny {

void sucin(const Cisla20& a, const Cisla20& b, Cisla20& v) {
  for (int i = 0; i < 20; i++)
    for (int j = 0; j < 20; j++) {
      float s = 0.0f;
      for (int k = 0; k < 20; k++) s += a[i][k] * b[k][j];
      // Later elements still read a and b, so v must be neither.
      v[i][j] = s;
    }
}

}  // namespace obycajny
