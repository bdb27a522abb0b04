// The layout file of recommended zones and fits: sections "Type1".."Type8"
// with "Enable", "Rows", "Columns", "Begin" and one item list "Column<k>" per
// grid column. Items such as #H7 (red), *g6-*g7 (blue) or h5-h8 (black)
// give one cell per grade: row grade - Begin, column k - 1.
// Portable: no Win32 header; the dialog supplies the key values.
#pragma once
#include <functional>
#include <vector>

#include "dialogs/ProfileRead.h"
#include "framework/String.h"
#include "framework/Types.h"

namespace tolerance {

// Text colours as COLORREF values (0x00BBGGRR).
const DWORD kPreferredColor = 0x000000FF;  // "#": red
const DWORD kCommonColor = 0x00FF0000;     // "*": blue
const DWORD kOtherColor = 0x00000000;      // no marker: black

// Limits of one item, in characters: the whole item, each half, and marker
// with prefix. An item beyond a limit yields no cell.
const int kMaxItemChars = 19;
const int kMaxHalfChars = 11;
const int kMaxPrefixChars = 7;

struct LayoutItem {
    char prefix[kMaxPrefixChars + 1];  // without the marker, NUL-terminated
    int first = 0;                     // grades first..last, both included;
    int last = -1;                     // none when last < first
    DWORD color = kOtherColor;
};

// One item (text and length, not NUL-terminated). False when it breaks a
// limit or its first half ends in no grade digit.
bool ParseLayoutItem(const char* text, int length, LayoutItem* item);

struct LayoutCell {
    int row = 0;
    int col = 0;
    char text[kMaxPrefixChars + 12] = {};  // prefix and grade in decimal
    DWORD color = kOtherColor;
};

// Receives cells in file order (items left to right, grades upwards).
class LayoutCellSink {
public:
    virtual void Cell(const LayoutCell& cell) = 0;

protected:
    ~LayoutCellSink() = default;
};

// The cells of one "Column<k>" value for grid column col. Only rows 0 to
// rows - 1 are passed on: the grid drops the others anyway, and a range such
// as h1-h99999999 then costs nothing.
void ReadColumnCells(const char* value, int col, int rows, int begin, LayoutCellSink& sink);

// Key values of the layout file; under Windows the private-profile service
// with an empty default and a 250-character buffer.
class LayoutSource {
public:
    virtual CString Value(const char* section, const char* key) = 0;

protected:
    ~LayoutSource() = default;
};

// The values of one section taken from one read of the whole section (as the
// private-profile service gives it: "name=value" strings, each NUL-terminated).
// A key answers from there only where a key-by-key read is sure to give the
// same text: one plain "name=value" line, names compared without case. Any
// other key (missing, repeated, without "=", blanks or quotes at an edge, or
// a value beyond the key read's 249 characters) goes to the fallback source.
class SectionLayoutSource final : public LayoutSource {
public:
    SectionLayoutSource(const char* section, const char* data, int length, LayoutSource& fallback)
        : m_section(section), m_data(data), m_length(length), m_fallback(fallback) {}
    CString Value(const char* section, const char* key) override;

private:
    bool Find(const char* key, const char** value, int* valueLength) const;

    CString m_section;
    const char* m_data;
    int m_length;
    LayoutSource& m_fallback;
};

// Key values read one at a time through the profile service, into a
// 250-character buffer.
class ProfileLayoutSource final : public LayoutSource {
public:
    explicit ProfileLayoutSource(kelvora::ProfileKeyRead read) : m_read(std::move(read)) {}
    CString Value(const char* section, const char* key) override;

private:
    kelvora::ProfileKeyRead m_read;
};

// The "name=value" strings of one whole-section read (see SectionLayoutSource);
// empty when the section did not fit the read's 32768 bytes.
std::vector<char> ReadLayoutSectionText(const kelvora::ProfileSectionRead& read, const char* section);

// Numeric key values convert like atoi (blanks, sign, digits; else 0),
// saturating instead of overflowing.
int ProfileNumber(const char* value);

enum class LayoutStatus {
    Ok,
    NoTable,  // "Enable" is 0, empty or missing (also a missing file)
    Damaged,  // "Rows", "Columns" or "Begin" is 0 or less, or the grid cannot hold the table
};

struct LayoutShape {
    int rows = 0;
    int cols = 0;
    int begin = 0;
};

// "Type<n>" for a tolerance type (0-3) at a basic size.
CString LayoutSectionName(int type, double size);

// Reads "Enable", then "Rows", "Columns" and "Begin".
LayoutStatus ReadLayoutShape(LayoutSource& source, const char* section, LayoutShape* shape);

// Reads "Column1" to "Column<cols>" and passes every cell to the sink.
void ReadLayoutCells(LayoutSource& source, const char* section, const LayoutShape& shape, LayoutCellSink& sink);

// Adapter so a lambda can take the cells: ForEachLayoutCell(src, sec, shape, [&](const LayoutCell& c) {...});
template <class F>
void ForEachLayoutCell(LayoutSource& source, const char* section, const LayoutShape& shape, F&& f) {
    struct Sink : LayoutCellSink {
        F& fn;
        explicit Sink(F& g) : fn(g) {}
        void Cell(const LayoutCell& cell) override { fn(cell); }
    } sink(f);
    ReadLayoutCells(source, section, shape, sink);
}

}  // namespace tolerance
