#include "ToleranceCode.h"

#include "ToleranceNumber.h"

namespace tolerance {

bool IsDeviationNumber(const char* text) {
    int p = 0;
    while (text[p] && !IsDigit(text[p])) ++p;
    if (!text[p]) return false;
    // The lead-in: nothing, ".", a sign, or a sign and ".".
    bool leadDot = p > 0 && text[p - 1] == '.';
    int signs = p - (leadDot ? 1 : 0);
    if (signs > 1 || (signs == 1 && text[0] != '+' && text[0] != '-')) return false;
    while (IsDigit(text[p])) ++p;
    if (!text[p]) return true;
    if (leadDot || text[p] != '.') return false;
    ++p;
    while (IsDigit(text[p])) ++p;
    return !text[p];
}

CString WithBlankRule(const CString& deviation) {
    if (!deviation.IsEmpty() && IsDigit(deviation[0])) return " " + deviation;
    return deviation;
}

FieldProblem CheckFields(const ToleranceFields& f) {
    if (f.baseSize.IsEmpty()) return FieldProblem::EmptyBaseSize;
    if (f.style != 1 && f.tolCode.IsEmpty()) return FieldProblem::EmptyCode;
    if ((f.style == 1 || f.style == 2) && (!IsDeviationNumber(f.upper) || !IsDeviationNumber(f.lower)))
        return FieldProblem::NotANumber;
    return FieldProblem::None;
}

CString BuildResult(const ToleranceFields& f) {
    const CString upper = WithBlankRule(f.upper);
    const CString lower = WithBlankRule(f.lower);
    CString result;
    if (f.mode == 0) {
        result.Format("{T%d*%s*%s*%s*%s}", f.style, static_cast<LPCSTR>(f.baseSize), static_cast<LPCSTR>(f.tolCode),
                      static_cast<LPCSTR>(upper), static_cast<LPCSTR>(lower));
        return result;
    }
    // The label text: the dimension text first, the tolerance part last.
    result = f.prefix + f.baseSize + f.suffix;
    CString first, second;
    const char* label = nullptr;
    switch (f.style) {
    case 1:
        label = "UpDownLabel";
        first = upper;
        second = lower;
        break;
    case 2:
        label = "UpDownLabelWidthBrace";
        first = upper;
        second = lower;
        break;
    case 4: {
        label = "UpDownLabelWithLine";
        int slash = f.tolCode.Find('/');
        if (slash >= 0) {
            first = f.tolCode.Left(slash);
            second = f.tolCode.Mid(slash + 1);
        }
        break;
    }
    default:
        return result + f.tolCode;
    }
    result += CString("{") + label + "(\"" + first + "\",\"" + second + "\")}";
    return result;
}

}  // namespace tolerance
