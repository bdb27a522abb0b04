// The datum code "{B<type>*<letter>*<size>}": its fields, its writer and its
// reader, and the rules for the fields. Portable: no Win32 header.
#pragma once
#include "dialogs/CodeText.h"
#include "framework/String.h"

namespace datum {

// Number of datum pictures: 0-2 feature symbols, 3-5 target symbols
// (rectangular area, circular area, spherical area).
const int kTypeCount = 6;

// The code's fields as the dialog shows them. Circular (4) and spherical (5)
// targets are written as type 3 with the host's diameter sign "%%c" (and
// "S%%c") before the size, which the reader takes off again.
struct DatumFields {
    int type = 0;    // the picture, 0-5
    CString letter;  // starts with "A"-"Z"
    CString size;
};

// "{B<type>*<letter>*<size>}", the texts inserted as they are.
CString FormatCode(const DatumFields& fields);

// The letter ends at the first "*"; the size is the rest (a "*" typed into
// the letter moves the rest of it into the size, which writes the same code).
codes::ReadResult ReadCode(const CString& code, DatumFields& out);

enum class LetterCheck { Ok, Empty, NotUppercaseStart };

// A datum letter must start with an ASCII capital; anything may follow.
LetterCheck CheckLetter(const CString& letter);

// Label of the size field for a target type; null for the feature symbols
// and for no selection (the label then stays as it is).
const char* SizeLabel(int type);

// Whether the size field takes input for this type (target symbols only).
bool TakesSize(int type);

}  // namespace datum
