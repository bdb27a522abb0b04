#include "GeoTolCode.h"

#include <vector>

namespace geotol {

namespace {

CString Number(const char* letter, int n) {
    CString s;
    s.Format("%s%d", letter, n);
    return s;
}

}  // namespace

CString FormatCode(const GeoTolFields& c) {
    // The fields after the characteristic, left to right; the code ends with
    // "}" as soon as nothing from a field on is set.
    const bool set[10] = {c.prefix != 0,
                          !c.value.IsEmpty(),
                          c.modifier != 0,
                          c.material != 0,
                          !c.datums[0].letter.IsEmpty(),
                          c.datums[0].material != 0,
                          !c.datums[1].letter.IsEmpty(),
                          c.datums[1].material != 0,
                          !c.datums[2].letter.IsEmpty(),
                          c.datums[2].material != 0};
    auto anySetFrom = [&set](int first) {
        for (int i = first; i < 10; ++i)
            if (set[i]) return true;
        return false;
    };
    auto optional = [](int n, const char* letter) { return n ? Number(letter, n) : CString(); };

    CString code = "{S" + (c.characteristic <= 6 ? Number("F", c.characteristic) : Number("L", c.characteristic - 6));
    if (!anySetFrom(0)) return code + "*}";
    code += "*#*";
    code += optional(c.prefix, "P") + "*";
    if (!anySetFrom(1)) return code + "}";
    code += c.value + "*";
    if (!anySetFrom(2)) return code + "}";
    code += optional(c.modifier, "A") + "*";
    if (!anySetFrom(3)) return code + "}";
    code += optional(c.material, "M") + "*";
    // Each datum compartment; a datum letter keeps the material field after it.
    for (int d = 0; d < 3; ++d) {
        if (!anySetFrom(4 + 2 * d)) return code + "}";
        code += "#*" + c.datums[d].letter + "*";
        code += optional(c.datums[d].material, "M");
        if (d < 2) code += "*";
    }
    return code + "}";
}

namespace {

// A letter followed by a number 1..count-1 ("P1", "M6"), or empty for 0.
bool ReadSlot(const CString& text, char letter, int count, int& out) {
    if (text.IsEmpty()) {
        out = 0;
        return true;
    }
    int value;
    if (text[0] != letter || !codes::ReadSmallInt(text.Mid(1), count - 1, value) || value == 0) return false;
    out = value;
    return true;
}

// Fields by place; the code ends with an empty piece after the last field
// written, or runs through the material condition of the third datum.
enum { kKind, kHash1, kPrefix, kValue, kModifier, kMaterial, kHash2, kDatum1, kDatumMat1, kHash3, kDatum2,
       kDatumMat2, kHash4, kDatum3, kDatumMat3, kFullCount };

// The fields from the code's pieces, one piece per place.
bool ReadPlaces(std::vector<CString> parts, GeoTolFields& out) {
    static const size_t kEnds[] = {kHash1 + 1, kValue + 1, kModifier + 1, kMaterial + 1, kHash2 + 1, kHash3 + 1,
                                   kHash4 + 1, kFullCount};
    size_t count = parts.size();
    bool knownEnd = false;
    for (size_t end : kEnds) knownEnd = knownEnd || end == count;
    if (!knownEnd || (count < kFullCount && !parts.back().IsEmpty())) return false;
    size_t fieldCount = count == kFullCount ? count : count - 1;
    parts.resize(kFullCount);  // the places not written read as empty

    GeoTolFields fields;
    const CString& kind = parts[kKind];
    int number;
    if (kind.GetLength() < 2 || !codes::ReadSmallInt(kind.Mid(1), 8, number)) return false;
    if (kind[0] == 'F' && number <= 6)
        fields.characteristic = number;
    else if (kind[0] == 'L' && number >= 1)
        fields.characteristic = 6 + number;
    else
        return false;
    for (size_t hash : {kHash1, kHash2, kHash3, kHash4})
        if (hash < fieldCount && parts[hash] != "#") return false;
    fields.value = parts[kValue];
    const size_t datumPlaces[3][2] = {{kDatum1, kDatumMat1}, {kDatum2, kDatumMat2}, {kDatum3, kDatumMat3}};
    bool slots = ReadSlot(parts[kPrefix], 'P', kPrefixCount, fields.prefix) &&
                 ReadSlot(parts[kModifier], 'A', kModifierCount, fields.modifier) &&
                 ReadSlot(parts[kMaterial], 'M', kMaterialCount, fields.material);
    for (int d = 0; d < 3 && slots; ++d) {
        fields.datums[d].letter = parts[datumPlaces[d][0]];
        slots = ReadSlot(parts[datumPlaces[d][1]], 'M', kMaterialCount, fields.datums[d].material);
    }
    if (!slots) return false;
    out = fields;
    return true;
}

}  // namespace

codes::ReadResult ReadCode(const CString& code, GeoTolFields& out) {
    using codes::ReadResult;
    std::vector<CString> pieces;
    ReadResult result = codes::CodePieces(code, "{S", pieces);
    if (result != ReadResult::Ok) return result;
    GeoTolFields fields;
    bool split = ReadPlaces(pieces, fields);
    if (split && FormatCode(fields) == code) {
        out = fields;
        return ReadResult::Ok;
    }
    // Texts holding "*": the first reading that writes this code again.
    GeoTolFields joined;
    auto writesCode = [&](const std::vector<CString>& places) {
        return ReadPlaces(places, joined) && FormatCode(joined) == code;
    };
    if (codes::FindReading(pieces, {kValue, kDatum1, kDatum2, kDatum3}, kHash1 + 1, kFullCount, writesCode)) {
        out = joined;
        return ReadResult::Ok;
    }
    if (!split) return ReadResult::Malformed;
    out = fields;  // a form the writer does not give these fields, read piece by piece
    return ReadResult::Ok;
}

const char* MaterialLetter(int material) {
    static const char* const kLetters[kMaterialCount] = {"", "M", "P", "E", "L", "R", "F"};
    return material >= 0 && material < kMaterialCount ? kLetters[material] : "";
}

ValueTable ValueTableFor(int symbol) {
    switch (symbol) {
    case kStraightness:
    case kFlatness:
        return ValueTable{1, 1};
    case kRoundness:
    case kCylindricity:
        return ValueTable{2, 0};
    case kParallelism:
    case kPerpendicularity:
    case kAngularity:
        return ValueTable{3, 1};
    case kConcentricity:
    case kSymmetry:
    case kCircularRunout:
    case kTotalRunout:
        return ValueTable{4, 1};
    default:  // none, the two profiles, position and unknown places take no tabulated value
        return ValueTable{};
    }
}

CString ValueTablePath(const CString& dataDir, const ValueTable& table) {
    CString path;
    path.Format("%sShapos%d.dat", static_cast<LPCSTR>(dataDir), table.number);
    return path;
}

}  // namespace geotol
