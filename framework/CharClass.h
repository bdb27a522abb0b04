// Character classes of the "C" locale, for the ASCII bytes of GBK text (a
// two-byte character's bytes are never digits, blanks or ASCII letters where
// these are asked). Portable, and independent of the locale a host sets.
#pragma once

namespace kelvora {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The blanks of isspace: space, tab, line feed, vertical tab, form feed, carriage return.
inline bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsLetter(char c) { return IsUpperLetter(c) || IsLowerLetter(c); }

}  // namespace kelvora
