#include "CodeReader.h"

#include <cstring>
#include <vector>

#include "dialogs/rough/RoughCode.h"

namespace codes {

namespace {

// Characters as the string class walks them: a lead byte and the byte after it are one character.
int CharLength(const CString& s, int i) {
    return IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.GetLength() ? 2 : 1;
}

// First place at or after `from` where `sub` starts on a character boundary, or -1.
int FindChars(const CString& s, const char* sub, int from = 0) {
    int n = s.GetLength(), len = static_cast<int>(strlen(sub));
    for (int i = 0; i + len <= n; i += CharLength(s, i))
        if (i >= from && memcmp(static_cast<LPCSTR>(s) + i, sub, static_cast<size_t>(len)) == 0) return i;
    return -1;
}

bool StartsWith(const CString& s, const char* mark) {
    size_t len = strlen(mark);
    return static_cast<size_t>(s.GetLength()) >= len && memcmp(static_cast<LPCSTR>(s), mark, len) == 0;
}

// Start of the last character; -1 for an empty text.
int LastCharStart(const CString& s) {
    int last = -1;
    for (int i = 0; i < s.GetLength(); i += CharLength(s, i)) last = i;
    return last;
}

// The text between the family mark and the closing brace (the last character).
ReadResult Body(const CString& code, const char* mark, CString& body) {
    if (!StartsWith(code, mark)) return ReadResult::WrongFamily;
    int markLength = static_cast<int>(strlen(mark));
    int last = LastCharStart(code);
    if (last < markLength || code[last] != '}') return ReadResult::Malformed;
    body = code.Mid(markLength, last - markLength);
    return ReadResult::Ok;
}

std::vector<CString> Split(const CString& s, char separator) {
    std::vector<CString> parts;
    int start = 0;
    for (int i = 0; i < s.GetLength(); i += CharLength(s, i)) {
        if (s[i] != separator) continue;
        parts.push_back(s.Mid(start, i - start));
        start = i + 1;
    }
    parts.push_back(s.Mid(start));
    return parts;
}

// A decimal number as "%d" writes it (no sign, no leading zero) within [0, max].
bool ReadNumber(const CString& text, int max, int& out) {
    int n = text.GetLength();
    if (n == 0 || n > 3 || (n > 1 && text[0] == '0')) return false;
    int value = 0;
    for (int i = 0; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    if (value > max) return false;
    out = value;
    return true;
}

// A letter followed by a number 1..max ("P1", "M6"), or empty for 0.
bool ReadSlot(const CString& text, char letter, int count, int& out) {
    if (text.IsEmpty()) {
        out = 0;
        return true;
    }
    int value;
    if (text[0] != letter || !ReadNumber(text.Mid(1), count - 1, value) || value == 0) return false;
    out = value;
    return true;
}

bool ReadRoughnessValue(const CString& text, RoughnessValue& out) {
    out = RoughnessValue();
    if (text.IsEmpty()) return true;
    CString number = text;
    out.parameter = RoughnessParameter::Ra;
    if (StartsWith(text, "Ry") || StartsWith(text, "Rz")) {
        out.parameter = text[1] == 'y' ? RoughnessParameter::Ry : RoughnessParameter::Rz;
        number = text.Mid(2);
        // A value box without a positive number still writes the parameter's name.
        if (number.IsEmpty()) return true;
    }
    if (!rough::ReadsAsPositive(number)) return false;  // as the dialog tests a value box
    out.number = number;
    return true;
}

// The dialog puts one blank before a deviation that starts with a digit.
CString WithoutDeviationBlank(const CString& text) {
    if (text.GetLength() >= 2 && text[0] == ' ' && text[1] >= '0' && text[1] <= '9') return text.Mid(1);
    return text;
}

}  // namespace

Family FamilyOf(const CString& text) {
    if (StartsWith(text, "{WH")) return Family::Welding;
    if (StartsWith(text, "{B")) return Family::Datum;
    if (StartsWith(text, "{R")) return Family::Roughness;
    if (StartsWith(text, "{S")) return Family::GeometricTolerance;
    if (StartsWith(text, "{T")) return Family::Tolerance;
    return Family::ToleranceLabel;
}

ReadResult ReadDatum(const CString& code, DatumFields& out) {
    CString body;
    ReadResult result = Body(code, "{B", body);
    if (result != ReadResult::Ok) return result;
    int typeEnd = FindChars(body, "*");
    int letterEnd = typeEnd < 0 ? -1 : FindChars(body, "*", typeEnd + 1);
    if (letterEnd < 0) return ReadResult::Malformed;
    DatumFields fields;
    CString letter = body.Mid(typeEnd + 1, letterEnd - typeEnd - 1);
    if (!ReadNumber(body.Left(typeEnd), 3, fields.type) || letter.IsEmpty() || letter[0] < 'A' || letter[0] > 'Z')
        return ReadResult::Malformed;
    fields.letter = letter;
    fields.size = body.Mid(letterEnd + 1);
    if (fields.type == 3) {
        if (StartsWith(fields.size, "S%%c")) {
            fields.type = 5;
            fields.size = fields.size.Mid(4);
        } else if (StartsWith(fields.size, "%%c")) {
            fields.type = 4;
            fields.size = fields.size.Mid(3);
        }
    }
    out = fields;
    return ReadResult::Ok;
}

ReadResult ReadWelding(const CString& code, WeldingFields& out) {
    CString body;
    ReadResult result = Body(code, "{WH", body);
    if (result != ReadResult::Ok) return result;
    int number;
    int n = body.GetLength();
    if (n < 2 || body[n - 1] != '*' || !ReadNumber(body.Left(n - 1), 51, number)) return ReadResult::Malformed;
    out.symbol = number;
    return ReadResult::Ok;
}

ReadResult ReadRoughness(const CString& code, RoughnessFields& out) {
    CString body;
    ReadResult result = Body(code, "{R", body);
    if (result != ReadResult::Ok) return result;
    std::vector<CString> parts = Split(body, '*');
    RoughnessFields fields;
    if (parts.size() != 3 || !ReadNumber(parts[0], 2, fields.symbol) || !ReadRoughnessValue(parts[1], fields.first) ||
        !ReadRoughnessValue(parts[2], fields.second))
        return ReadResult::Malformed;
    out = fields;
    return ReadResult::Ok;
}

const char* MaterialLetter(int material) {
    static const char* const kLetters[kMaterialCount] = {"", "M", "P", "E", "L", "R", "F"};
    return material >= 0 && material < kMaterialCount ? kLetters[material] : "";
}

ReadResult ReadGeometricTolerance(const CString& code, GeometricToleranceFields& out) {
    CString body;
    ReadResult result = Body(code, "{S", body);
    if (result != ReadResult::Ok) return result;
    // Fields by place; the code ends with an empty piece after the last field
    // written, or runs through the material condition of the third datum.
    enum { kKind, kHash1, kPrefix, kValue, kModifier, kMaterial, kHash2, kDatum1, kDatumMat1, kHash3, kDatum2,
           kDatumMat2, kHash4, kDatum3, kDatumMat3, kFullCount };
    static const size_t kEnds[] = {kHash1 + 1, kValue + 1, kModifier + 1, kMaterial + 1, kHash2 + 1, kHash3 + 1,
                                   kHash4 + 1, kFullCount};
    std::vector<CString> parts = Split(body, '*');
    size_t count = parts.size();
    bool knownEnd = false;
    for (size_t end : kEnds) knownEnd = knownEnd || end == count;
    if (!knownEnd || (count < kFullCount && !parts.back().IsEmpty())) return ReadResult::Malformed;
    size_t fieldCount = count == kFullCount ? count : count - 1;
    parts.resize(kFullCount);  // the places not written read as empty

    GeometricToleranceFields fields;
    const CString& kind = parts[kKind];
    int number;
    if (kind.GetLength() < 2 || !ReadNumber(kind.Mid(1), 8, number)) return ReadResult::Malformed;
    if (kind[0] == 'F' && number <= 6)
        fields.characteristic = number;
    else if (kind[0] == 'L' && number >= 1)
        fields.characteristic = 6 + number;
    else
        return ReadResult::Malformed;
    for (size_t hash : {kHash1, kHash2, kHash3, kHash4})
        if (hash < fieldCount && parts[hash] != "#") return ReadResult::Malformed;
    fields.value = parts[kValue];
    const size_t datumPlaces[3][2] = {{kDatum1, kDatumMat1}, {kDatum2, kDatumMat2}, {kDatum3, kDatumMat3}};
    bool slots = ReadSlot(parts[kPrefix], 'P', kPrefixCount, fields.prefix) &&
                 ReadSlot(parts[kModifier], 'A', kModifierCount, fields.modifier) &&
                 ReadSlot(parts[kMaterial], 'M', kMaterialCount, fields.material);
    for (int d = 0; d < 3 && slots; ++d) {
        fields.datums[d].letter = parts[datumPlaces[d][0]];
        slots = ReadSlot(parts[datumPlaces[d][1]], 'M', kMaterialCount, fields.datums[d].material);
    }
    if (!slots) return ReadResult::Malformed;
    out = fields;
    return ReadResult::Ok;
}

ReadResult ReadTolerance(const CString& code, ToleranceFields& out) {
    CString body;
    ReadResult result = Body(code, "{T", body);
    if (result != ReadResult::Ok) return result;
    std::vector<CString> parts = Split(body, '*');
    ToleranceFields fields;
    if (parts.size() != 5 || !ReadNumber(parts[0], 4, fields.style) || parts[1].IsEmpty() ||
        (parts[2].IsEmpty() && fields.style != 1))
        return ReadResult::Malformed;
    fields.baseSize = parts[1];
    fields.code = parts[2];
    fields.upper = WithoutDeviationBlank(parts[3]);
    fields.lower = WithoutDeviationBlank(parts[4]);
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

ReadResult ReadToleranceLabel(const CString& label, ToleranceLabelFields& out) {
    if (FamilyOf(label) != Family::ToleranceLabel) return ReadResult::WrongFamily;
    if (label.IsEmpty()) return ReadResult::Malformed;
    ToleranceLabelFields fields;
    int start = FindChars(label, "{UpDownLabel");
    if (start < 0) {
        fields.text = label;
        out = fields;
        return ReadResult::Ok;
    }
    int open = -1;
    for (LabelCall call : {LabelCall::UpDownLabel, LabelCall::UpDownLabelWidthBrace, LabelCall::UpDownLabelWithLine}) {
        CString opening = CString("{") + LabelCallName(call) + "(\"";
        if (FindChars(label, opening, start) == start) {
            fields.call = call;
            open = start + opening.GetLength();
        }
    }
    const char kClosing[] = "\")}";
    int closing = label.GetLength() - (sizeof kClosing - 1);
    int comma = open < 0 ? -1 : FindChars(label, "\",\"", open);
    if (start == 0 || comma < 0 || comma + 3 > closing || FindChars(label, kClosing, closing) != closing)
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

}  // namespace codes
