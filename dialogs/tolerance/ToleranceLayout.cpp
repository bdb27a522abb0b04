#include "ToleranceLayout.h"

#include <cstdio>
#include <cstring>

#include "framework/NumberText.h"
#include "ToleranceSize.h"
#include "controls/FitGridCells.h"

namespace tolerance {

bool ParseLayoutItem(const char* text, int length, LayoutItem* item) {
    if (length <= 0 || length > kMaxItemChars) return false;
    const char* dash = static_cast<const char*>(std::memchr(text, '-', static_cast<size_t>(length)));
    int firstLength = dash ? static_cast<int>(dash - text) : length;
    int secondLength = dash ? length - firstLength - 1 : 0;
    if (firstLength > kMaxHalfChars || secondLength > kMaxHalfChars) return false;

    int marker = 0;
    DWORD color = kOtherColor;
    if (text[0] == '#') {
        marker = 1;
        color = kPreferredColor;
    } else if (text[0] == '*') {
        marker = 1;
        color = kCommonColor;
    }
    // The grade is the run of digits that ends the first half.
    int gradeAt = firstLength;
    while (gradeAt > marker && kelvora::IsDigit(text[gradeAt - 1])) --gradeAt;
    if (gradeAt == firstLength || gradeAt > kMaxPrefixChars) return false;

    std::memcpy(item->prefix, text + marker, static_cast<size_t>(gradeAt - marker));
    item->prefix[gradeAt - marker] = '\0';
    item->color = color;
    item->first = kelvora::ReadIntLikeAtoi(text + gradeAt, firstLength - gradeAt);
    item->last = item->first;
    if (dash) {
        // The second half repeats marker and prefix: its number starts where
        // the first half's grade does. A shorter half reads as no number, 0.
        const char* second = dash + 1;
        item->last = secondLength > gradeAt ? kelvora::ReadIntLikeAtoi(second + gradeAt, secondLength - gradeAt) : 0;
    }
    return true;
}

void ReadColumnCells(const char* value, int col, int rows, int begin, LayoutCellSink& sink) {
    const char* p = value;
    while (true) {
        const char* comma = std::strchr(p, ',');
        int length = comma ? static_cast<int>(comma - p) : static_cast<int>(std::strlen(p));
        LayoutItem item;
        if (ParseLayoutItem(p, length, &item)) {
            // Only the grades whose rows the grid has: begin .. begin + rows - 1.
            long long from = item.first > begin ? item.first : begin;
            long long to = static_cast<long long>(begin) + rows - 1;
            if (item.last < to) to = item.last;
            for (long long g = from; g <= to; ++g) {
                LayoutCell cell;
                cell.row = static_cast<int>(g - begin);
                cell.col = col;
                cell.color = item.color;
                std::snprintf(cell.text, sizeof cell.text, "%s%d", item.prefix, static_cast<int>(g));
                sink.Cell(cell);
            }
        }
        if (!comma) break;
        p = comma + 1;
    }
}

namespace {

bool IsEdgeChar(char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'';
}

// Names of the layout file are ASCII: only ASCII letters fold.
bool SameName(const char* name, int length, const char* key) {
    for (int i = 0; i < length; ++i, ++key) {
        char a = name[i], b = *key;
        if (kelvora::IsLowerLetter(a)) a = static_cast<char>(a - 'a' + 'A');
        if (kelvora::IsLowerLetter(b)) b = static_cast<char>(b - 'a' + 'A');
        if (!b || a != b) return false;
    }
    return *key == 0;
}

}  // namespace

bool SectionLayoutSource::Find(const char* key, const char** value, int* valueLength) const {
    const int kMaxValueChars = 249;  // the key read's buffer of 250
    bool found = false;
    for (int at = 0; at < m_length;) {
        const char* entry = m_data + at;
        const void* end = std::memchr(entry, 0, static_cast<size_t>(m_length - at));
        int length = end ? static_cast<int>(static_cast<const char*>(end) - entry) : m_length - at;
        at += length + 1;
        if (length == 0) break;  // the end of the section
        const void* equals = std::memchr(entry, '=', static_cast<size_t>(length));
        int nameLength = equals ? static_cast<int>(static_cast<const char*>(equals) - entry) : length;
        if (!SameName(entry, nameLength, key)) continue;
        if (found || !equals) return false;
        const char* text = entry + nameLength + 1;
        int textLength = length - nameLength - 1;
        if (textLength > kMaxValueChars) return false;
        if (textLength > 0 && (IsEdgeChar(text[0]) || IsEdgeChar(text[textLength - 1]))) return false;
        if (nameLength == 0 || IsEdgeChar(entry[0]) || IsEdgeChar(entry[nameLength - 1])) return false;
        *value = text;
        *valueLength = textLength;
        found = true;
    }
    return found;
}

CString SectionLayoutSource::Value(const char* section, const char* key) {
    const char* value = nullptr;
    int length = 0;
    if (m_section.CompareNoCase(section) == 0 && Find(key, &value, &length)) return CString(value, length);
    return m_fallback.Value(section, key);
}

CString ProfileLayoutSource::Value(const char* section, const char* key) {
    // A value cut inside a character leaves the byte before the NUL unwritten.
    char value[250] = {};
    m_read(section, key, value, sizeof value);
    return CString(value);
}

std::vector<char> ReadLayoutSectionText(const kelvora::ProfileSectionRead& read, const char* section) {
    const DWORD kSize = 32768;
    std::vector<char> text(kSize);
    DWORD length = read(section, text.data(), kSize);
    text.resize(length >= kSize - 2 ? 0 : length);  // kSize - 2: cut off
    return text;
}

int ProfileNumber(const char* value) { return kelvora::ReadIntLikeAtoi(value, static_cast<int>(std::strlen(value))); }

CString LayoutSectionName(int type, double size) {
    CString name;
    name.Format("Type%d", LayoutSectionNumber(type, size));
    return name;
}

LayoutStatus ReadLayoutShape(LayoutSource& source, const char* section, LayoutShape* shape) {
    if (ProfileNumber(source.Value(section, "Enable")) == 0) return LayoutStatus::NoTable;
    int rows = ProfileNumber(source.Value(section, "Rows"));
    int cols = ProfileNumber(source.Value(section, "Columns"));
    int begin = ProfileNumber(source.Value(section, "Begin"));
    if (rows <= 0 || cols <= 0 || begin <= 0) return LayoutStatus::Damaged;
    // A table the grid cannot hold would only cost a key read per column.
    if (rows > kelvora::FitGridCells::kMaxCells / cols) return LayoutStatus::Damaged;
    shape->rows = rows;
    shape->cols = cols;
    shape->begin = begin;
    return LayoutStatus::Ok;
}

void ReadLayoutCells(LayoutSource& source, const char* section, const LayoutShape& shape, LayoutCellSink& sink) {
    char key[24];
    for (int k = 1; k <= shape.cols; ++k) {
        std::snprintf(key, sizeof key, "Column%d", k);
        CString value = source.Value(section, key);
        if (!value.IsEmpty()) ReadColumnCells(value, k - 1, shape.rows, shape.begin, sink);
    }
}

}  // namespace tolerance
