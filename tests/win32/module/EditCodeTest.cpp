// Re-editing stored codes through the exports (with the dialogs' defaults and
// with the code's own values), with the dialogs driven by real input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/datum/DatumCode.h"
#include "dialogs/datum/DatumIds.h"
#include "dialogs/datum/DatumSymbols.h"
#include "dialogs/geotol/GeoTolCode.h"
#include "dialogs/geotol/GeoTolIds.h"
#include "dialogs/geotol/GeoTolSymbols.h"
#include "dialogs/rough/RoughCode.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/tolerance/ToleranceCode.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "dialogs/welding/WeldingIds.h"
#include "dialogs/welding/WeldingSymbols.h"
#include "tests/win32/dialogs/tolerance/ToleranceTestSupport.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

// A string object of the host's string class: header (references, length,
// allocation) before the text; the export gets the address of its pointer.
struct HostString {
    struct Data {
        LONG nRefs;
        int nDataLength;
        int nAllocLength;
        char text[64];
    } data;
    char* pointer;
    explicit HostString(const char* s) {
        memset(&data, 0x5A, sizeof data);  // bytes past the text must stay as they are too
        data.nRefs = 1;
        data.nDataLength = static_cast<int>(strlen(s));
        data.nAllocLength = data.nDataLength;
        memcpy(data.text, s, strlen(s) + 1);
        pointer = data.text;
    }
};

typedef char*(__stdcall* EditExport)(const void* hostString);

// Ordinal 5 opens the dialogs with their defaults, ordinal 48 with the code's values.
enum class Values { Defaults, FromCode };

char* Edit(const HostString& code, bool byOrdinal = false, Values values = Values::Defaults) {
    bool fromCode = values == Values::FromCode;
    EditExport edit = byOrdinal ? kvtest::ExportAs<EditExport>(static_cast<WORD>(fromCode ? 48 : 5))
                                : kvtest::ExportAs<EditExport>(fromCode ? "EditDimensionCodeWithValues"
                                                                        : "EditDimensionCode");
    return edit(&code.pointer);
}

// Runs the export on `code` while `script` drives the dialog; checks that
// the caller's string object is left byte for byte as it was.
std::string EditWith(const char* code, const std::function<void(UiDriver&)>& script, bool byOrdinal = false,
                     Values values = Values::Defaults) {
    HostString host(code);
    HostString::Data before = host.data;
    std::string result = kvtest::RunDialog([&] { return Edit(host, byOrdinal, values); }, script);
    EXPECT_EQ(0, memcmp(&before, &host.data, sizeof before)) << code;
    EXPECT_EQ(host.data.text, host.pointer) << code;
    return result;
}

// The script of a code that must come back without a dialog: nothing to do;
// a dialog left open is cancelled by the watchdog and fails the test.
void NoDialog(UiDriver&) {}

// Types a letter so that the new code differs from the default one, confirms.
void ConfirmDatumWithLetterC(UiDriver& ui, HWND dlg) {
    HWND combo = UiDriver::Item(dlg, IDC_BENCHMARK_LETTER);
    EXPECT_EQ("A", UiDriver::Text(combo));  // the default, whatever the stored letter
    kvtest::Retype(ui, combo, "C");
    ui.Click(UiDriver::Item(dlg, IDOK));
}

void ConfirmAtOnce(UiDriver& ui, HWND dlg) { ui.Click(UiDriver::Item(dlg, IDOK)); }

// The tolerance dialog opens with empty fields; a size and a zone make a code it accepts.
void ConfirmToleranceWith30H7(UiDriver& ui, HWND dlg) {
    EXPECT_EQ("", toltest::Field(dlg, IDC_TOLERANCE_BASESIZE));
    EXPECT_EQ("", toltest::Field(dlg, IDC_TOLERANCE_CODE));
    toltest::Paste(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
    toltest::Paste(ui, dlg, IDC_TOLERANCE_CODE, "H7");
    ui.Click(UiDriver::Item(dlg, IDOK));
}

// Each family: stored codes that pick its dialog (the second byte in either
// case), the dialog's caption, what the user does, and the code OK returns.
struct Family {
    std::vector<const char*> codes;
    const char* caption;
    void (*confirm)(UiDriver&, HWND);
    const char* result;
};
const Family kFamilies[] = {
    // Five bytes are enough, and the first byte is not looked at.
    {{"{B0*A*}", "{b3*B*S%%c10}", "{B0*}", "xB123"}, "基准标注", ConfirmDatumWithLetterC, "{B0*C*}"},
    {{"{R0*Rz6.3*}", "{r2*Ry12.5*}"}, "粗糙度", ConfirmAtOnce, "{R1*3.2*}"},
    {{"{SL2*#*P1*0.1**M1*#*A**#*B**}", "{sF3*#**0.05*}"}, "形位公差", ConfirmAtOnce, "{SF0*}"},
    {{"{T3*30*H7/g6*+0.041*+0.007}", "{t1*50**+0.05*-0.02}", "xT123"}, toltest::kCaption, ConfirmToleranceWith30H7,
     "{T0*30*H7*+0.021* 0}"},
};

}  // namespace

TEST(EditCodeTest, CodesShorterThanFiveBytesGiveNullWithoutADialog) {
    for (const char* code : {"", "{", "{B}", "{B0}", "{WH1", "中文"}) {
        EXPECT_EQ("<null>", EditWith(code, NoDialog)) << kvtest::Utf8(code);
    }
}

TEST(EditCodeTest, EachFamilyOpensItsDialogWithItsDefaultsAndReturnsTheNewCode) {
    // The tolerance dialog reads the installation's data set through the default pointer file.
    toltest::Installation installation;
    installation.Point("\\ormisk.txt", toltest::DataSetDir());
    bool byOrdinal = false;
    for (const Family& family : kFamilies) {
        for (const char* code : family.codes) {
            std::string result = EditWith(
                code,
                [&](UiDriver& ui) {
                    HWND dlg = ui.WaitForDialog(family.caption);
                    ASSERT_TRUE(dlg) << code;
                    family.confirm(ui, dlg);
                },
                byOrdinal);
            EXPECT_EQ(family.result, result) << code;
            byOrdinal = !byOrdinal;
        }
    }
}

TEST(EditCodeTest, CancelGivesNull) {
    toltest::Installation installation;
    installation.Point("\\ormisk.txt", toltest::DataSetDir());
    for (const Family& family : kFamilies) {
        std::string code = EditWith(family.codes[0], [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(family.caption);
            ASSERT_TRUE(dlg) << family.codes[0];
            ui.Click(UiDriver::Item(dlg, IDCANCEL));
        });
        EXPECT_EQ("<null>", code) << family.codes[0];
    }
    std::string code = EditWith("{B0*A*}", [](UiDriver& ui) {
        ASSERT_TRUE(ui.WaitForDialog("基准标注"));
        ui.Key(VK_ESCAPE);
    });
    EXPECT_EQ("<null>", code);
}

TEST(EditCodeTest, OtherFamiliesComeBackUnchangedInANewBlock) {
    for (const char* code : {"{WH12*}", "{WH1*}", "Φ30H7", "Φ30{UpDownLabelWithLine(\"H7\",\"g6\")}", "12345"}) {
        HostString host(code);
        HostString::Data before = host.data;
        char* block = nullptr;
        std::string result = kvtest::RunDialog(
            [&] {
                block = Edit(host);
                return block;
            },
            NoDialog);
        EXPECT_EQ(code, result) << kvtest::Utf8(code);
        EXPECT_NE(host.pointer, block) << kvtest::Utf8(code);
        EXPECT_EQ(0, memcmp(&before, &host.data, sizeof before)) << kvtest::Utf8(code);
    }
}

// ---------------------------------------------------------------- re-editing with the code's values

namespace {

// The code's cell of the shown layout section holds the grid's highlight colour.
bool CellHighlighted(HWND dlg, const char* section, const char* code) {
    POINT p;
    if (!toltest::CellOnScreen(dlg, section, code, &p)) return false;
    HWND grid = UiDriver::Item(dlg, IDC_TOLERANCE_GRID);
    ::ScreenToClient(grid, &p);
    kvtest::Picture pic = UiDriver::CaptureScreen(grid);
    int selected = 0;
    for (int y = p.y - 4; y <= p.y + 4; ++y)
        for (int x = p.x - 10; x <= p.x + 10; ++x)
            if (x >= 0 && y >= 0 && x < pic.width && y < pic.height) selected += pic.At(x, y) == RGB(0, 0, 155);
    return selected > 20;
}

// A code, the dialog it opens and what its controls show (control, text).
struct Shown {
    const char* code;
    std::vector<std::pair<int, std::string>> texts;
};
struct ReEditFamily {
    const char* caption;
    std::vector<Shown> codes;
};
// Codes as the dialogs write them, the readers' round-trip cases among them.
const ReEditFamily kReEdited[] = {
    {"基准标注",
     {{"{B0*A*}", {{IDC_BENCHMARK_LETTER, "A"}, {IDC_BENCHMARK_SIZE, ""}}},
      {"{B3*B*%%c10}", {{IDC_BENCHMARK_LETTER, "B"}, {IDC_BENCHMARK_SIZE, "10"}, {IDC_BENCHMARK_SIZE_LABEL, "尺寸φ:"}}},
      {"{B3*B*S%%c10}", {{IDC_BENCHMARK_SIZE, "10"}, {IDC_BENCHMARK_SIZE_LABEL, "尺寸Sφ:"}}},
      {"{B3*A*5x6}", {{IDC_BENCHMARK_SIZE, "5x6"}, {IDC_BENCHMARK_SIZE_LABEL, "尺寸axb:"}}},
      {"{B0*E2*}", {{IDC_BENCHMARK_LETTER, "E2"}}},
      {"{B1*A1*8}", {{IDC_BENCHMARK_LETTER, "A1"}, {IDC_BENCHMARK_SIZE, "8"}}},
      // Separators typed into the letter or the size, a GBK letter.
      {"{B3*C中*尺寸}}", {{IDC_BENCHMARK_LETTER, "C中"}, {IDC_BENCHMARK_SIZE, "尺寸}"}}},
      {"{B3*A*5*6}", {{IDC_BENCHMARK_LETTER, "A"}, {IDC_BENCHMARK_SIZE, "5*6"}}}}},
    {"焊接符号", {{"{WH1*}", {}}, {"{WH12*}", {}}, {"{WH39*}", {}}, {"{WH51*}", {}}, {"{WH0*}", {}}}},
    {"粗糙度",
     {{"{R1*3.2*}", {{IDC_ROUGH_PARAM1, "Ra"}, {IDC_ROUGH_VALUE1, "3.2"}, {IDC_ROUGH_VALUE2, "[无]"}}},
      {"{R0*Rz6.3*}", {{IDC_ROUGH_PARAM1, "Rz"}, {IDC_ROUGH_VALUE1, "6.3"}}},
      {"{R2*Ry12.5*Rz0.8}",
       {{IDC_ROUGH_PARAM1, "Ry"}, {IDC_ROUGH_VALUE1, "12.5"}, {IDC_ROUGH_PARAM2, "Rz"}, {IDC_ROUGH_VALUE2, "0.8"}}},
      {"{R1*Ry*}", {{IDC_ROUGH_PARAM1, "Ry"}, {IDC_ROUGH_VALUE1, ""}}},
      {"{R1**}", {{IDC_ROUGH_PARAM1, "Ra"}, {IDC_ROUGH_VALUE1, "无"}}},
      {"{R0* .5x*+3}", {{IDC_ROUGH_VALUE1, " .5x"}, {IDC_ROUGH_PARAM2, "Ra"}, {IDC_ROUGH_VALUE2, "+3"}}}}},
    {"形位公差",
     {{"{SF0*}", {{IDC_SHAPE_VALUE, ""}}},
      {"{SF3*#**0.05*}", {{IDC_SHAPE_VALUE, "0.05"}}},
      {"{SL2*#*P1*0.1**M1*#*A**#*B**}", {{IDC_SHAPE_VALUE, "0.1"}, {IDC_SHAPE_DATUM1, "A"}, {IDC_SHAPE_DATUM2, "B"}}},
      {"{SF6*#*P2*SR5*A3*M6*#*A*M2*#*B*M4*#*C*M5}",
       {{IDC_SHAPE_VALUE, "SR5"}, {IDC_SHAPE_DATUM1, "A"}, {IDC_SHAPE_DATUM2, "B"}, {IDC_SHAPE_DATUM3, "C"}}},
      {"{SF0*#*****#***#***#**M3}", {{IDC_SHAPE_DATUM3, ""}}},
      {"{SL8*#**0.1*A4*}", {{IDC_SHAPE_VALUE, "0.1"}}},
      {"{SL6*#**#1}***#*}**}", {{IDC_SHAPE_VALUE, "#1}"}, {IDC_SHAPE_DATUM1, "}"}}},
      // Stars typed into the value and a datum letter.
      {"{SF3*#**0.05*A5*}", {{IDC_SHAPE_VALUE, "0.05*A5"}}},
      {"{SL2*#*P1*1*2**M1*#*A*B**}", {{IDC_SHAPE_VALUE, "1*2"}, {IDC_SHAPE_DATUM1, "A*B"}}}}},
};

void ExpectShown(HWND dlg, const Shown& shown) {
    for (const auto& field : shown.texts)
        EXPECT_EQ(field.second, UiDriver::Text(UiDriver::Item(dlg, field.first)))
            << kvtest::Utf8(shown.code) << " control " << field.first;
}

std::string EditWithValues(const char* code, const std::function<void(UiDriver&)>& script, bool byOrdinal = false) {
    return EditWith(code, script, byOrdinal, Values::FromCode);
}

}  // namespace

TEST(EditCodeWithValuesTest, EachDialogShowsTheCodeAndOkGivesItBack) {
    bool byOrdinal = false;
    for (const ReEditFamily& family : kReEdited) {
        for (const Shown& shown : family.codes) {
            std::string result = EditWithValues(
                shown.code,
                [&](UiDriver& ui) {
                    HWND dlg = ui.WaitForDialog(family.caption);
                    ASSERT_TRUE(dlg) << shown.code;
                    ExpectShown(dlg, shown);
                    ui.Click(UiDriver::Item(dlg, IDOK));
                },
                byOrdinal);
            EXPECT_EQ(shown.code, result) << kvtest::Utf8(shown.code);
            byOrdinal = !byOrdinal;
        }
    }
}

TEST(EditCodeWithValuesTest, ToleranceShowsTypeCellStyleAndTheCodesOwnDeviations) {
    toltest::Installation installation;
    installation.Point("\\ormisk.txt", toltest::DataSetDir());
    using namespace toltest;
    struct Case {
        const char* code;
        const char* size;
        const char* zone;
        const char* upper;
        const char* lower;
        int type;
        const char* section;  // where the zone's cell is highlighted; null: no cell
        int style;
    } cases[] = {
        {"{T0*30*H7*+0.021* 0}", "30", "H7", "+0.021", "0", kHole, "Type2", 0},
        {"{T2*%%c30*h6* 0*-0.013}", "%%c30", "h6", "0", "-0.013", kShaft, "Type1", 2},
        {"{T1*30**+0.05*-0.02}", "30", "", "+0.05", "-0.02", kShaft, nullptr, 1},
        {"{T3*30*H7/g6*+0.041*+0.007}", "30", "H7/g6", "+0.041", "+0.007", kHoleBasisFit, "Type4", 3},
        {"{T4*30*G7/h6*+0.041*+0.007}", "30", "G7/h6", "+0.041", "+0.007", kShaftBasisFit, "Type3", 4},
        // The code's own deviations stay, whatever the table gives for its zone and size.
        {"{T0*30*H7*-----*-----}", "30", "H7", "-----", "-----", kHole, "Type2", 0},
        {"{T0*600*H7* 1* 2}", "600", "H7", "1", "2", kHole, "Type6", 0},
        {"{T0*M30深*6H*中*-}", "M30深", "6H", "中", "-", kHole, nullptr, 0},
        // Typed stars: the extra pieces go to the basic size first.
        {"{T0*4*M6*6g*-----*-----}", "4*M6", "6g", "-----", "-----", kShaft, nullptr, 0},
        // A fit with neither an H hole nor an h shaft, in neither layout.
        {"{T4*30*F8/g7*+0.033*+0.007}", "30", "F8/g7", "+0.033", "+0.007", kHoleBasisFit, nullptr, 4},
    };
    for (const Case& c : cases) {
        std::string result = EditWithValues(c.code, [&](UiDriver& ui) {
            HWND dlg = WaitForTolerance(ui);
            ASSERT_TRUE(dlg) << c.code;
            EXPECT_FALSE(MessageOpen()) << c.code;
            EXPECT_EQ(c.size, Field(dlg, IDC_TOLERANCE_BASESIZE)) << c.code;
            EXPECT_EQ(c.zone, Field(dlg, IDC_TOLERANCE_CODE)) << c.code;
            EXPECT_EQ(c.upper, Field(dlg, IDC_TOLERANCE_UPPER)) << c.code;
            EXPECT_EQ(c.lower, Field(dlg, IDC_TOLERANCE_LOWER)) << c.code;
            EXPECT_EQ(c.type, SelectedType(dlg)) << c.code;
            if (c.section) {
                EXPECT_TRUE(CellHighlighted(dlg, c.section, c.zone)) << c.code;
            }
            EXPECT_GT(FramePixels(dlg, OnScreen(dlg), c.style), 40) << c.code;
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(c.code, result) << kvtest::Utf8(c.code);
    }
}

TEST(EditCodeWithValuesTest, ToleranceOpensWithoutLookingUp) {
    // Without the deviation table every lookup would report it: the opening makes none.
    toltest::Installation installation;
    installation.Point("\\ormisk.txt", installation.MakeDataDir("LayoutOnly", {"QzTolDim.ini"}));
    for (const char* code : {"{T0*30*H7*+0.021* 0}", "{T0*600*H7* 1* 2}", "{T3*30*H7/g6*+0.041*+0.007}"}) {
        std::string result = EditWithValues(code, [&](UiDriver& ui) {
            HWND dlg = toltest::WaitForTolerance(ui);
            ASSERT_TRUE(dlg) << code;
            EXPECT_FALSE(toltest::MessageOpen()) << code;
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(code, result);
    }
}

TEST(EditCodeWithValuesTest, ChangingOneFieldChangesOnlyItsPart) {
    toltest::Installation installation;
    installation.Point("\\ormisk.txt", toltest::DataSetDir());
    struct Case {
        const char* code;
        const char* caption;
        std::function<void(UiDriver&, HWND)> change;
        const char* result;
    } cases[] = {
        {"{B3*B*%%c10}", "基准标注",
         [](UiDriver& ui, HWND dlg) { kvtest::Retype(ui, UiDriver::Item(dlg, IDC_BENCHMARK_LETTER), "C"); },
         "{B3*C*%%c10}"},
        {"{WH12*}", "焊接符号",
         [](UiDriver& ui, HWND dlg) { kvtest::PickSymbol(ui, dlg, welding::SymbolButton(), 2); },
         "{WH3*}"},
        {"{R0*Rz6.3*Ry1.6}", "粗糙度",
         [](UiDriver& ui, HWND dlg) { kvtest::Retype(ui, UiDriver::Item(dlg, IDC_ROUGH_VALUE1), "12.5"); },
         "{R0*Rz12.5*Ry1.6}"},
        {"{SL2*#*P1*0.1**M1*#*A**#*B**}", "形位公差",
         [](UiDriver& ui, HWND dlg) { kvtest::Retype(ui, UiDriver::Item(dlg, IDC_SHAPE_DATUM2), "C"); },
         "{SL2*#*P1*0.1**M1*#*A**#*C**}"},
        {"{T3*30*H7/g6*+0.041*+0.007}", toltest::kCaption,
         [](UiDriver& ui, HWND dlg) { toltest::ClickStyle(ui, dlg, 4); }, "{T4*30*H7/g6*+0.041*+0.007}"},
    };
    for (const Case& c : cases) {
        std::string result = EditWithValues(c.code, [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(c.caption);
            ASSERT_TRUE(dlg) << c.code;
            c.change(ui, dlg);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(c.result, result) << kvtest::Utf8(c.code);
    }
}

TEST(EditCodeWithValuesTest, CodesTheReadersRefuseOpenWithTheDefaults) {
    toltest::Installation installation;
    installation.Point("\\ormisk.txt", toltest::DataSetDir());
    struct Case {
        const char* code;
        const char* caption;
        void (*confirm)(UiDriver&, HWND);
        const char* result;
    } cases[] = {
        {"{B4*A*}", "基准标注", ConfirmAtOnce, "{B0*A*}"},
        {"xB123", "基准标注", ConfirmAtOnce, "{B0*A*}"},
        {"{WH52*}", "焊接符号", ConfirmAtOnce, "{WH1*}"},
        {"xw123", "焊接符号", ConfirmAtOnce, "{WH1*}"},
        {"{R3*3.2*}", "粗糙度", ConfirmAtOnce, "{R1*3.2*}"},
        {"{SF7*}", "形位公差", ConfirmAtOnce, "{SF0*}"},
        {"{T5*30*H7*1*2}", toltest::kCaption, ConfirmToleranceWith30H7, "{T0*30*H7*+0.021* 0}"},
    };
    for (const Case& c : cases) {
        std::string result = EditWithValues(c.code, [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(c.caption);
            ASSERT_TRUE(dlg) << c.code;
            c.confirm(ui, dlg);
        });
        EXPECT_EQ(c.result, result) << kvtest::Utf8(c.code);
    }
}

namespace {

// The texts of a dialog's controls, in their order.
std::vector<std::string> ControlTexts(HWND dlg) {
    std::vector<std::string> texts;
    for (HWND child = ::GetWindow(dlg, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        texts.push_back(UiDriver::Text(child));
    return texts;
}

}  // namespace

TEST(EditCodeWithValuesTest, LowerCaseFamilyLettersOpenFilledAsTheUpperCaseOnes) {
    toltest::Installation installation;
    installation.Point("\\ormisk.txt", toltest::DataSetDir());
    struct Case {
        const char* lower;
        const char* upper;
        const char* caption;
    } cases[] = {
        {"{b3*B*%%c10}", "{B3*B*%%c10}", "基准标注"},
        {"{r0*Rz6.3*}", "{R0*Rz6.3*}", "粗糙度"},
        {"{sL4*#**0.02***#*A**}", "{SL4*#**0.02***#*A**}", "形位公差"},
        {"{t0*50*g6*-0.009*-0.025}", "{T0*50*g6*-0.009*-0.025}", toltest::kCaption},
        {"{wH12*}", "{WH12*}", "焊接符号"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown[2];
        std::string result[2];
        for (int i = 0; i < 2; ++i) {
            result[i] = EditWithValues(i ? c.lower : c.upper, [&](UiDriver& ui) {
                HWND dlg = ui.WaitForDialog(c.caption);
                ASSERT_TRUE(dlg) << c.lower;
                ::UpdateWindow(dlg);
                ui.Sync();
                shown[i] = ControlTexts(dlg);
                ui.Click(UiDriver::Item(dlg, IDOK));
            });
        }
        EXPECT_EQ(shown[0], shown[1]) << c.lower;
        EXPECT_EQ(c.upper, result[0]) << c.lower;
        EXPECT_EQ(c.upper, result[1]) << c.lower;
    }
}

TEST(EditCodeWithValuesTest, DispatchAsOrdinalFive) {
    for (const char* code : {"", "{B}", "{WH1", "中文"})
        EXPECT_EQ("<null>", EditWithValues(code, NoDialog)) << kvtest::Utf8(code);
    for (const char* code : {"Φ30H7", "Φ30{UpDownLabelWithLine(\"H7\",\"g6\")}", "12345"}) {
        HostString host(code);
        char* block = nullptr;
        std::string result = kvtest::RunDialog(
            [&] {
                block = Edit(host, true, Values::FromCode);
                return block;
            },
            NoDialog);
        EXPECT_EQ(code, result) << kvtest::Utf8(code);
        EXPECT_NE(host.pointer, block) << kvtest::Utf8(code);
    }
    // Cancel, the close box and Escape give null, welding included.
    for (const char* code : {"{WH12*}", "{SF3*#**0.05*}"}) {
        HostString host(code);
        kvtest::ExpectEveryCancelGivesNull([&] { return Edit(host, false, Values::FromCode); },
                                           [](UiDriver& ui) { return ui.WaitForDialog(nullptr); });
    }
}

namespace {

// The inner part of a symbol button's own drawing (its picture, without the
// frames that focus and hover change).
std::vector<COLORREF> ButtonPicture(HWND button) {
    kvtest::Picture pic = UiDriver::Capture(button);
    std::vector<COLORREF> inner;
    for (int y = 5; y + 5 < pic.height; ++y)
        for (int x = 5; x + 5 < pic.width; ++x) inner.push_back(pic.At(x, y));
    return inner;
}

}  // namespace

// A symbol button shows the picture of the code's choice: the same as after
// picking that cell in a dialog opened with its defaults.
TEST(EditCodeWithValuesTest, SymbolButtonsShowTheCodesPictures) {
    struct Case {
        const char* code;
        const char* caption;
        const char* plainExport;
        const kelvora::SymbolSet& button;
        int index;  // the palette cell to pick in the plain dialog
    } cases[] = {
        {"{B3*B*S%%c10}", "基准标注", "CallBenchMarkDlg", datum::TypeButton(), 5},
        {"{SL4*#**0.02***#*A**}", "形位公差", "CallShapePositionDlg", geotol::CharacteristicButton(),
         geotol::kPerpendicularity},
        {"{WH39*}", "焊接符号", "CallWeldingDlg", welding::SymbolButton(), 38},
    };
    for (const Case& c : cases) {
        std::vector<COLORREF> reEdited, picked;
        EditWithValues(c.code, [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(c.caption);
            ASSERT_TRUE(dlg) << c.code;
            reEdited = ButtonPicture(UiDriver::Item(dlg, c.button.buttonId));
            ui.Click(UiDriver::Item(dlg, IDCANCEL));
        });
        typedef char* (*DialogExport)();
        kvtest::RunDialog(kvtest::ExportAs<DialogExport>(c.plainExport), [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog(c.caption);
            ASSERT_TRUE(dlg) << c.code;
            HWND button = UiDriver::Item(dlg, c.button.buttonId);
            std::vector<COLORREF> before = ButtonPicture(button);
            ASSERT_TRUE(kvtest::PickSymbol(ui, dlg, c.button, c.index)) << c.code;
            ui.MoveTo(UiDriver::Center(UiDriver::Item(dlg, IDCANCEL)));
            picked = ButtonPicture(button);
            EXPECT_NE(before, picked) << c.code << ": the pick changes the picture";
            ui.Click(UiDriver::Item(dlg, IDCANCEL));
        });
        EXPECT_FALSE(reEdited.empty()) << c.code;
        EXPECT_EQ(picked, reEdited) << c.code;
    }
}
