#include "dialogs/CodeText.h"

#include <cstring>

#include "framework/CharClass.h"

namespace codes {

Family FamilyOf(const CString& text) {
    if (StartsWith(text, "{WH")) return Family::Welding;
    if (StartsWith(text, "{B")) return Family::Datum;
    if (StartsWith(text, "{R")) return Family::Roughness;
    if (StartsWith(text, "{S")) return Family::GeometricTolerance;
    if (StartsWith(text, "{T")) return Family::Tolerance;
    return Family::ToleranceLabel;
}

int CharLength(const CString& s, int i) {
    return IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.GetLength() ? 2 : 1;
}

int FindChars(const CString& s, const char* sub, int from) {
    int n = s.GetLength(), len = static_cast<int>(strlen(sub));
    for (int i = 0; i + len <= n; i += CharLength(s, i))
        if (i >= from && memcmp(static_cast<LPCSTR>(s) + i, sub, static_cast<size_t>(len)) == 0) return i;
    return -1;
}

bool StartsWith(const CString& s, const char* mark) {
    size_t len = strlen(mark);
    return static_cast<size_t>(s.GetLength()) >= len && memcmp(static_cast<LPCSTR>(s), mark, len) == 0;
}

ReadResult CodeBody(const CString& code, const char* mark, CString& body) {
    if (!StartsWith(code, mark)) return ReadResult::WrongFamily;
    int markLength = static_cast<int>(strlen(mark));
    int last = -1;  // start of the last character
    for (int i = 0; i < code.GetLength(); i += CharLength(code, i)) last = i;
    if (last < markLength || code[last] != '}') return ReadResult::Malformed;
    body = code.Mid(markLength, last - markLength);
    return ReadResult::Ok;
}

std::vector<CString> SplitFields(const CString& s, char separator) {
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

ReadResult CodePieces(const CString& code, const char* mark, std::vector<CString>& pieces) {
    CString body;
    ReadResult result = CodeBody(code, mark, body);
    if (result == ReadResult::Ok) pieces = SplitFields(body, '*');
    return result;
}

namespace {

// The state of one search: the extra pieces of each text, in the order of
// `texts`, and the places of the grouping they give.
struct Search {
    const std::vector<CString>& pieces;
    const std::vector<size_t>& texts;
    const ReadingTest& reads;
    size_t least, most;
    std::vector<size_t> extras, takes, builtTakes;
    std::vector<CString> places;  // built from builtTakes

    // The grouping of the extras set, read.
    bool Read(size_t placeCount) {
        takes.assign(placeCount, 1);
        for (size_t t = 0; t < texts.size(); ++t) {
            if (extras[t] == 0) continue;
            if (texts[t] >= placeCount) return false;  // a text the code does not reach takes nothing
            takes[texts[t]] += extras[t];
        }
        // The places before the first take that changed since the last grouping stay.
        size_t same = 0, next = 0;
        while (same < placeCount && same < builtTakes.size() && takes[same] == builtTakes[same]) next += takes[same++];
        places.resize(placeCount);
        for (size_t p = same; p < placeCount; ++p) {
            places[p] = pieces[next++];
            for (size_t k = 1; k < takes[p]; ++k) (places[p] += '*') += pieces[next++];
        }
        builtTakes = takes;
        return reads(places);
    }

    // Extras from text t on, the ones before it using `used` pieces.
    bool Share(size_t t, size_t used) {
        if (t == texts.size()) return used >= least && Read(pieces.size() - used);
        // The last text takes at least what brings the total to `least`.
        size_t x = t + 1 == texts.size() && used < least ? least - used : 0;
        for (; used + x <= most; ++x) {
            if (x > 0 && texts[t] + used + x >= pieces.size()) break;  // the places would end before this text
            extras[t] = x;
            if (Share(t + 1, used + x)) return true;
        }
        return false;
    }
};

}  // namespace

bool FindReading(const std::vector<CString>& pieces, const std::vector<size_t>& texts, size_t fewest, size_t most,
                 const ReadingTest& reads) {
    size_t n = pieces.size();
    if (texts.empty() || n < fewest || n > most + kMostTypedStars) return false;
    Search search{pieces, texts, reads, n > most ? n - most : 0, n - fewest, {}, {}, {}, {}};
    search.extras.assign(texts.size(), 0);
    return search.Share(0, 0);
}

bool ReadSmallInt(const CString& text, int max, int& out) {
    int n = text.GetLength();
    if (n == 0 || n > 3 || (n > 1 && text[0] == '0')) return false;
    int value = 0;
    for (int i = 0; i < n; ++i) {
        if (!kelvora::IsDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    if (value > max) return false;
    out = value;
    return true;
}

}  // namespace codes
