// What the tolerance dialog hands back: the code of mode 0 and the label text
// of mode 1 for every style, the checks on OK, the size check of mode 1, the
// style pictures and the ways to leave without a result.
#include <gtest/gtest.h>

#include "ToleranceTestSupport.h"

using namespace toltest;

namespace {

// Every test gets a fresh fixture, so the pointer file is set before any opener runs. Without it
// the dialog would have no known data set, and the looked-up deviations below would not hold.
class ToleranceOutputTest : public testing::Test {
protected:
    void SetUp() override { m_install.Point("\\ormisk.txt", DataSetDir()); }
    Installation m_install;
};

// What a user does before OK; deviations typed by hand come after the code,
// since typing one empties the code.
struct Entry {
    // Zero-based position in the type list, passed on to ChooseType.
    int type;
    // Style picture 0 to 4, counted from IDC_TOLERANCE_STYLE_FIRST.
    int style;
    const char* code;   // typed, null: none
    const char* upper;  // typed, null: as looked up
    const char* lower;
};

// The order matters. The type comes before the style because a picture of the other group is
// refused with message E, and the size and type come before the code so that its lookup already
// has both. A null size means the host has passed one. kShaft is skipped because the dialog opens
// with it selected.
void Enter(UiDriver& ui, HWND dlg, const Entry& e, const char* size) {
    if (size) Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, size);
    Retype(ui, dlg, IDC_TOLERANCE_PREFIX, "Φ");
    if (e.type != kShaft) ChooseType(ui, dlg, e.type);
    ClickStyle(ui, dlg, e.style);
    if (e.code) Retype(ui, dlg, IDC_TOLERANCE_CODE, e.code);
    if (e.upper) Retype(ui, dlg, IDC_TOLERANCE_UPPER, e.upper);
    if (e.lower) Retype(ui, dlg, IDC_TOLERANCE_LOWER, e.lower);
}

}  // namespace

TEST_F(ToleranceOutputTest, ResultsOfBothModes) {
    struct Case {
        int mode;
        Entry entry;
        const char* result;
    } cases[] = {
        {0, {kHole, 0, "H7", nullptr, nullptr}, "{T0*30*H7*+0.021* 0}"},
        {0, {kShaft, 1, nullptr, "+0.05", "-0.02"}, "{T1*30**+0.05*-0.02}"},
        {0, {kHoleBasisFit, 3, "H7/g6", nullptr, nullptr}, "{T3*30*H7/g6*+0.041*+0.007}"},
        {1, {kHole, 0, "H7", nullptr, nullptr}, "Φ30H7"},
        {1, {kShaft, 1, nullptr, "+0.021", "0"}, "Φ30{UpDownLabel(\"+0.021\",\" 0\")}"},
        {1, {kShaft, 2, "h6", nullptr, nullptr}, "Φ30{UpDownLabelWidthBrace(\" 0\",\"-0.013\")}"},
        {1, {kHoleBasisFit, 3, "H7/g6", nullptr, nullptr}, "Φ30H7/g6"},
        {1, {kHoleBasisFit, 4, "H7/g6", nullptr, nullptr}, "Φ30{UpDownLabelWithLine(\"H7\",\"g6\")}"},
        {1, {kHoleBasisFit, 4, "H7", nullptr, nullptr}, "Φ30{UpDownLabelWithLine(\"\",\"\")}"},
    };
    for (const Case& c : cases) {
        std::string result = kvtest::RunDialog(
            [&] { return c.mode == 0 ? CallPlain() : CallWithBaseDim("30"); },
            [&](UiDriver& ui) {
                HWND dlg = WaitForTolerance(ui);
                ASSERT_TRUE(dlg);
                // Mode 1 already has its 30 from the call, so typing it again would hide a size
                // that was not taken over.
                Enter(ui, dlg, c.entry, c.mode == 0 ? "30" : nullptr);
                ui.Click(UiDriver::Item(dlg, IDOK));
            });
        EXPECT_EQ(kvtest::Utf8(c.result), kvtest::Utf8(result));
    }
}

TEST_F(ToleranceOutputTest, StyleZeroWritesNoDeviationsAsShown) {
    // Without a table entry the deviations stay "-----" and go into the code.
    std::string result = kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
        // Style 0 asks for a size and a code but not for numeric deviations, so OK accepts H22
        // here. Style 2 refuses the same code with message H.
        Retype(ui, dlg, IDC_TOLERANCE_CODE, "H22");
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{T0*30*H22*-----*-----}", result);
}

// The rows also fix the order of the checks: with everything empty the missing size is reported
// (F), not the missing code (G). Message H covers deviations that are not plain numbers, such as
// "12a", a decimal comma, or the "-----" left by a failed lookup.
TEST_F(ToleranceOutputTest, OkRefusesIncompleteFieldsAndStaysOpen) {
    struct Case {
        const char* what;
        const char* size;
        int style;
        const char* code;
        const char* upper;
        const char* message;
    } cases[] = {
        {"everything empty", "", 0, nullptr, nullptr, kMessageF},
        {"no size, with a code", "", 0, "H7", nullptr, kMessageF},
        {"no code in style 0", "30", 0, nullptr, nullptr, kMessageG},
        {"style 1: 12a", "30", 1, nullptr, "12a", kMessageH},
        {"style 1: 1,5", "30", 1, nullptr, "1,5", kMessageH},
        {"style 2: no deviation", "30", 2, "H22", nullptr, kMessageH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string before;
        bool kept = false;
        std::string result = kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
            HWND dlg = WaitForTolerance(ui);
            ASSERT_TRUE(dlg);
            // An empty size types nothing, so the field stays as the dialog opened it.
            if (*c.size) Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, c.size);
            ClickStyle(ui, dlg, c.style);
            if (c.code) Retype(ui, dlg, IDC_TOLERANCE_CODE, c.code);
            if (c.upper) Retype(ui, dlg, IDC_TOLERANCE_UPPER, c.upper);
            // Taken before OK, so that a refusal which rewrites or clears a deviation is noticed.
            // The bar keeps the two texts apart.
            before = Field(dlg, IDC_TOLERANCE_UPPER) + "|" + Field(dlg, IDC_TOLERANCE_LOWER);
            ui.Click(UiDriver::Item(dlg, IDOK));
            ExpectMessageOnce(ui, c.message);
            // By now the message is closed, so what counts is that the dialog itself is still
            // there with both deviations unchanged.
            kept = ::IsWindowVisible(dlg) &&
                   before == Field(dlg, IDC_TOLERANCE_UPPER) + "|" + Field(dlg, IDC_TOLERANCE_LOWER);
            ui.Click(UiDriver::Item(dlg, IDCANCEL));
        });
        EXPECT_TRUE(kept);
        // A refused OK must leave no half-built result behind for the later cancel to return.
        EXPECT_EQ("<null>", result) << "cancel after a refused OK";
    }
}

// A size that yields no positive number is reported once, but the dialog still opens and shows the
// text as given. Lookups then find nothing: "-5" with H7 leaves "-----", whereas "Φ30" is read as
// 30 and gives +0.021.
TEST_F(ToleranceOutputTest, SizeOfModeOneMustBePositive) {
    struct Case {
        const char* given;
        bool message;  // message D while the dialog opens
    } cases[] = {{"", true}, {"R", true}, {"-5", true}, {"Φ30", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kvtest::Utf8(c.given));
        std::string field, upper;
        kvtest::RunDialog([&] { return CallWithBaseDim(c.given); },
                          [&](UiDriver& ui) {
                              // The message appears while the dialog is still opening, so it has
                              // to be closed before waiting for the dialog.
                              if (c.message) ExpectMessageOnce(ui, kMessageD);
                              HWND dlg = WaitForTolerance(ui);
                              ASSERT_TRUE(dlg);
                              EXPECT_FALSE(MessageOpen());
                              field = Field(dlg, IDC_TOLERANCE_BASESIZE);
                              Retype(ui, dlg, IDC_TOLERANCE_CODE, "H7");
                              upper = Field(dlg, IDC_TOLERANCE_UPPER);
                              ui.Click(UiDriver::Item(dlg, IDCANCEL));
                          });
        EXPECT_EQ(kvtest::Utf8(c.given), kvtest::Utf8(field));
        EXPECT_EQ(c.message ? "-----" : "+0.021", upper) << "the size of 30 mm is taken only from Φ30";
    }

    // Deleting the only digit is refused: the field shows it again.
    std::string after;
    kvtest::RunDialog([] { return CallWithBaseDim("8"); },
                      [&](UiDriver& ui) {
                          HWND dlg = WaitForTolerance(ui);
                          ASSERT_TRUE(dlg);
                          ui.Click(UiDriver::Item(dlg, IDC_TOLERANCE_BASESIZE));
                          // The click may put the caret on either side of the digit. End moves it
                          // behind the 8, so that Backspace has something to delete.
                          ui.Key(VK_END);
                          ui.KeyDown(VK_BACK);
                          ui.KeyUp(VK_BACK);
                          ExpectMessageOnce(ui, kMessageD);
                          after = Field(dlg, IDC_TOLERANCE_BASESIZE);
                          ui.Click(UiDriver::Item(dlg, IDCANCEL));
                      });
    EXPECT_EQ("8", after);
}

TEST_F(ToleranceOutputTest, HostSizeAbove500OpensOnTheUpperBand) {
    std::string code, upper, lower;
    kvtest::RunDialog([] { return CallWithBaseDim("600"); },
                      [&](UiDriver& ui) {
                          HWND dlg = WaitForTolerance(ui);
                          ASSERT_TRUE(dlg);
                          ASSERT_TRUE(ClickCell(ui, dlg, "Type5", "m6"));
                          ui.Sync();
                          code = Field(dlg, IDC_TOLERANCE_CODE);
                          upper = Field(dlg, IDC_TOLERANCE_UPPER);
                          lower = Field(dlg, IDC_TOLERANCE_LOWER);
                          ui.Click(UiDriver::Item(dlg, IDCANCEL));
                      });
    EXPECT_EQ("m6", code);
    EXPECT_EQ("+0.07", upper);
    EXPECT_EQ("+0.026", lower);
}

// Single parts take styles 0 to 2 and fits take 3 and 4. A refused click leaves the frame where
// the type put it: around 0 for kHole and around 3 for kShaftBasisFit.
TEST_F(ToleranceOutputTest, StylePicturesOfTheOtherGroupAreRefused) {
    struct Case {
        int type;
        int clicked;
        bool refused;
        int framed;
    } cases[] = {
        {kShaft, 2, false, 2}, {kHole, 3, true, 0}, {kHole, 4, true, 0},
        {kHoleBasisFit, 4, false, 4}, {kShaftBasisFit, 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        int framed = -1, framedAfterRepaint = -1;
        kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
            HWND dlg = WaitForTolerance(ui);
            ASSERT_TRUE(dlg);
            if (c.type != kShaft) ChooseType(ui, dlg, c.type);
            ClickStyle(ui, dlg, c.clicked);
            if (c.refused) {
                // The message box is closed here, before the screen is read and the dialog is
                // clicked again.
                ExpectMessageOnce(ui, kMessageE);
            } else {
                EXPECT_FALSE(MessageOpen());
            }
            // Gives the one style whose border has more than 40 red pixels, -1 if there is none,
            // and 99 if there are several. As 99 matches no expected style, a leftover second
            // frame fails the test.
            auto onlyFramed = [&] {
                kvtest::Picture screen = OnScreen(dlg);
                int found = -1;
                for (int style = 0; style < 5; ++style)
                    if (FramePixels(dlg, screen, style) > 40) found = found == -1 ? style : 99;
                return found;
            };
            framed = onlyFramed();
            // Painted afresh, background first: the frame comes back around the same picture.
            ::RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            // RDW_UPDATENOW has the repaint done before RedrawWindow returns, so this reads the
            // new drawing and not the old one.
            framedAfterRepaint = onlyFramed();
            // Clicking beside all pictures changes nothing.
            ui.ClickAt(UiDriver::ClientToScreenPt(dlg, 3, 3));
            EXPECT_FALSE(MessageOpen());
            ui.Click(UiDriver::Item(dlg, IDCANCEL));
        });
        EXPECT_EQ(c.framed, framed);
        EXPECT_EQ(c.framed, framedAfterRepaint);
    }
}

// The fields are filled with a valid entry first, so a way out that wrongly behaved like OK would
// return text instead of null.
TEST_F(ToleranceOutputTest, CancelCloseBoxAndEscapeGiveNull) {
    kvtest::ExpectEveryCancelGivesNull(CallPlain, [](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        // A plain test instead of ASSERT_TRUE, which cannot be used in a lambda that returns a
        // value. A missing dialog is handed on as null.
        if (dlg) {
            Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
            Retype(ui, dlg, IDC_TOLERANCE_CODE, "H7");
        }
        return dlg;
    });
}
