// What OnOK of the tolerance dialog checks and builds: the tolerance code
// "{T<style>*<size>*<code>*<upper>*<lower>}" (mode 0) or the label text with
// prefix, size and suffix (mode 1); and the readers of both forms.
// Portable: no Win32 header.
#pragma once
#include <functional>
#include "dialogs/CodeText.h"
#include "framework/String.h"

namespace tolerance {

// The fields as the user left them.
struct ToleranceFields {
    int mode = 0;   // 0 tolerance code, 1 label text
    int style = 0;  // 0-2 zone styles, 3-4 fit styles
    CString baseSize;
    CString tolCode;
    CString upper;
    CString lower;
    CString prefix;
    CString suffix;
};

enum class FieldProblem {
    None,
    EmptyBaseSize,  // "基本尺寸输入为空!"
    EmptyCode,      // "公差代号输入为空!" (not in style 1)
    NotANumber,     // "上下偏差应为实数值!" (styles 1 and 2)
};

// The checks in the order the dialog reports them.
FieldProblem CheckFields(const ToleranceFields& fields);

// A deviation typed as a number: optional "+"/"-", digits with at most one
// ".", or a leading "." (.5, -.5, 12., +0.021). No blanks, no exponent.
bool IsDeviationNumber(const char* text);

// A text starting with a digit gets one blank in front (" 0", " 0.025").
CString WithBlankRule(const CString& deviation);

// The result string; the blank rule is applied to both deviations here.
CString BuildResult(const ToleranceFields& fields);

// The tolerance code (mode 0) back into its fields: style 0 size and zone
// code, 1 size and stacked deviations, 2 size, zone code and stacked
// deviations in parentheses, 3 size and fit on one line, 4 size and fit as a
// fraction. The blank of the blank rule is taken off again. Malformed: fewer
// than four separators, an empty size, an empty code outside style 1 (OnOK
// refuses both). Texts typed with "*" make a code of more separators that
// several readings fit: the first that writes the code again is read, the
// extra pieces going to the basic size first, then the code, the upper and
// the lower deviation (up to eight typed "*"). Prefix and suffix are not in
// the code and stay empty.
codes::ReadResult ReadCode(const CString& code, ToleranceFields& out);

// A label text (mode 1): prefix, basic size and suffix as plain text, then
// either the zone or fit code as plain text (call None) or one of the host's
// label calls "{UpDownLabel("a","b")}", "{UpDownLabelWidthBrace("a","b")}"
// (deviations) or "{UpDownLabelWithLine("a","b")}" (the two halves of a fit).
// The text cannot be split back into prefix, size and suffix, so the label
// has fields of its own. The first argument ends at the first "," between
// quotes; deviations lose the blank of the blank rule. WrongFamily: a text
// with the mark of another family. Malformed: an empty text, a call not well
// formed up to the end of the text, a call with nothing before it.
enum class LabelCall { None, UpDownLabel, UpDownLabelWidthBrace, UpDownLabelWithLine };
struct ToleranceLabelFields {
    CString text;  // everything before the call (the whole label when there is none)
    LabelCall call = LabelCall::None;
    CString first, second;
};
codes::ReadResult ReadLabel(const CString& label, ToleranceLabelFields& out);
const char* LabelCallName(LabelCall call);  // "" for None

// Tolerance types, the items of the dialog's type list.
enum ToleranceType { kShaftZone, kHoleZone, kShaftBasisFit, kHoleBasisFit };

// The type that shows a code's fields: the style's group decides zone or fit
// (OnOK's code keeps its style only with a type of that group). A zone is a
// hole's by an upper-case first letter ("H7", "6H"), else a shaft's. A fit is hole-basis
// when the hole is H, shaft-basis when the shaft is h, otherwise the type
// whose layout holds the fit (`layoutHolds`), else hole-basis.
int TypeForCode(int style, const CString& code, const std::function<bool(int type)>& layoutHolds);

}  // namespace tolerance
