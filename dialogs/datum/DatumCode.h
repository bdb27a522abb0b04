// The datum code "{B<type>*<letter>*<size>}" and the rules for its fields.
#pragma once
#include "framework/String.h"

namespace datum {

// Number of datum pictures: 0-2 feature symbols, 3-5 target symbols
// (rectangular area, circular area, spherical area).
const int kTypeCount = 6;

enum class LetterCheck { Ok, Empty, NotUppercaseStart };

// A datum letter must start with an ASCII capital; anything may follow.
LetterCheck CheckLetter(const CString& letter);

// Circular (4) and spherical (5) targets are written as type 3 with the
// host's diameter sign "%%c" (and "S%%c") before the size text.
void WriteTargetAsType3(int& type, CString& size);

// "{B<type>*<letter>*<size>}", the fields inserted as they are.
CString FormatCode(int type, const CString& letter, const CString& size);

// Label of the size field for a target type; null for the feature symbols
// and for no selection (the label then stays as it is).
const char* SizeLabel(int type);

// Whether the size field takes input for this type (target symbols only).
bool TakesSize(int type);

}  // namespace datum
