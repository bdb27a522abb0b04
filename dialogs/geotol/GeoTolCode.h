// The geometric tolerance code "{S...": the frame's fields, their writer and
// reader, the places of the dialog's symbol lists and the value table each
// characteristic offers. Portable: no Win32 header, so it is tested natively;
// the pictures of the places are the symbol buttons' (GeoTolSymbols.h).
#pragma once
#include "dialogs/CodeText.h"
#include "framework/String.h"

namespace geotol {

// Tolerance characteristics in the order of the dialog's palette; the code
// writes places 0-6 as F0-F6 and 7-14 as L1-L8.
enum Characteristic {
    kNoCharacteristic, kStraightness, kCylindricity, kFlatness, kLineProfile, kRoundness, kSurfaceProfile,
    kParallelism, kPosition, kTotalRunout, kPerpendicularity, kConcentricity, kSymmetry, kAngularity,
    kCircularRunout, kCharacteristicCount
};
// Diameter prefix of the value: 0 none, 1 diameter, 2 spherical diameter.
const int kPrefixCount = 3;
// Supplementary requirement: 0 none, 1 "(+)", 2 "(-)", 3 "(◁)", 4 "(▷)".
const int kModifierCount = 5;
// Material condition: 0 none, then the circled letters M, P, E, L, R, F.
const int kMaterialCount = 7;
const char* MaterialLetter(int material);  // "M" ... "F"; "" for none or out of range

// What the frame holds, as selection indices of the lists above (0: nothing
// chosen) and the texts as typed.
struct DatumReference {
    CString letter;
    int material = 0;
};
struct GeoTolFields {
    int characteristic = kNoCharacteristic;
    int prefix = 0;
    CString value;
    int modifier = 0;
    int material = 0;
    DatumReference datums[3];
    CString explain;  // the dialog's hidden explanation box; not in the code
};

// "{S<K><N>*#*[P<s>]*<value>*[A<a>]*[M<m>]*#*<datum>*[M<m>]*#*...}": "{S" +
// F0..F6 / L1..L8, then the compartments, cut short with "}" after the last
// field that is set; see the definition for the exact steps.
CString FormatCode(const GeoTolFields& fields);

// A value or datum letter typed with "*" makes a code that several readings
// fit: of those that write the code again, the one whose texts take the
// fewest pieces, from the left, is read (up to eight typed "*"). A code that
// no reading writes again is read piece by piece where its pieces fit.
codes::ReadResult ReadCode(const CString& code, GeoTolFields& out);

// The value table of a characteristic: "Shapos<number>.dat", its grades from
// firstGrade to 12. number 0: the characteristic has no table.
struct ValueTable {
    int number = 0;
    int firstGrade = 1;
    bool Exists() const { return number != 0; }
};

// The table follows the characteristic shown at palette index `symbol`;
// unknown indices have none.
ValueTable ValueTableFor(int symbol);

// "Shapos<number>.dat" below dataDir.
CString ValueTablePath(const CString& dataDir, const ValueTable& table);

}  // namespace geotol
