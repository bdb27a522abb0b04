// Number reading shared by the tolerance readers: C's atoi/atof rules on
// bounded text, decimal only, without overflow and without the locale.
// Portable: no Win32 header.
#pragma once

namespace tolerance {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsLetter(char c) { return IsUpperLetter(c) || IsLowerLetter(c); }
// The blanks of C's isspace in the "C" locale.
inline bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi of text[0, length): leading blanks, a sign, digits; 0 without digits.
// Saturates at the int limits. *end (optional) gets the position after the
// last digit, or 0 when there was none.
int ReadInt(const char* text, int length, int* end = nullptr);

// A decimal number at text[0, length): optional sign, digits, an optional
// "." and digits; at least one digit. With allowExponent an "e"/"E" part
// follows as in atof. No leading blanks are skipped. Returns the number of
// characters read, 0 when there is no number (*value untouched).
int ReadDecimal(const char* text, int length, bool allowExponent, double* value);

}  // namespace tolerance
