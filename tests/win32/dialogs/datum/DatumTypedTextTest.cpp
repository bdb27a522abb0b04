// Chinese text typed into the datum dialog's fields reaches the code as GBK.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "dialogs/datum/DatumIds.h"
#include "dialogs/datum/DatumSymbols.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

TEST(DatumTypedTextTest, UnicodeInputArrivesAsGbkInTheCode) {
    struct Case {
        const char* field;
        int type;  // the target with a size field: 3
        int id;
        const wchar_t* typed;
        const char* code;  // narrow literals are GBK: "Φ" is A6 B5
    } cases[] = {
        {"letter (combo box)", 0, IDC_BENCHMARK_LETTER, L"AΦ配", "{B0*AΦ配*}"},
        {"target size", 3, IDC_BENCHMARK_SIZE, L"Φ5配", "{B3*A*Φ5配}"},
    };
    for (const Case& c : cases) {
        std::string code = kvtest::RunDialog(kvtest::ExportAs<char* (*)()>("CallBenchMarkDlg"), [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog("基准标注");
            ASSERT_TRUE(dlg);
            if (c.type) {
                ASSERT_TRUE(kvtest::PickSymbol(ui, dlg, datum::TypeButton(), c.type));
            }
            kvtest::RetypeUnicode(ui, UiDriver::Item(dlg, c.id), c.typed);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ(c.code, code) << c.field;
    }
}

namespace {
void PutOnClipboard(HWND owner, const wchar_t* text) {
    size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(::GlobalLock(block), text, bytes);
    ::GlobalUnlock(block);
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}
}  // namespace

// A character GBK cannot hold (here Hangul, and a character beyond the BMP)
// is refused where it is typed; a paste that holds one is refused whole, one
// that GBK holds goes in.
TEST(DatumTypedTextTest, CharactersOutsideGbkAreRefusedWhereTheyComeIn) {
    std::string code = kvtest::RunDialog(kvtest::ExportAs<char* (*)()>("CallBenchMarkDlg"), [&](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("基准标注");
        ASSERT_TRUE(dlg);
        HWND letter = UiDriver::Item(dlg, IDC_BENCHMARK_LETTER);
        kvtest::RetypeUnicode(ui, letter, L"A\xAC00\xD83D\xDE00配");
        PutOnClipboard(dlg, L"B\xAC00");
        auto paste = [&ui] {
            ui.KeyDown(VK_CONTROL);
            ui.Key('V');
            ui.KeyUp(VK_CONTROL);
        };
        ui.Key(VK_END);
        paste();
        PutOnClipboard(dlg, L"Φ");
        paste();
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ("{B0*A配Φ*}", code);
}
