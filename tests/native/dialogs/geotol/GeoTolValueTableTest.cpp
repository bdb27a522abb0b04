#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "dialogs/geotol/GeoTolValueTable.h"

using geotol::PickerRect;
using namespace std::string_literals;

namespace {

std::vector<std::string> Rows(const std::string& text, const char* grade) {
    CStringArray rows;
    geotol::ReadValueRows(text.data(), text.size(), grade, rows);
    std::vector<std::string> out;
    for (int i = 0; i < rows.GetSize(); ++i) out.push_back(static_cast<LPCSTR>(rows[i]));
    return out;
}

std::string Row(const char* size, const char* value) {
    return static_cast<LPCSTR>(geotol::FormatValueRow(size, value));
}

}  // namespace

TEST(GeoTolValueTableTest, RecordsOfTheGradeInFileOrder) {
    const std::string table =
        "1  ≤10        0.0002\r\n"
        "5  ≤10 0.002\r\n"
        "5\t>10~16\n0.0025   5 >16~25 0.003\r\n"
        "50 >25~40 0.1\r\n"
        "05 >25~40 0.2\r\n";
    struct {
        const char* grade;
        std::vector<std::string> rows;
    } cases[] = {
        {"5", {Row("≤10", "0.002"), Row(">10~16", "0.0025"), Row(">16~25", "0.003")}},
        {"1", {Row("≤10", "0.0002")}},
        {"50", {Row(">25~40", "0.1")}},
        {"05", {Row(">25~40", "0.2")}},
        {"12", {}},
        {"", {}},
    };
    for (auto& c : cases) EXPECT_EQ(c.rows, Rows(table, c.grade)) << c.grade;
}

TEST(GeoTolValueTableTest, CutAndOverlongRecordsAreLeftOut) {
    struct {
        const char* what;
        std::string text;
        std::vector<std::string> rows;
    } cases[] = {
        {"empty file", "", {}},
        {"blanks only", " \r\n\t\n", {}},
        {"one token left", "5 a 1\n5", {Row("a", "1")}},
        {"two tokens left", "5 a 1\n5 b", {Row("a", "1")}},
        {"no line end", "5 a 1", {Row("a", "1")}},
        {"eleven bytes each", "5 >6300~10000 0.000123456", {Row(">6300~10000", "0.000123456")}},
        {"twelve-byte value skipped, next record kept", "5 a 0.0001234567 5 b 2", {Row("b", "2")}},
        {"twelve-byte size skipped", "5 >6300~100000 1 5 b 2", {Row("b", "2")}},
        {"twelve-byte grade never matches", "555555555555 a 1 5 b 2", {Row("b", "2")}},
        {"NUL inside a size skips its record", "5 a\0x 1 5 b 2"s, {Row("b", "2")}},
        {"NUL inside a value", "5 a 1\0 5 b 2"s, {Row("b", "2")}},
        {"NUL inside a grade", "5\0 a 1 5 b 2"s, {Row("b", "2")}},
        {"NUL alone is a token", "5 a \0 5 b 2"s, {Row("b", "2")}},
    };
    for (auto& c : cases) EXPECT_EQ(c.rows, Rows(c.text, "5")) << c.what;
}

TEST(GeoTolValueTableTest, NulByteLeavesTheLaterRecordsInPlace) {
    const std::string table = "5 Q\0" "1 0.031\r\n5 Q2 0.032\r\n5 Q3 0.033\r\n"s;
    EXPECT_EQ((std::vector<std::string>{Row("Q2", "0.032"), Row("Q3", "0.033")}), Rows(table, "5"));
}

TEST(GeoTolValueTableTest, RowTextAndTheValueTakenFromIt) {
    EXPECT_EQ("≤10      \t0.002     ", Row("≤10", "0.002"));  // padded by bytes: "≤" takes two
    EXPECT_EQ(">6300~10000\t0.06      ", Row(">6300~10000", "0.06"));
    EXPECT_EQ("a         \t0.00012345678", Row("a", "0.00012345678"));
    struct {
        const char* size;
        const char* value;
    } cases[] = {{"≤10", "0.002"},       {">6300~10000", "0.06"}, {"a", "0.000123456"},
                 {"a", "1234567890"},   {"a", "4"},
                 {"123456789\xb6", "0.1"},  // a lone lead byte right before the tab
                 {"a", "0.0\xb6"}};      // and before the padding
    for (auto& c : cases) EXPECT_STREQ(c.value, geotol::ValueOfRow(geotol::FormatValueRow(c.size, c.value))) << c.value;
    EXPECT_STREQ("", geotol::ValueOfRow("no tab"));
}

TEST(GeoTolValueTableTest, PickerGoesBesideTheTarget) {
    const PickerRect target{300, 200, 360, 222};
    const PickerRect picker{10, 20, 160, 220};  // 150 x 200
    struct {
        const char* what;
        PickerRect target;
        int screenHeight;
        PickerRect place;
    } cases[] = {
        {"left of the target, tops aligned", target, 1024, {150, 200, 300, 400}},
        {"exactly fits at the left screen edge", {150, 200, 210, 222}, 1024, {0, 200, 150, 400}},
        {"right of the target when left would be negative", {149, 200, 209, 222}, 1024, {209, 200, 359, 400}},
        {"bottoms aligned when the screen ends above", {300, 825, 360, 847}, 1024, {150, 647, 300, 847}},
        {"tops aligned when it just fits", {300, 824, 360, 846}, 1024, {150, 824, 300, 1024}},
        {"both: right side, bottoms aligned", {20, 900, 80, 922}, 1024, {80, 722, 230, 922}},
    };
    for (auto& c : cases) {
        PickerRect p = geotol::PlacePicker(c.target, picker, c.screenHeight);
        EXPECT_EQ(c.place.left, p.left) << c.what;
        EXPECT_EQ(c.place.top, p.top) << c.what;
        EXPECT_EQ(c.place.right, p.right) << c.what;
        EXPECT_EQ(c.place.bottom, p.bottom) << c.what;
    }
}
