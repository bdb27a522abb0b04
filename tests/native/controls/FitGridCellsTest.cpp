// Texts, colours and selection of the fit grid, and the fraction split.
#include <gtest/gtest.h>

#include <climits>
#include "controls/FitGridCells.h"

using namespace kelvora;

namespace {

// 3 x 4 cells: text "rc" (row and column digits) and colour 10 * r + c + 1.
FitGridCells Filled() {
    FitGridCells cells;
    cells.SetSize(3, 4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            char text[3] = {static_cast<char>('0' + r), static_cast<char>('0' + c), 0};
            cells.Set(r, c, text, static_cast<DWORD>(10 * r + c + 1));
        }
    return cells;
}

}  // namespace

TEST(FitGridCellsTest, FreshGridIsOneEmptySelectedCell) {
    FitGridCells cells;
    EXPECT_EQ(1, cells.Rows());
    EXPECT_EQ(1, cells.Cols());
    EXPECT_STREQ("", cells.SelectedText());
    EXPECT_EQ(0u, cells.Color(0, 0));
}

TEST(FitGridCellsTest, SetSizeEmptiesTextsAndKeepsSurvivingColours) {
    FitGridCells cells = Filled();
    ASSERT_TRUE(cells.SetSize(2, 5));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_STREQ("", cells.Text(r, c)) << r << "," << c;
    // Entries keep their place in the row-by-row arrays, not their cell.
    EXPECT_EQ(1u, cells.Color(0, 0));
    EXPECT_EQ(12u, cells.Color(1, 0));  // entry 5: the old cell (1, 1)
    EXPECT_EQ(22u, cells.Color(1, 4));  // entry 9: the old cell (2, 1)
    ASSERT_TRUE(cells.SetSize(3, 5));   // grown again: the discarded entries come back as 0
    EXPECT_EQ(0u, cells.Color(2, 0));
    EXPECT_EQ(0u, cells.Color(2, 4));
}

TEST(FitGridCellsTest, SetSizeResetsOnlyTheDimensionThatShrankBelowTheSelection) {
    struct Case {
        int selRow, selCol, rows, cols;
        int expRow, expCol;
    } cases[] = {
        {2, 3, 3, 4, 2, 3},  // same size
        {2, 3, 2, 5, 0, 3},  // rows shrank below the selection
        {2, 3, 4, 3, 2, 0},  // columns shrank
        {2, 3, 1, 1, 0, 0},
        {1, 1, 2, 2, 1, 1},  // still inside
    };
    for (const Case& c : cases) {
        FitGridCells cells = Filled();
        ASSERT_TRUE(cells.Select(c.selRow, c.selCol));
        ASSERT_TRUE(cells.SetSize(c.rows, c.cols));
        EXPECT_EQ(c.expRow, cells.SelRow()) << c.rows << "x" << c.cols;
        EXPECT_EQ(c.expCol, cells.SelCol()) << c.rows << "x" << c.cols;
    }
}

TEST(FitGridCellsTest, InvalidSizesChangeNothing) {
    const int sizes[][2] = {{0, 4}, {4, 0}, {-1, 3}, {3, -1}, {257, 256}, {65537, 1}, {INT_MAX, 2}, {2, INT_MAX}};
    for (const auto& s : sizes) {
        FitGridCells cells = Filled();
        EXPECT_FALSE(cells.SetSize(s[0], s[1])) << s[0] << "x" << s[1];
        EXPECT_EQ(3, cells.Rows());
        EXPECT_EQ(4, cells.Cols());
        EXPECT_STREQ("23", cells.Text(2, 3));
    }
    FitGridCells largest;
    EXPECT_TRUE(largest.SetSize(256, 256));
    EXPECT_STREQ("", largest.Text(255, 255));
}

TEST(FitGridCellsTest, SetAndSelectOutsideTheGridAreRefused) {
    const int outside[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 4}};
    for (const auto& p : outside) {
        FitGridCells cells = Filled();
        cells.Select(1, 2);
        EXPECT_FALSE(cells.Set(p[0], p[1], "x", 5)) << p[0] << "," << p[1];
        EXPECT_FALSE(cells.Select(p[0], p[1])) << p[0] << "," << p[1];
        EXPECT_EQ(1, cells.SelRow());
        EXPECT_EQ(2, cells.SelCol());
        EXPECT_STREQ("12", cells.SelectedText());
    }
}

TEST(FitGridCellsTest, FindTakesTheFirstCellRowByRow) {
    FitGridCells cells;
    cells.SetSize(3, 3);
    cells.Set(1, 0, "H7", 1);
    cells.Set(0, 2, "H7", 2);
    cells.Set(2, 1, "H7/g6", 3);
    struct Case {
        const char* text;
        bool found;
        int row, col;
    } cases[] = {
        {"H7", true, 0, 2},
        {"H7/g6", true, 2, 1},
        {"h7", false, -5, -5},  // case counts
        {"H7/", false, -5, -5},
        {"", true, 0, 0},       // the first empty cell
    };
    for (const Case& c : cases) {
        int row = -5, col = -5;
        EXPECT_EQ(c.found, cells.Find(c.text, &row, &col)) << c.text;
        EXPECT_EQ(c.row, row) << c.text;
        EXPECT_EQ(c.col, col) << c.text;
    }
}

TEST(FitGridCellsTest, SplitAtTheFirstSeparator) {
    struct Case {
        const char* text;
        const char* separator;
        bool fraction;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"H7/g6", "/", true, "H7", "g6"},
        {"/g6", "/", true, "", "g6"},
        {"H7/", "/", true, "H7", ""},
        {"a/b/c", "/", true, "a", "b/c"},
        {"H7", "/", false, "H7", ""},
        {"", "/", false, "", ""},
        {"H7/g6", "", false, "H7/g6", ""},
        {"H7--g6", "--", true, "H7", "g6"},
    };
    for (const Case& c : cases) {
        FitCellText t = SplitFitCellText(c.text, c.separator);
        EXPECT_EQ(c.fraction, t.fraction) << c.text;
        EXPECT_STREQ(c.upper, t.upper) << c.text;
        EXPECT_STREQ(c.lower, t.lower) << c.text;
    }
}
