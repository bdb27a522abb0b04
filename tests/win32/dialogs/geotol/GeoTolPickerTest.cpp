// The value picker of the geometric tolerance dialog, opened with "..." and
// driven with real input: the table of each characteristic, picking a row,
// hiding, reuse and placement, the tables of the product-data host and
// missing tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "GeoTolTestSupport.h"

using geotest::GeoTolTest;
using kvtest::UiDriver;

namespace {

std::string Row(const char* size, const char* value) {
    char row[64];
    snprintf(row, sizeof row, "%-10s\t%-10s", size, value);
    return row;
}

std::vector<std::string> GradesFrom(int first) {
    std::vector<std::string> grades;
    for (int g = first; g <= 12; ++g) grades.push_back(std::to_string(g));
    return grades;
}

// What a picker shows right after "...".
struct Shown {
    HWND picker = nullptr;
    std::vector<std::string> grades, rows;
    std::string grade;
    RECT place = {}, target = {};
};

Shown BrowseAndRead(UiDriver& ui, HWND dlg) {
    Shown s;
    s.picker = geotest::Browse(ui, dlg);
    if (!s.picker) return s;
    s.grades = geotest::Grades(s.picker);
    s.rows = geotest::Rows(s.picker);
    s.grade = geotest::SelectedGrade(s.picker);
    s.place = geotest::ScreenRect(s.picker);
    s.target = geotest::ScreenRect(UiDriver::Item(dlg, IDC_SHAPE_VALUE));
    return s;
}

// Closes the picker with Esc and waits until it is hidden.
void Dismiss(UiDriver& ui, HWND picker) {
    ui.Key(VK_ESCAPE);
    EXPECT_TRUE(ui.WaitGone(picker, 2000));
}

const char kLunetTable[] =
    "5  ≤10        0.000123456\r\n"
    "5  >10~16     1234567890\r\n"
    "5  >6300~10000 0.06\r\n"
    "4  x 9\r\n"
    "5  y\r\n";

}  // namespace

TEST_F(GeoTolTest, EveryCharacteristicOpensTheTableOfItsKindInOneReusedPicker) {
    // First rows of the initial grade in the generated tables B.1-B.4.
    struct Table {
        int firstGrade;
        size_t rows;
        std::string firstRow;
    };
    const Table tables[5] = {{}, {1, 16, Row("≤10", "0.002")}, {0, 13, Row("≤3", "0.0008")},
                             {1, 16, Row("≤10", "0.005")}, {1, 17, Row("≤1", "0.0025")}};
    struct {
        int symbol, table;
    } cases[] = {{1, 1}, {3, 1}, {5, 2}, {2, 2}, {7, 3}, {10, 3}, {13, 3}, {11, 4}, {12, 4}, {14, 4}, {9, 4}};
    std::vector<Shown> shown;
    HWND owner = nullptr, dialog = nullptr;
    std::string code = kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
        HWND dlg = dialog = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        for (auto& c : cases) {
            geotest::PickCharacteristic(ui, dlg, c.symbol);
            shown.push_back(BrowseAndRead(ui, dlg));
            ASSERT_TRUE(shown.back().picker) << c.symbol;
            owner = ::GetWindow(shown.back().picker, GW_OWNER);
            Dismiss(ui, shown.back().picker);
        }
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    ASSERT_EQ(sizeof cases / sizeof cases[0], shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const Table& t = tables[cases[i].table];
        SCOPED_TRACE(cases[i].symbol);
        EXPECT_EQ(shown[0].picker, shown[i].picker) << "a second picker window";
        EXPECT_EQ(GradesFrom(t.firstGrade), shown[i].grades);
        EXPECT_EQ(t.firstGrade ? "5" : "4", shown[i].grade);
        ASSERT_EQ(t.rows, shown[i].rows.size());
        EXPECT_EQ(kvtest::Utf8(t.firstRow), kvtest::Utf8(shown[i].rows[0]));
    }
    EXPECT_EQ(dialog, owner);
    EXPECT_FALSE(::IsWindow(shown[0].picker)) << "the picker outlived its dialog";
    EXPECT_EQ("{SL3*}", code) << "the code follows the palette position";
}

TEST_F(GeoTolTest, RowClickWritesItsValueAndOtherWaysOutChangeNothing) {
    bool dialogOpen = false;
    std::string afterPick, afterOutside, afterEscape;
    std::string code = kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        HWND edit = UiDriver::Item(dlg, IDC_SHAPE_VALUE);
        geotest::PickCharacteristic(ui, dlg, 3);
        HWND picker = geotest::Browse(ui, dlg);
        ASSERT_TRUE(picker);
        geotest::ClickRow(ui, picker, 2);
        EXPECT_TRUE(ui.WaitGone(picker, 2000));
        afterPick = UiDriver::Text(edit);

        ASSERT_EQ(picker, geotest::Browse(ui, dlg));
        ui.Click(UiDriver::Item(dlg, IDC_SHAPE_DATUM2));  // loses activation to the dialog
        EXPECT_TRUE(ui.WaitGone(picker, 2000));
        afterOutside = UiDriver::Text(edit);

        ASSERT_EQ(picker, geotest::Browse(ui, dlg));
        Dismiss(ui, picker);
        afterEscape = UiDriver::Text(edit);
        dialogOpen = ::IsWindowVisible(dlg) != FALSE;
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("0.003", afterPick);
    EXPECT_EQ("0.003", afterOutside);
    EXPECT_EQ("0.003", afterEscape);
    EXPECT_TRUE(dialogOpen);
    EXPECT_EQ("{SF3*#**0.003*}", code);
}

TEST_F(GeoTolTest, ChosenGradeShowsItsRows) {
    std::vector<std::string> rows;
    std::string code = kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        geotest::PickCharacteristic(ui, dlg, 2);  // cylindricity: grades from 0
        HWND picker = geotest::Browse(ui, dlg);
        ASSERT_TRUE(picker);
        geotest::ChooseGrade(ui, picker, 12);
        EXPECT_EQ("12", geotest::SelectedGrade(picker));
        rows = geotest::Rows(picker);
        geotest::ClickRow(ui, picker, 0);
        EXPECT_TRUE(ui.WaitGone(picker, 2000));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    ASSERT_EQ(13u, rows.size());
    EXPECT_EQ(kvtest::Utf8(Row("≤3", "0.025")), kvtest::Utf8(rows[0]));
    EXPECT_EQ("{SF2*#**0.025*}", code);
}

TEST_F(GeoTolTest, PickerOpensBesideTheEditWhereverTheDialogIs) {
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    std::vector<Shown> shown;
    kvtest::RunDialog(geotest::CallDefault, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        // Near the left edge (no room at the left), then well inside, then low enough that
        // the picker would reach below the screen (the dialog itself stays on it).
        const POINT places[] = {{0, 100}, {600, 100}, {600, screenHeight - 200}, {0, screenHeight - 200}};
        int symbols[] = {1, 5, 7, 11};
        for (int i = 0; i < 4; ++i) {
            ::SetWindowPos(dlg, nullptr, places[i].x, places[i].y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            geotest::PickCharacteristic(ui, dlg, symbols[i]);
            shown.push_back(BrowseAndRead(ui, dlg));
            ASSERT_TRUE(shown.back().picker) << i;
            Dismiss(ui, shown.back().picker);
        }
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    ASSERT_EQ(4u, shown.size());
    const bool leftOf[] = {false, true, true, false}, bottoms[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        const Shown& s = shown[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[0].picker, s.picker);
        if (leftOf[i])
            EXPECT_EQ(s.target.left, s.place.right);
        else
            EXPECT_EQ(s.target.right, s.place.left);
        if (bottoms[i])
            EXPECT_EQ(s.target.bottom, s.place.bottom);
        else
            EXPECT_EQ(s.target.top, s.place.top);
        EXPECT_EQ(shown[0].place.right - shown[0].place.left, s.place.right - s.place.left);
    }
    EXPECT_EQ(GradesFrom(0), shown[1].grades) << "new grades on the second opening";
    EXPECT_EQ(13u, shown[1].rows.size()) << "new rows on the second opening";
}

TEST_F(GeoTolTest, ProductDataHostReadsItsOwnTablesAndTheWholeValueIsWritten) {
    WriteLunetTable("Shapos1.dat", kLunetTable);
    std::vector<std::string> rows;
    std::string code = kvtest::RunDialog(geotest::CallLunet, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        geotest::PickCharacteristic(ui, dlg, 1);
        HWND picker = geotest::Browse(ui, dlg);
        ASSERT_TRUE(picker);
        rows = geotest::Rows(picker);
        geotest::ClickRow(ui, picker, 0);
        EXPECT_TRUE(ui.WaitGone(picker, 2000));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ((std::vector<std::string>{Row("≤10", "0.000123456"), Row(">10~16", "1234567890"),
                                        Row(">6300~10000", "0.06")}),
              rows);
    EXPECT_EQ("{SF1*#**0.000123456*}", code) << "all eleven characters of the value";
}

TEST_F(GeoTolTest, MissingTableIsReportedWithItsPathAndTheEarlierRowsStay) {
    WriteLunetTable("Shapos1.dat", kLunetTable);
    const std::string message = "打不开数据文件：" + LunetDatPath("Shapos2.dat") + "...";
    bool firstMessage = false, secondMessage = false;
    Shown first, second;
    std::string code = kvtest::RunDialog(geotest::CallLunet, [&](UiDriver& ui) {
        HWND dlg = geotest::WaitForShapeDialog(ui);
        ASSERT_TRUE(dlg);
        geotest::PickCharacteristic(ui, dlg, 5);  // roundness: Shapos2.dat, not there
        ui.Click(UiDriver::Item(dlg, IDC_SHAPE_BROWSE));
        HWND box = ui.WaitForDialog("工程标注");
        ASSERT_TRUE(box);
        firstMessage = UiDriver::HasChildText(box, message);
        ui.Key(VK_RETURN);
        ASSERT_TRUE(ui.WaitGone(box));
        first.picker = geotest::WaitForPicker(ui);
        ASSERT_TRUE(first.picker) << "the picker shows after the message";
        first.rows = geotest::Rows(first.picker);
        first.grades = geotest::Grades(first.picker);
        Dismiss(ui, first.picker);

        geotest::PickCharacteristic(ui, dlg, 1);
        HWND picker = geotest::Browse(ui, dlg);
        ASSERT_EQ(first.picker, picker);
        geotest::ClickRow(ui, picker, 1);
        EXPECT_TRUE(ui.WaitGone(picker, 2000));
        kvtest::Retype(ui, UiDriver::Item(dlg, IDC_SHAPE_VALUE), "x");

        geotest::PickCharacteristic(ui, dlg, 2);  // cylindricity: Shapos2.dat again
        ui.Click(UiDriver::Item(dlg, IDC_SHAPE_BROWSE));
        box = ui.WaitForDialog("工程标注");
        ASSERT_TRUE(box);
        secondMessage = UiDriver::HasChildText(box, message);
        ui.Key(VK_RETURN);
        ASSERT_TRUE(ui.WaitGone(box));
        second.picker = geotest::WaitForPicker(ui);
        ASSERT_TRUE(second.picker);
        second.rows = geotest::Rows(second.picker);
        second.grades = geotest::Grades(second.picker);
        geotest::ClickRow(ui, second.picker, 1);  // the row picked before: a pick again
        EXPECT_TRUE(ui.WaitGone(second.picker, 2000));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_TRUE(firstMessage) << kvtest::Utf8(message);
    EXPECT_TRUE(secondMessage);
    EXPECT_TRUE(first.rows.empty());
    EXPECT_EQ(GradesFrom(0), first.grades);
    EXPECT_EQ(3u, second.rows.size()) << "the rows of Shapos1.dat stay";
    EXPECT_EQ(GradesFrom(0), second.grades);
    EXPECT_EQ("{SF2*#**1234567890*}", code);
}
