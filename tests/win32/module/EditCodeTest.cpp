// Re-editing stored codes through the export, with the dialogs driven by real input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialogs/datum/DatumIds.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "tests/win32/host/TestHost.h"
#include "tests/win32/dialogs/tolerance/ToleranceTestSupport.h"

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

char* Edit(const HostString& code, bool byOrdinal = false) {
    EditExport edit = byOrdinal ? kvtest::ExportAs<EditExport>(static_cast<WORD>(5))
                                : kvtest::ExportAs<EditExport>("EditDimensionCode");
    return edit(&code.pointer);
}

// Runs the export on `code` while `script` drives the dialog; checks that
// the caller's string object is left byte for byte as it was.
std::string EditWith(const char* code, const std::function<void(UiDriver&)>& script, bool byOrdinal = false) {
    HostString host(code);
    HostString::Data before = host.data;
    std::string result = kvtest::RunDialog([&] { return Edit(host, byOrdinal); }, script);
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
    HWND edit = ::FindWindowExA(combo, nullptr, "Edit", nullptr);
    ui.Click(edit ? edit : combo);
    ui.Key(VK_END);
    for (int i = 0; i < 4; ++i) ui.Key(VK_BACK);
    ui.Type("C");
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
