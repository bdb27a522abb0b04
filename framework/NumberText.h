// What a number field accepts: a plain decimal number, as a user types one.
// Portable: no Win32 header, so it is tested natively.
#pragma once

// Blanks, an optional sign, digits with an optional decimal point (at least
// one digit), an optional exponent, blanks. Nothing else: no "nan" or "inf",
// no hexadecimal, no value beyond the range of a double. Stores the value.
bool AfxParseDecimal(const char* text, double* value);
