// Numbers in text, read as the C runtime reads them in the "C" locale but
// without it, so that what the module reads does not change with a numeric
// locale its host sets. Portable: no Win32 header.
#pragma once
#include "framework/CharClass.h"

namespace kelvora {

// The decimal number at the start of text[0, length), as strtod reads one:
// an optional sign, digits with an optional "." (at least one digit), and
// with allowExponent an "e"/"E", an optional sign and digits (an "e" without
// digits is not part of the number). No blanks skipped, no "inf", "nan" or
// hexadecimal. *value gets the nearest double (ties to even), infinity with
// the sign beyond the range, 0 or a subnormal below it. Returns the number of
// characters read; 0 when there is no number (*value untouched).
int ScanDecimal(const char* text, int length, bool allowExponent, double* value);

// atof of text[0, length): leading blanks, then the number as ScanDecimal
// reads it with an exponent; 0.0 without one.
double ReadDecimalLikeAtof(const char* text, int length);

// atoi of text[0, length): leading blanks, a sign, digits; 0 without digits.
// Saturates at the int limits. *end (optional) gets the position after the
// last digit, or 0 when there was none.
int ReadIntLikeAtoi(const char* text, int length, int* end = nullptr);

}  // namespace kelvora
