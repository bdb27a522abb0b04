// The roughness code "{R<symbol>*<value1>*<value2>}" and the texts of the
// roughness dialog's value boxes: how a box's text becomes a value of the
// code, and how a stored value is split back into a parameter and a text.
#pragma once
#include "framework/String.h"

namespace rough {

// Items of the parameter lists (and the section names of their value lists).
enum Param { kRa = 0, kRy = 1, kRz = 2 };
// Items of the additional-parameter list.
enum ExtraKind { kExtraNone = 0, kExtraSm = 1, kExtraS = 2, kExtraTp = 3 };

// Whether the text reads as a number greater than zero, as atof reads it:
// leading blanks skipped, the longest leading decimal number, 0 without one.
bool ReadsAsPositive(const char* text);

// The text up to its first "*" when that is not the first character.
CString CutAtStar(const CString& text);

// A value box's text as the code carries it: empty unless it reads as a
// positive number, cut at "*", prefixed "Ry"/"Rz" by the parameter choice.
// Without a parameter choice (-1) the current value stays.
CString CollectValue(const CString& text, int param, const CString& current);

// The additional parameter: "Sm"/"S" and the value, or "tp<value>,C<level>";
// empty for none; the current one stays without a choice.
CString CollectExtra(const CString& value, int kind, const CString& level, const CString& current);

struct SplitValue {
    int param;      // Param
    CString value;  // text for the value box
};
// A stored value ("Ry6.3", "3.2") as parameter and text; an empty value
// gives Ra and `emptyText`.
SplitValue SplitStoredValue(const CString& stored, const char* emptyText);

struct SplitExtra {
    int kind;  // ExtraKind
    bool hasValue = false, hasLevel = false;
    CString value, level;
};
// A stored additional parameter ("Sm0.05", "S0.1", "tp50,C20") split into
// its kind and texts; a "tp" without ",C" sets neither text.
SplitExtra SplitStoredExtra(const CString& stored);

// Section of the value list of a parameter, or of an additional parameter
// kind; empty for none.
const char* ParamSection(int param);
const char* ExtraSection(int kind);

CString FormatCode(int symbol, const CString& value1, const CString& value2);

// The lay mark written beside the symbol for lay index 0-7 ("" otherwise).
const char* LayText(int lay);

}  // namespace rough
