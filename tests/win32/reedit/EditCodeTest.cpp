// Re-editing stored codes through the export, with the dialogs driven by real input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/BenchMarkIds.h"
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

// Finds the datum dialog, types a letter so that the new code differs from any default, confirms.
void ConfirmDatumWithLetterC(UiDriver& ui) {
    HWND dlg = ui.WaitForDialog("基准标注");
    ASSERT_TRUE(dlg);
    HWND combo = UiDriver::Item(dlg, IDC_BENCHMARK_LETTER);
    HWND edit = ::FindWindowExA(combo, nullptr, "Edit", nullptr);
    ui.Click(edit ? edit : combo);
    ui.Key(VK_END);
    for (int i = 0; i < 4; ++i) ui.Key(VK_BACK);
    ui.Type("C");
    ui.Click(UiDriver::Item(dlg, IDOK));
}

}  // namespace

TEST(EditCodeTest, CodesShorterThanFiveBytesGiveNullWithoutADialog) {
    for (const char* code : {"", "{", "{B}", "{B0}", "{WH1", "中文"}) {
        EXPECT_EQ("<null>", EditWith(code, NoDialog)) << kvtest::Utf8(code);
    }
}

TEST(EditCodeTest, DatumCodesOpenTheDatumDialogInEitherCase) {
    struct Case {
        const char* code;
        bool byOrdinal;
    } cases[] = {
        {"{B0*A*}", false}, {"{b0*A*}", true}, {"{B3*B*S%%c10}", false},
        // Only the second byte counts: five bytes are enough, and the first is not looked at.
        {"{B0*}", false},   {"xB123", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ("{B0*C*}", EditWith(c.code, ConfirmDatumWithLetterC, c.byOrdinal)) << c.code;
    }
}

TEST(EditCodeTest, DatumDialogOpensWithItsDefaultsWhateverTheCode) {
    std::string letter;
    std::string code = EditWith("{B3*H*S%%c10}", [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("基准标注");
        ASSERT_TRUE(dlg);
        letter = UiDriver::Text(UiDriver::Item(dlg, IDC_BENCHMARK_LETTER));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("A", letter);
    EXPECT_EQ("{B0*A*}", code);
}

TEST(EditCodeTest, CancelGivesNull) {
    void (*closers[])(UiDriver&, HWND) = {
        [](UiDriver& ui, HWND dlg) { ui.Click(UiDriver::Item(dlg, IDCANCEL)); },
        [](UiDriver& ui, HWND) { ui.Key(VK_ESCAPE); },
    };
    for (auto close : closers) {
        std::string code = EditWith("{B0*A*}", [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog("基准标注");
            ASSERT_TRUE(dlg);
            close(ui, dlg);
        });
        EXPECT_EQ("<null>", code);
    }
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
