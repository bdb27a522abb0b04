#include "ToleranceLayout.h"

#include <cstdio>
#include <cstring>

#include "ToleranceNumber.h"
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
    while (gradeAt > marker && IsDigit(text[gradeAt - 1])) --gradeAt;
    if (gradeAt == firstLength || gradeAt > kMaxPrefixChars) return false;

    std::memcpy(item->prefix, text + marker, static_cast<size_t>(gradeAt - marker));
    item->prefix[gradeAt - marker] = '\0';
    item->color = color;
    item->first = ReadInt(text + gradeAt, firstLength - gradeAt);
    item->last = item->first;
    if (dash) {
        // The second half repeats marker and prefix: its number starts where
        // the first half's grade does. A shorter half reads as no number, 0.
        const char* second = dash + 1;
        item->last = secondLength > gradeAt ? ReadInt(second + gradeAt, secondLength - gradeAt) : 0;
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

int ProfileNumber(const char* value) { return ReadInt(value, static_cast<int>(std::strlen(value))); }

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
