// Reading dimension codes back into their fields, one function per family,
// so that a host (or the demo host) can draw what a dialog returned.
//
// Each reader accepts exactly the forms the module's dialogs write and
// refuses everything else: WrongFamily when the text does not carry the
// family's mark, Malformed when it does but its fields do not fit. On a
// refusal the output fields are left as they were.
//
// Texts are GBK: separators and the closing brace are only recognised as
// whole characters, never as the second byte of a two-byte character.
// The dialogs insert typed texts without escaping, so a typed "*" can make a
// code ambiguous; each reader states how it reads such a code.
#pragma once
#include "framework/String.h"

namespace codes {

enum class ReadResult { Ok, WrongFamily, Malformed };

// Which family a text belongs to by its opening mark; everything without one
// of the marks is taken for a label text of the tolerance dialog.
enum class Family { Datum, Welding, Roughness, GeometricTolerance, Tolerance, ToleranceLabel };
Family FamilyOf(const CString& text);

// "{B<type>*<letter>*<size>}". type is the picture 0-5: 0-2 datum feature
// symbols, 3 rectangular, 4 circular, 5 spherical target area (4 and 5 are
// written as 3 with the diameter sign "%%c" or "S%%c" before the size, which
// the reader takes off). The letter ends at the first "*"; the size is the rest.
struct DatumFields {
    int type = 0;
    CString letter;  // starts with "A"-"Z"
    CString size;
};
ReadResult ReadDatum(const CString& code, DatumFields& out);

// "{WH<n>*}": n is the symbol's place in the palette, 1-51, 0 for none chosen.
struct WeldingFields {
    int symbol = 0;
};
ReadResult ReadWelding(const CString& code, WeldingFields& out);

// "{R<symbol>*<value>*<value>}". symbol: 0 any production method, 1 material
// removal required, 2 material removal not permitted. A value is empty, or a
// positive number text, unprefixed for Ra and prefixed "Ry" or "Rz".
enum class RoughnessParameter { None, Ra, Ry, Rz };
struct RoughnessValue {
    RoughnessParameter parameter = RoughnessParameter::None;
    CString number;  // as typed, without the parameter prefix
};
struct RoughnessFields {
    int symbol = 0;
    RoughnessValue first, second;
};
ReadResult ReadRoughness(const CString& code, RoughnessFields& out);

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

// "{S<K><N>*#*[P<s>]*<value>*[A<a>]*[M<m>]*#*<datum>*[M<m>]*#*...}", cut
// short with "}" after the last field set. Fields are split at every "*", so
// a value or datum letter holding "*" reads as Malformed (or, where the
// pieces happen to fit, as other fields).
struct DatumReference {
    CString letter;
    int material = 0;
};
struct GeometricToleranceFields {
    int characteristic = kNoCharacteristic;
    int prefix = 0;
    CString value;
    int modifier = 0;
    int material = 0;
    DatumReference datums[3];
};
ReadResult ReadGeometricTolerance(const CString& code, GeometricToleranceFields& out);

// "{T<style>*<size>*<code>*<upper>*<lower>}". style 0 size and zone code,
// 1 size and stacked deviations, 2 size, zone code and stacked deviations in
// parentheses, 3 size and fit on one line, 4 size and fit as a fraction. The
// blank the dialog puts before a deviation that starts with a digit is taken
// off. A code with other than four separators is Malformed.
struct ToleranceFields {
    int style = 0;
    CString baseSize;
    CString code;  // empty only in style 1
    CString upper, lower;
};
ReadResult ReadTolerance(const CString& code, ToleranceFields& out);

// A label text: prefix, basic size and suffix as plain text, then either the
// zone or fit code as plain text (call None) or one of the host's label calls
// "{UpDownLabel("a","b")}", "{UpDownLabelWidthBrace("a","b")}" (deviations)
// or "{UpDownLabelWithLine("a","b")}" (the two halves of a fit). The first
// argument ends at the first "," between quotes; deviations lose the blank
// put before a leading digit, as in the tolerance code. WrongFamily: a text with
// the mark of another family. Malformed: an empty text, a call not well
// formed up to the end of the text, a call with nothing before it.
enum class LabelCall { None, UpDownLabel, UpDownLabelWidthBrace, UpDownLabelWithLine };
struct ToleranceLabelFields {
    CString text;  // everything before the call (the whole label when there is none)
    LabelCall call = LabelCall::None;
    CString first, second;
};
ReadResult ReadToleranceLabel(const CString& label, ToleranceLabelFields& out);
const char* LabelCallName(LabelCall call);  // "" for None

}  // namespace codes
