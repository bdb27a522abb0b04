#include "GeoTolValueTable.h"

#include <cstring>

#include "framework/CharClass.h"

namespace geotol {

namespace {

// Tokens are separated as the C runtime's "%s" conversion separates them, by
// blanks. A NUL is none: it stays inside its token, so the records after it
// keep their places.
using kelvora::IsBlank;

struct Token {
    const char* text = nullptr;
    size_t length = 0;
};

// The next token at or after *pos; false at the end of the text.
bool NextToken(const char* text, size_t length, size_t* pos, Token* token) {
    size_t i = *pos;
    while (i < length && IsBlank(text[i])) ++i;
    if (i == length) {
        *pos = i;
        return false;
    }
    size_t start = i;
    while (i < length && !IsBlank(text[i])) ++i;
    token->text = text + start;
    token->length = i - start;
    *pos = i;
    return true;
}

// A token shown or copied whole: within the limit and without a NUL, which
// would cut its text short.
bool Fits(const Token& t) {
    return t.length <= static_cast<size_t>(kTokenLimit) && !memchr(t.text, '\0', t.length);
}

CString Text(const Token& t) { return CString(t.text, static_cast<int>(t.length)); }

}  // namespace

void ReadValueRows(const char* text, size_t length, const CString& grade, CStringArray& rows) {
    size_t pos = 0;
    Token record[3];
    for (;;) {
        for (Token& t : record)
            if (!NextToken(text, length, &pos, &t)) return;
        if (!Fits(record[0]) || !Fits(record[1]) || !Fits(record[2])) continue;
        if (record[0].length != static_cast<size_t>(grade.GetLength())) continue;
        if (Text(record[0]) != grade) continue;
        rows.Add(FormatValueRow(Text(record[1]), Text(record[2])));
    }
}

CString FormatValueRow(const CString& size, const CString& value) {
    CString row;
    row.Format("%-10s\t%-10s", static_cast<LPCSTR>(size), static_cast<LPCSTR>(value));
    return row;
}

CString ValueOfRow(const CString& row) {
    // Byte by byte, not by characters: a size token may end in a lone GBK
    // lead byte, which would swallow the tab. No token holds a tab or a blank.
    const char* text = row;
    const char* tab = static_cast<const char*>(memchr(text, '\t', static_cast<size_t>(row.GetLength())));
    if (!tab) return CString();
    const char* value = tab + 1;
    const char* end = text + row.GetLength();
    while (end > value && end[-1] == ' ') --end;
    return CString(value, static_cast<int>(end - value));
}

PickerRect PlacePicker(const PickerRect& target, const PickerRect& picker, int screenHeight) {
    int dx = target.left - picker.right;
    if (picker.left + dx < 0) dx = target.right - picker.left;
    int height = picker.bottom - picker.top;
    int dy = height + target.top > screenHeight ? target.bottom - picker.bottom : target.top - picker.top;
    return PickerRect{picker.left + dx, picker.top + dy, picker.right + dx, picker.bottom + dy};
}

}  // namespace geotol
