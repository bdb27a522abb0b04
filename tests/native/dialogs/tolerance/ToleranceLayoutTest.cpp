/*
 * Checks how the tolerance dialog's table layout is read from ini-style text. Section keys give
 * the shape of a table, and the comma-separated items of each column value become coloured cells
 * passed to a sink or callback. Because values are asked for through LayoutSource, the tests can
 * answer from a map, from the generated layout file, from one block of section text with a
 * fallback, or from single key reads. Cells and key reads are recorded in sequence, so their order
 * is checked too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "ToleranceTestData.h"
#include "dialogs/tolerance/ToleranceLayout.h"

using tolerance::LayoutCell;

namespace {

// The colour follows an item's marker: "#" gives kRed, "*" gives kBlue and no marker gives kBlack.
const DWORD kRed = tolerance::kPreferredColor, kBlue = tolerance::kCommonColor, kBlack = tolerance::kOtherColor;

// Lists cells as text@row,col plus a colour letter, with "?" for a colour outside the three. The
// row is the grade minus begin, so with the default begin of 1, h5 lands in row 4.
std::string Cells(const char* value, int rows = 18, int begin = 1, int col = 1) {
    std::string out;
    struct Sink : tolerance::LayoutCellSink {
        std::string* out;
        void Cell(const LayoutCell& c) override {
            char colour = c.color == kRed ? 'r' : c.color == kBlue ? 'b' : c.color == kBlack ? 'k' : '?';
            *out += std::string(out->empty() ? "" : " ") + c.text + "@" + std::to_string(c.row) + "," +
                    std::to_string(c.col) + colour;
        }
    } sink;
    // A local class cannot use the enclosing function's local variables, so the sink writes
    // through this pointer, which has to be set before the read starts.
    sink.out = &out;
    tolerance::ReadColumnCells(value, col, rows, begin, sink);
    return out;
}

// A range counts upwards, both ends included, and takes its prefix from the first half, so "h5-x8"
// gives h5 to h8; a falling range gives nothing. A fit such as "H7/g6" is one cell placed by its
// last number, 6 - 1 = row 5. Grades below begin are dropped like those past the last row: "h0-h1"
// leaves only h1.
TEST(LayoutItems, MarkerPrefixGradeAndRange) {
    const struct {
        const char* value;
        const char* cells;
    } cases[] = {
        {"h5-h8", "h5@4,1k h6@5,1k h7@6,1k h8@7,1k"},
        {"#H7", "H7@6,1r"},
        {"*g6-*g7", "g6@5,1b g7@6,1b"},
        {"#H6-#H8", "H6@5,1r H7@6,1r H8@7,1r"},
        {"h9-h5", ""},
        {"H7/g6", "H7/g6@5,1k"},
        {"*H11/a11", "H11/a11@10,1b"},
        {"h5-8", ""},                     // the second half's number starts after "h"
        {"h5-x8", "h5@4,1k h6@5,1k h7@6,1k h8@7,1k"},
        {"h5-", ""},
        {"a,,#b3,c", "b3@2,1r"},         // no grade: no cell
        {" h5", " h5@4,1k"},             // a blank is part of the text
        {"h17-h30", "h17@16,1k h18@17,1k"},  // rows beyond the grid are dropped
        {"h0-h1", "h1@0,1k"},
        {"h1-h99999999999", ""},         // second half beyond 11 characters
        {"h1-h9999999999", "h1@0,1k h2@1,1k h3@2,1k h4@3,1k h5@4,1k h6@5,1k h7@6,1k h8@7,1k h9@8,1k h10@9,1k h11@10,1k "
                        "h12@11,1k h13@12,1k h14@13,1k h15@14,1k h16@15,1k h17@16,1k h18@17,1k"},
        {"h4294967301", ""},             // saturates at INT_MAX, far outside the grid
    };
    for (const auto& c : cases) EXPECT_EQ(Cells(c.value), c.cells) << c.value;
}

// Each limit is tried with a text that just fits and one a character longer. Leading zeros serve
// only to pad the length; the cell's text is written anew from prefix and number, so "ABC00000001"
// appears as "ABC1".
TEST(LayoutItems, LimitsOf19And11And7Characters) {
    // Marker and prefix: 7 characters, not 8.
    EXPECT_EQ(Cells("#ABCDEF1", 2), "ABCDEF1@0,1r");
    // The marker counts towards the limit: "#ABCDEFG" is 8 characters, while the same prefix
    // without "#" is 7 and passes in the next check.
    EXPECT_EQ(Cells("#ABCDEFG1", 2), "");
    EXPECT_EQ(Cells("ABCDEFG1", 2), "ABCDEFG1@0,1k");
    // Each half: 11 characters, not 12.
    EXPECT_EQ(Cells("ABC00000001", 2), "ABC1@0,1k");
    EXPECT_EQ(Cells("ABC000000001", 2), "");
    // The whole item: 19, not 20 (halves of 11 and 7, or of 11 and 8).
    EXPECT_EQ(Cells("ABC00000001-ABC0002", 2), "ABC1@0,1k ABC2@1,1k");
    EXPECT_EQ(Cells("ABC00000001-ABC00002", 2), "");
    // Grades near the int limit stay inside their range without overflow.
    EXPECT_EQ(Cells("h2147483647", 5, INT_MAX - 2), "h2147483647@2,1k");
    // Both halves are within their 11 characters, so it is the limit on the whole item that drops
    // this one.
    EXPECT_EQ(Cells("h2147483646-h2147483647", 5, INT_MAX - 2), "");  // 23 characters
}

// A layout source over a map, counting the keys read.
class MapSource : public tolerance::LayoutSource {
public:
    std::vector<std::pair<std::string, std::string>> values;
    // Requests are noted in the order asked, whether or not the key is found.
    std::vector<std::string> keysRead;
    // The section name is ignored, so one map answers for any section. An absent key gives an
    // empty text, just like a key whose value is empty.
    CString Value(const char*, const char* key) override {
        keysRead.push_back(key);
        for (auto& v : values)
            if (v.first == key) return v.second.c_str();
        return CString();
    }
};

// Numbers are read from the start of the text, so " -1" enables the table and "8x" passes as a row
// count, while "x" counts as not enabled. Only an enabled section can be Damaged. The size check
// has to hold for large counts: 100000 * 100000 in 32 bits would wrap to 1410065408, a positive
// number.
TEST(LayoutSection, ShapeKeysAndTheirFailures) {
    using tolerance::LayoutStatus;
    const struct {
        const char* enable;
        const char* rows;
        const char* cols;
        const char* begin;
        LayoutStatus status;
    } cases[] = {
        {"1", "18", "28", "1", LayoutStatus::Ok},   {"", "18", "28", "1", LayoutStatus::NoTable},
        {"0", "18", "28", "1", LayoutStatus::NoTable}, {"x", "18", "28", "1", LayoutStatus::NoTable},
        {" -1", "18", "28", "1", LayoutStatus::Ok}, {"1", "0", "28", "1", LayoutStatus::Damaged},
        {"1", "18", "-2", "1", LayoutStatus::Damaged}, {"1", "18", "28", "", LayoutStatus::Damaged},
        {"1", "8x", "21", "5", LayoutStatus::Ok},   {"1", "100000", "100000", "1", LayoutStatus::Damaged},
        {"1", "1", "2147483647", "1", LayoutStatus::Damaged},
    };
    for (const auto& c : cases) {
        MapSource src;
        src.values = {{"Enable", c.enable}, {"Rows", c.rows}, {"Columns", c.cols}, {"Begin", c.begin}};
        tolerance::LayoutShape shape;
        EXPECT_EQ(tolerance::ReadLayoutShape(src, "Type1", &shape), c.status) << c.enable << "|" << c.rows << "|" << c.cols;
    }
    MapSource src;
    src.values = {{"Enable", "1"}, {"Rows", "8"}, {"Columns", "3"}, {"Begin", "5"}, {"Column1", "#H7/g6"},
                  {"Column3", "*H8/f7,H9/f8"}};
    tolerance::LayoutShape shape;
    ASSERT_EQ(tolerance::ReadLayoutShape(src, "Type4", &shape), tolerance::LayoutStatus::Ok);
    std::string cells;
    tolerance::ForEachLayoutCell(src, "Type4", shape, [&](const LayoutCell& c) {
        cells += std::string(c.text) + "@" + std::to_string(c.row) + "," + std::to_string(c.col) + " ";
    });
    // Column1 becomes col 0. With Begin at 5, H7/g6 lands in row 6 - 5 = 1 and H8/f7 in row 7 - 5
    // = 2.
    EXPECT_EQ(cells, "H7/g6@1,0 H8/f7@2,2 H9/f8@3,2 ");
    // The shape keys are read once, before any column. The absent Column2 is asked for as well and
    // does not end the loop, so Column3 keeps col 2.
    EXPECT_EQ(src.keysRead,
              (std::vector<std::string>{"Enable", "Rows", "Columns", "Begin", "Column1", "Column2", "Column3"}));
}

// The generated layout: the sections the dialog loads, and where a few
// published zones and fits land.
TEST(LayoutSection, GeneratedLayoutFile) {
    toltest::IniTextSource ini(toltest::ReadFile(toltest::DatPath("QzTolDim.ini")));
    // The row stays -1 both when the code is not in the table and when the section has no usable
    // table.
    struct Found {
        int row = -1, col = -1;
        DWORD color = 1;
    };
    // Counts the section's cells and returns the last one whose text equals code. cellCount is
    // left untouched when the shape cannot be read.
    auto find = [&](int type, double size, const char* code, int* cellCount) {
        Found f;
        tolerance::LayoutShape shape;
        CString section = tolerance::LayoutSectionName(type, size);
        if (tolerance::ReadLayoutShape(ini, section, &shape) != tolerance::LayoutStatus::Ok) return f;
        *cellCount = 0;
        tolerance::ForEachLayoutCell(ini, section, shape, [&](const LayoutCell& c) {
            // Checked for each cell of every section visited, not just for the one searched for.
            EXPECT_LT(c.row, shape.rows);
            EXPECT_LT(c.col, shape.cols);
            ++*cellCount;
            if (std::strcmp(c.text, code) == 0) f = Found{c.row, c.col, c.color};
        });
        return f;
    };
    int cells = 0;
    Found h7 = find(1, 50, "H7", &cells);
    EXPECT_EQ(h7.row, 6);
    EXPECT_EQ(h7.color, kRed);
    EXPECT_GT(cells, 150);
    Found g6 = find(0, 500, "g6", &cells);
    EXPECT_EQ(g6.row, 5);
    EXPECT_EQ(g6.col, 9);
    EXPECT_EQ(g6.color, kRed);
    Found fit = find(3, 30, "H7/g6", &cells);
    EXPECT_EQ(fit.row, 1);
    EXPECT_EQ(fit.col, 6);
    EXPECT_EQ(fit.color, kRed);
    // A size just above 500 selects another section, where h6 has the common colour; the size 500
    // itself still belongs to the one before.
    Found upper = find(0, 500.5, "h6", &cells);
    EXPECT_EQ(upper.row, 5);
    EXPECT_EQ(upper.color, kBlue);
    // Since h6 was found in this same section, -1 here means that a11 is not listed, not that the
    // table is missing.
    EXPECT_EQ(find(0, 500.5, "a11", &cells).row, -1);

    tolerance::LayoutShape shape;
    EXPECT_EQ(tolerance::ReadLayoutShape(ini, tolerance::LayoutSectionName(3, 600), &shape),
              tolerance::LayoutStatus::NoTable);
    // Empty text stands in for a file that cannot be read: Enable comes back empty, which means no
    // table rather than a damaged one.
    toltest::IniTextSource missing("");
    EXPECT_EQ(tolerance::ReadLayoutShape(missing, "Type1", &shape), tolerance::LayoutStatus::NoTable);
}

}  // namespace

// Keys answered from one read of the whole section, and the ones left to a
// key-by-key read because it might give another text.
TEST(LayoutSection, WholeSectionRead) {
    // Entries are separated by NULs as in a Windows profile section read. The empty entry puts two
    // NULs in a row, which ends the section, so Column9 behind it must not be found although it
    // lies within the given size.
    std::string data;
    for (const std::string& entry : std::vector<std::string>{"Enable=1", "rows=18", "Columns=", "Begin", "Column1=h5-h8,#H7", "Column2= h6",
                              "Column3=\"h7\"", "Column4=a", "column4=b", " Column5=c",
                              "Column6=" + std::string(249, 'x'), "Column7=" + std::string(250, 'y'), "Column8=c8",
                              "", "Column9=after the end"})
        data += entry + '\0';
    const struct {
        const char* section;
        const char* key;
        const char* value;  // nullptr: asked from the fallback
    } cases[] = {
        {"Type1", "Enable", "1"},    {"TYPE1", "Rows", "18"},       {"Type1", "Columns", ""},
        {"Type1", "Begin", nullptr}, {"Type1", "Column1", "h5-h8,#H7"}, {"Type1", "Column2", nullptr},
        {"Type1", "Column3", nullptr}, {"Type1", "Column4", nullptr}, {"Type1", "Column5", nullptr},
        {"Type1", "Column7", nullptr}, {"Type1", "Column8", "c8"},     {"Type1", "Column9", nullptr},
        {"Type1", "Column", nullptr}, {"Type1", "Column10", nullptr}, {"Type2", "Enable", nullptr},
    };
    // The source answers by itself only when the entry is unambiguous, ignoring case in section
    // and key names. An entry without "=", a value that starts with a blank or a quote, a key
    // given twice, a blank before the key or a value of 250 characters goes to the fallback, as do
    // unknown keys and other sections. The fallback's fixed text and its count of reads show who
    // answered.
    for (const auto& c : cases) {
        MapSource fallback;
        fallback.values = {{c.key, "from the key read"}};
        tolerance::SectionLayoutSource source("Type1", data.data(), static_cast<int>(data.size()), fallback);
        std::string value = static_cast<const char*>(source.Value(c.section, c.key));
        EXPECT_EQ(value, c.value ? c.value : "from the key read") << c.section << " " << c.key;
        EXPECT_EQ(fallback.keysRead.size(), c.value ? 0u : 1u) << c.key;
    }
    MapSource fallback;
    tolerance::SectionLayoutSource source("Type1", data.data(), static_cast<int>(data.size()), fallback);
    // 249 characters is the longest value tested that is still answered from the block; Column7,
    // one longer, is left to the key read.
    EXPECT_EQ(std::string(static_cast<const char*>(source.Value("Type1", "Column6"))), std::string(249, 'x'));
    tolerance::SectionLayoutSource empty("Type1", "", 0, fallback);
    EXPECT_EQ(std::string(static_cast<const char*>(empty.Value("Type1", "Enable"))), "");
    // Only Enable was passed on: Column6 above came from the block, although both sources share
    // this fallback.
    EXPECT_EQ(fallback.keysRead, std::vector<std::string>{"Enable"});
}

namespace {

// Leaves the bytes of a finished call on the stack, where the next call's
// buffers will be.
__attribute__((noinline)) void DirtyStack() {
    // volatile keeps the compiler from dropping writes to an array that is never read, and
    // noinline gives the function a stack frame of its own that is released on return.
    volatile char junk[8192];
    for (size_t i = 0; i < sizeof junk; ++i) junk[i] = 'X';
}

}  // namespace

// A value longer than the key read's buffer is cut after its last whole
// character; the service leaves the byte between that character and the NUL
// as it was, and that byte is no part of the value.
TEST(LayoutSection, KeyReadOfAValueCutInsideACharacter) {
    // 130 characters of two bytes each make 260 bytes, more than the key read's buffer holds.
    std::string value;
    for (int i = 0; i < 130; ++i) value += "粗";
    kvsupport::ProfileText file("[Type1]\r\nColumn1=" + value + "\r\n");
    tolerance::ProfileLayoutSource keys([&file](const char* section, const char* key, char* buffer, DWORD size) {
        return static_cast<DWORD>(file.String(section, key, buffer, size));
    });
    // Has to come right before the read: a stale byte taken for part of the value would then show
    // up as a trailing X instead of passing unnoticed as a chance zero.
    DirtyStack();
    // 248 bytes are 124 whole characters; a 249th byte would be half of the next one.
    EXPECT_EQ(value.substr(0, 248), static_cast<const char*>(keys.Value("Type1", "Column1")));
}

// The section read's text, and nothing when the section did not fit.
TEST(LayoutSection, SectionTextOfOneRead) {
    // Type2 holds a value of 40000 characters so that its section does not fit the read, and Type3
    // is not in the text at all. Both come back empty, so a caller cannot tell them apart.
    kvsupport::ProfileText file("[Type1]\r\nEnable=1\r\nRows=18\r\n[Type2]\r\nColumn1=" + std::string(40000, 'h') +
                                "\r\n");
    kelvora::ProfileSectionRead read = [&file](const char* section, char* buffer, DWORD size) {
        return static_cast<DWORD>(file.Section(section, buffer, size));
    };
    std::vector<char> text = tolerance::ReadLayoutSectionText(read, "Type1");
    // The length is given because the text contains NULs: 8 + 1 + 7 + 1 = 17. Each entry keeps its
    // own NUL, but the extra one that closes the section is not part of the result.
    EXPECT_EQ(std::string("Enable=1\0Rows=18\0", 17), std::string(text.begin(), text.end()));
    EXPECT_TRUE(tolerance::ReadLayoutSectionText(read, "Type2").empty());
    EXPECT_TRUE(tolerance::ReadLayoutSectionText(read, "Type3").empty());
}
