// The basic size as the tolerance dialog reads it from its field, and the
// two size bands of the layout file (up to 500 mm, above 500 mm).
// Portable: no Win32 header.
#pragma once
#include "framework/String.h"

namespace tolerance {

// Sizes above this belong to the upper band; 500 itself is in the lower one.
const double kBandLimit = 500.0;

inline bool InUpperBand(double size) { return size > kBandLimit; }
inline bool SameBand(double a, double b) { return InUpperBand(a) == InUpperBand(b); }

// The number in a size text: from the first digit, taking one "." and then
// one "-" just before it, converted like atof (decimal only, no "inf" or
// hex). Φ30 -> 30, R.5 -> 0.5, -.5 -> -0.5, M-5 -> -5, no digit -> 0.
double ReadBaseSize(const char* text);

// Layout section "Type<n>" of a tolerance type (0-3) at a size: n is 1-4 up
// to 500 mm and 5-8 above.
int LayoutSectionNumber(int type, double size);

}  // namespace tolerance
