#include "dialogs/rough/RoughCode.h"

#include <climits>
#include <cstring>
#include <vector>

#include "framework/NumberText.h"

namespace rough {

bool ReadsAsPositive(const char* text) {
    size_t length = std::strlen(text);
    return kelvora::ReadDecimalLikeAtof(text, length > INT_MAX ? INT_MAX : static_cast<int>(length)) > 0.0;
}

CString CutAtStar(const CString& text) {
    int star = text.Find('*');
    return star > 0 ? text.Left(star) : text;
}

CString CollectValue(const CString& text, int param, const CString& current) {
    CString value = ReadsAsPositive(text) ? CutAtStar(text) : CString();
    switch (param) {
    case kRa:
        return value;
    case kRy:
        return "Ry" + value;
    case kRz:
        return "Rz" + value;
    default:
        return current;
    }
}

CString CollectExtra(const CString& value, int kind, const CString& level, const CString& current) {
    CString text = CutAtStar(value);
    switch (kind) {
    case kExtraNone:
        return CString();
    case kExtraSm:
        return "Sm" + text;
    case kExtraS:
        return "S" + text;
    case kExtraTp:
        return "tp" + text + ",C" + level;
    default:
        return current;
    }
}

SplitValue SplitStoredValue(const CString& stored, const char* emptyText) {
    if (stored.IsEmpty()) return {kRa, emptyText};
    if (stored[0] != 'R') return {kRa, stored};
    CString name = stored.Left(2);
    int param = name == "Ry" ? kRy : name == "Rz" ? kRz : kRa;
    return {param, stored.Mid(2)};
}

SplitExtra SplitStoredExtra(const CString& stored) {
    SplitExtra split;
    split.kind = kExtraNone;
    if (stored.IsEmpty()) return split;
    int nameLength = stored.GetLength() > 1 && kelvora::IsLetter(stored[1]) ? 2 : 1;
    CString name = stored.Left(nameLength);
    CString rest = stored.Mid(nameLength);
    split.kind = name == "S" ? kExtraS : name == "tp" ? kExtraTp : kExtraSm;
    if (split.kind != kExtraTp) {
        split.hasValue = true;
        split.value = rest;
        return split;
    }
    int mark = rest.Find(",C");
    if (mark >= 0) {
        split.hasValue = split.hasLevel = true;
        split.value = rest.Left(mark);
        split.level = rest.Mid(mark + 2);
    }
    return split;
}

const char* ParamSection(int param) {
    switch (param) {
    case kRa:
        return "Ra";
    case kRy:
        return "Ry";
    case kRz:
        return "Rz";
    default:
        return "";
    }
}

const char* ExtraSection(int kind) {
    switch (kind) {
    case kExtraSm:
        return "Sm";
    case kExtraS:
        return "S";
    case kExtraTp:
        return "tp";
    default:
        return "";
    }
}

CString FormatCode(const RoughFields& f) {
    CString code;
    code.Format("{R%d*%s*%s}", f.symbol, static_cast<LPCSTR>(f.value1), static_cast<LPCSTR>(f.value2));
    return code;
}

namespace {

// A value as CollectValue writes it.
bool IsCodeValue(const CString& text) {
    if (text.IsEmpty()) return true;
    CString number = text;
    if (codes::StartsWith(text, "Ry") || codes::StartsWith(text, "Rz")) {
        number = text.Mid(2);
        if (number.IsEmpty()) return true;  // a box without a positive number still writes the name
    }
    return ReadsAsPositive(number);
}

}  // namespace

codes::ReadResult ReadCode(const CString& code, RoughFields& out) {
    using codes::ReadResult;
    std::vector<CString> parts;
    ReadResult result = codes::CodePieces(code, "{R", parts);
    if (result != ReadResult::Ok) return result;
    RoughFields fields;
    if (parts.size() != 3 || !codes::ReadSmallInt(parts[0], 2, fields.symbol) || !IsCodeValue(parts[1]) ||
        !IsCodeValue(parts[2]))
        return ReadResult::Malformed;
    fields.value1 = parts[1];
    fields.value2 = parts[2];
    out = fields;
    return ReadResult::Ok;
}

const char* LayText(int lay) {
    static const char* const kTexts[] = {"", "＝", "⊥", "Ｘ", "Ｍ", "Ｃ", "Ｒ", "Ｐ"};
    return lay >= 0 && lay < 8 ? kTexts[lay] : "";
}

}  // namespace rough
