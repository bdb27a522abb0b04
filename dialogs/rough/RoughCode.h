// The roughness code "{R<symbol>*<value1>*<value2>}" (its fields, writer and
// reader) and the texts of the roughness dialog's value boxes: how a box's
// text becomes a value of the code, and how a stored value is split back
// into a parameter and a text. Portable: no Win32 header.
#pragma once
#include "dialogs/CodeText.h"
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

// The dialog's fields; the code carries the symbol and the two values.
// symbol: 0 any production method, 1 material removal required, 2 material
// removal not permitted. A value is as the code carries it: empty, or a
// positive number text, unprefixed for Ra and prefixed "Ry" or "Rz" (a prefix
// alone when its box held no positive number); SplitStoredValue splits it
// into parameter and number. The rest is shown and previewed only.
struct RoughFields {
    int symbol = 0;
    CString value1, value2;
    int lay = 0;              // lay mark index
    CString allowance;        // left of the vertex
    CString treatment;        // above the bar
    CString sampling, extra;  // under the bar: "sampling(extra)"
};

CString FormatCode(const RoughFields& fields);
// A value that does not read as the dialog collects one is Malformed.
codes::ReadResult ReadCode(const CString& code, RoughFields& out);

// The lay mark written beside the symbol for lay index 0-7 ("" otherwise).
const char* LayText(int lay);

}  // namespace rough
