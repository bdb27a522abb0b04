// The geometric tolerance code "{S..." built from the choices of the frame,
// the symbol lists of the dialog's buttons and the value table each
// characteristic offers. Portable: no Win32 header, so it is tested natively.
#pragma once
#include "framework/String.h"

namespace geotol {

// Pictures of each button in palette order; index 0 is the empty picture.
extern const unsigned kCharacteristicSymbols[15];
extern const unsigned kPrefixSymbols[3];
extern const unsigned kModifierSymbols[5];
extern const unsigned kMaterialSymbols[7];

template <class T, int N>
constexpr int CountOf(const T (&)[N]) {
    return N;
}

// What the frame holds, as selection indices of the lists above (0: nothing
// chosen) and the texts as typed.
struct FrameChoice {
    int symbol = 0;
    int prefix = 0;
    CString value;
    int modifier = 0;
    int material = 0;
    CString datum[3];
    int datumMaterial[3] = {0, 0, 0};
};

// "{S" + F1..F6 / L1..L8, then the compartments up to the last field that is
// set; see the definition for the exact steps.
CString BuildCode(const FrameChoice& choice);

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
