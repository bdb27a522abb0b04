// Which zone codes are worth looking up: one or two letters and a grade of
// at most 22 (H7, js6, CD9, ZC10, "Js" as grade 0). Anything else shows no
// deviations without the table being opened.
// Portable: no Win32 header.
#pragma once

namespace tolerance {

const int kMaxGrade = 22;

// code: NUL-terminated, any length.
bool IsZoneCodeAdmitted(const char* code);

// The letter part of two characters: consecutive letters of one case (CD,
// ef), a second letter "s" (Js, js), and JS, ZA, ZB, ZC in either case.
bool IsTwoLetterZone(char first, char second);

}  // namespace tolerance
