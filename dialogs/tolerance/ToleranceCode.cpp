#include "ToleranceCode.h"

#include <vector>

#include "framework/CharClass.h"

namespace tolerance {

bool IsDeviationNumber(const char* text) {
    int p = 0;
    while (text[p] && !kelvora::IsDigit(text[p])) ++p;
    if (!text[p]) return false;
    // The lead-in: nothing, ".", a sign, or a sign and ".".
    bool leadDot = p > 0 && text[p - 1] == '.';
    int signs = p - (leadDot ? 1 : 0);
    if (signs > 1 || (signs == 1 && text[0] != '+' && text[0] != '-')) return false;
    while (kelvora::IsDigit(text[p])) ++p;
    if (!text[p]) return true;
    if (leadDot || text[p] != '.') return false;
    ++p;
    while (kelvora::IsDigit(text[p])) ++p;
    return !text[p];
}

CString WithBlankRule(const CString& deviation) {
    if (!deviation.IsEmpty() && kelvora::IsDigit(deviation[0])) return " " + deviation;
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
    LabelCall call = LabelCall::None;
    switch (f.style) {
    case 1:
        call = LabelCall::UpDownLabel;
        first = upper;
        second = lower;
        break;
    case 2:
        call = LabelCall::UpDownLabelWidthBrace;
        first = upper;
        second = lower;
        break;
    case 4: {
        call = LabelCall::UpDownLabelWithLine;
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
    result += CString("{") + LabelCallName(call) + "(\"" + first + "\",\"" + second + "\")}";
    return result;
}

namespace {

// The reader's side of the blank rule: one blank before a digit comes off.
CString WithoutDeviationBlank(const CString& text) {
    if (text.GetLength() >= 2 && text[0] == ' ' && kelvora::IsDigit(text[1])) return text.Mid(1);
    return text;
}

// The letters of a zone code before its grade ("H" of "H7", "js" of "js6").
CString ZoneLetters(const CString& zone) {
    int n = 0;
    while (n < zone.GetLength() && kelvora::IsLetter(zone[n])) ++n;
    return zone.Left(n);
}

}  // namespace

namespace {

// The fields from the code's five pieces.
bool ReadPieces(const std::vector<CString>& parts, ToleranceFields& out) {
    ToleranceFields fields;
    if (parts.size() != 5 || !codes::ReadSmallInt(parts[0], 4, fields.style) || parts[1].IsEmpty() ||
        (parts[2].IsEmpty() && fields.style != 1))
        return false;
    fields.baseSize = parts[1];
    fields.tolCode = parts[2];
    fields.upper = WithoutDeviationBlank(parts[3]);
    fields.lower = WithoutDeviationBlank(parts[4]);
    out = fields;
    return true;
}

}  // namespace

codes::ReadResult ReadCode(const CString& code, ToleranceFields& out) {
    using codes::ReadResult;
    std::vector<CString> pieces;
    ReadResult result = codes::CodePieces(code, "{T", pieces);
    if (result != ReadResult::Ok) return result;
    if (pieces.size() == 5) return ReadPieces(pieces, out) ? ReadResult::Ok : ReadResult::Malformed;
    // Texts holding "*": the first reading that writes this code again, the
    // code, the upper and the lower deviation taking the fewest extra pieces
    // in turn and the size the rest.
    ToleranceFields fields;
    auto writesCode = [&](const std::vector<CString>& places) {
        return ReadPieces(places, fields) && BuildResult(fields) == code;
    };
    if (!codes::FindReading(pieces, {2, 3, 4, 1}, 5, 5, writesCode)) return ReadResult::Malformed;
    out = fields;
    return ReadResult::Ok;
}

const char* LabelCallName(LabelCall call) {
    switch (call) {
    case LabelCall::UpDownLabel:
        return "UpDownLabel";
    case LabelCall::UpDownLabelWidthBrace:
        return "UpDownLabelWidthBrace";
    case LabelCall::UpDownLabelWithLine:
        return "UpDownLabelWithLine";
    default:
        return "";
    }
}

codes::ReadResult ReadLabel(const CString& label, ToleranceLabelFields& out) {
    using codes::ReadResult;
    if (codes::FamilyOf(label) != codes::Family::ToleranceLabel) return ReadResult::WrongFamily;
    if (label.IsEmpty()) return ReadResult::Malformed;
    ToleranceLabelFields fields;
    int start = codes::FindChars(label, "{UpDownLabel");
    if (start < 0) {
        fields.text = label;
        out = fields;
        return ReadResult::Ok;
    }
    int open = -1;
    for (LabelCall call : {LabelCall::UpDownLabel, LabelCall::UpDownLabelWidthBrace, LabelCall::UpDownLabelWithLine}) {
        CString opening = CString("{") + LabelCallName(call) + "(\"";
        if (codes::FindChars(label, opening, start) == start) {
            fields.call = call;
            open = start + opening.GetLength();
        }
    }
    const char kClosing[] = "\")}";
    int closing = label.GetLength() - static_cast<int>(sizeof kClosing - 1);
    int comma = open < 0 ? -1 : codes::FindChars(label, "\",\"", open);
    if (start == 0 || comma < 0 || comma + 3 > closing || codes::FindChars(label, kClosing, closing) != closing)
        return ReadResult::Malformed;
    fields.text = label.Left(start);
    fields.first = label.Mid(open, comma - open);
    fields.second = label.Mid(comma + 3, closing - comma - 3);
    if (fields.call != LabelCall::UpDownLabelWithLine) {  // deviations, not the halves of a fit
        fields.first = WithoutDeviationBlank(fields.first);
        fields.second = WithoutDeviationBlank(fields.second);
    }
    out = fields;
    return ReadResult::Ok;
}

int TypeForCode(int style, const CString& code, const std::function<bool(int type)>& layoutHolds) {
    if (style < 3) {
        int letter = 0;  // a thread's zone has its grade first ("6H")
        while (letter < code.GetLength() && !kelvora::IsLetter(code[letter])) ++letter;
        return letter < code.GetLength() && kelvora::IsUpperLetter(code[letter]) ? kHoleZone : kShaftZone;
    }
    int slash = code.Find('/');
    CString hole = slash < 0 ? code : code.Left(slash), shaft = slash < 0 ? CString() : code.Mid(slash + 1);
    if (ZoneLetters(hole) == "H") return kHoleBasisFit;
    if (ZoneLetters(shaft) == "h") return kShaftBasisFit;
    for (int type : {kHoleBasisFit, kShaftBasisFit})
        if (layoutHolds(type)) return type;
    return kHoleBasisFit;
}

}  // namespace tolerance
