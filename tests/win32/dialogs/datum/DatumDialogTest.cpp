// The datum dialog through its export, driven with real input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/datum/DatumIds.h"
#include "dialogs/datum/DatumSymbols.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

typedef char* (*DialogExport)();

char* CallByName() { return kvtest::ExportAs<DialogExport>("CallBenchMarkDlg")(); }
char* CallByOrdinal() { return kvtest::ExportAs<DialogExport>(static_cast<WORD>(1))(); }

HWND WaitForDatum(UiDriver& ui) { return ui.WaitForDialog("基准标注"); }

}  // namespace

TEST(DatumDialogTest, ConfirmingAtOnceGivesTheDefaultCode) {
    std::string code = kvtest::RunDialog(CallByOrdinal, [](UiDriver& ui) {
        HWND dlg = WaitForDatum(ui);
        ASSERT_TRUE(dlg);
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{B0*A*}", code);
}

TEST(DatumDialogTest, TargetsCarryTheirSize) {
    struct Case {
        int type;
        const char* size;
        const char* label;
        const char* code;
    } cases[] = {
        {3, "5x6", "尺寸axb:", "{B3*A*5x6}"},
        {4, "6", "尺寸φ:", "{B3*A*%%c6}"},
        {5, "6", "尺寸Sφ:", "{B3*A*S%%c6}"},
        {4, "", "尺寸φ:", "{B3*A*%%c}"},
    };
    for (const Case& c : cases) {
        std::string label;
        bool enabled = false;
        std::string code = kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
            HWND dlg = WaitForDatum(ui);
            ASSERT_TRUE(dlg);
            kvtest::PickSymbol(ui, dlg, datum::TypeButton(), c.type);
            label = UiDriver::Text(UiDriver::Item(dlg, IDC_BENCHMARK_SIZE_LABEL));
            enabled = ::IsWindowEnabled(UiDriver::Item(dlg, IDC_BENCHMARK_SIZE));
            if (*c.size) kvtest::Retype(ui, UiDriver::Item(dlg, IDC_BENCHMARK_SIZE), c.size);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(c.code, code) << c.type;
        EXPECT_EQ(c.label, label) << c.type;
        EXPECT_TRUE(enabled) << c.type;
    }
}

TEST(DatumDialogTest, TypedLetterNotInTheListIsWrittenAsTyped) {
    std::string code = kvtest::RunDialog(CallByName, [](UiDriver& ui) {
        HWND dlg = WaitForDatum(ui);
        ASSERT_TRUE(dlg);
        kvtest::Retype(ui, UiDriver::Item(dlg, IDC_BENCHMARK_LETTER), "E2");
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{B0*E2*}", code);
}

TEST(DatumDialogTest, BadLettersAreRefusedAndTheDialogStaysOpen) {
    struct Case {
        const char* letter;
        const char* message;
    } cases[] = {
        {"", "请输入基准代号!"},
        {"a1", "基准代号必须是大写字母开头!"},
        {"1A", "基准代号必须是大写字母开头!"},
        {"中A", "基准代号必须是大写字母开头!"},
    };
    for (const Case& c : cases) {
        bool sawMessage = false, stillOpen = false;
        std::string code = kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
            HWND dlg = WaitForDatum(ui);
            ASSERT_TRUE(dlg);
            HWND letter = UiDriver::Item(dlg, IDC_BENCHMARK_LETTER);
            kvtest::Retype(ui, letter, c.letter);
            ui.Click(UiDriver::Item(dlg, IDOK));
            HWND box = ui.WaitForDialog("工程标注");
            ASSERT_TRUE(box);
            sawMessage = UiDriver::HasChildText(box, c.message);
            ui.Key(VK_RETURN);
            ASSERT_TRUE(ui.WaitGone(box));
            stillOpen = ::IsWindowVisible(dlg) && UiDriver::Text(letter) == c.letter;
            kvtest::Retype(ui, letter, "B");
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_TRUE(sawMessage) << kvtest::Utf8(c.letter);
        EXPECT_TRUE(stillOpen) << kvtest::Utf8(c.letter);
        EXPECT_EQ("{B0*B*}", code) << kvtest::Utf8(c.letter);
    }
}

TEST(DatumDialogTest, FeatureSymbolKeepsLabelAndTextOfTheTarget) {
    bool enabled = true;
    std::string label;
    std::string code = kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
        HWND dlg = WaitForDatum(ui);
        ASSERT_TRUE(dlg);
        kvtest::PickSymbol(ui, dlg, datum::TypeButton(), 4);
        kvtest::Retype(ui, UiDriver::Item(dlg, IDC_BENCHMARK_SIZE), "8");
        kvtest::PickSymbol(ui, dlg, datum::TypeButton(), 1);
        enabled = ::IsWindowEnabled(UiDriver::Item(dlg, IDC_BENCHMARK_SIZE));
        label = UiDriver::Text(UiDriver::Item(dlg, IDC_BENCHMARK_SIZE_LABEL));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ("尺寸φ:", label);
    EXPECT_EQ("{B1*A*8}", code);
}

TEST(DatumDialogTest, CancelCloseBoxAndEscapeGiveNull) {
    kvtest::ExpectEveryCancelGivesNull(CallByName, WaitForDatum);
}

TEST(DatumDialogTest, TemplateAndLetterListAsDesigned) {
    const std::vector<kvtest::TemplateControl> controls = {
        {IDC_BENCHMARK_TYPE, "Button", "标注类型选择", {20, 8, 60, 39}, false},
        {IDC_BENCHMARK_SIZE, "Edit", "", {46, 76, 40, 13}, true},
        {IDCANCEL, "Button", "退出", {48, 99, 38, 14}, true},
        {IDC_BENCHMARK_SIZE_LABEL, "Static", "尺寸axb:", {7, 78, 33, 9}, false},
        {IDOK, "Button", "确定", {7, 99, 38, 14}, true},
    };
    std::vector<std::string> letters;
    bool hostDisabled = false;
    DWORD comboStyle = 0;
    std::string code = kvtest::RunDialog(CallByName, [&](UiDriver& ui) {
        HWND dlg = WaitForDatum(ui);
        ASSERT_TRUE(dlg);
        hostDisabled = !::IsWindowEnabled(kvtest::HostWindow());
        kvtest::ExpectTemplate(dlg, 93, 120, controls);
        EXPECT_NE(BS_DEFPUSHBUTTON, ::GetWindowLongA(UiDriver::Item(dlg, IDOK), GWL_STYLE) & 0x0F);
        HWND combo = UiDriver::Item(dlg, IDC_BENCHMARK_LETTER);
        comboStyle = static_cast<DWORD>(::GetWindowLongA(combo, GWL_STYLE));
        int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[16] = {};
            ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            letters.push_back(text);
        }
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{B0*A*}", code);
    EXPECT_TRUE(hostDisabled);
    EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
    EXPECT_EQ(static_cast<DWORD>(CBS_DROPDOWN), comboStyle & 0x3);
    EXPECT_EQ(0u, comboStyle & CBS_SORT);
    EXPECT_EQ((std::vector<std::string>{"A", "A1", "A2", "A3", "B", "B1", "B2", "B3", "C", "C1", "C2", "C3", "D", "F",
                                        "G", "H"}),
              letters);
}
