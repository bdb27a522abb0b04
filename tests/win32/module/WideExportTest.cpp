// The UTF-16 exports against their narrow twins: the same input and clicks
// must give the twin's code as code page 936 reads it, in a block of exactly
// that text and its NUL; texts GBK cannot hold never reach a reader.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/datum/DatumIds.h"
#include "harness/HostString.h"
#include "tests/win32/dialogs/tolerance/ToleranceTestSupport.h"

using kvtest::UiDriver;

namespace {

typedef char* (*NarrowExport)();
typedef wchar_t*(__stdcall* WideExport)();
typedef char*(__stdcall* NarrowTextExport)(const char* const*);
typedef wchar_t*(__stdcall* WideTextExport)(const wchar_t*);

const wchar_t kNull[] = L"<null>";

// The block's text, freed; the test fails unless the block is the text and its NUL exactly.
std::wstring TakeWide(wchar_t* block) {
    if (!block) return kNull;
    std::wstring text(block);
    EXPECT_EQ((text.size() + 1) * sizeof(wchar_t), ::HeapSize(::GetProcessHeap(), 0, block));
    ::HeapFree(::GetProcessHeap(), 0, block);
    return text;
}

std::wstring From936(const std::string& gbk) {
    if (gbk == "<null>") return kNull;
    int n = ::MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    ::MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, gbk.c_str(), -1, &wide[0], n);
    wide.resize(wcslen(wide.c_str()));
    return wide;
}
std::string To936(const wchar_t* wide) {
    int n = ::WideCharToMultiByte(936, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string gbk(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(936, 0, wide, -1, &gbk[0], n, nullptr, nullptr);
    gbk.resize(strlen(gbk.c_str()));
    return gbk;
}
std::string Utf8(const std::wstring& wide) {
    int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, &text[0], n, nullptr, nullptr);
    text.resize(strlen(text.c_str()));
    return text;
}

std::wstring RunWide(const std::function<wchar_t*()>& call, const std::function<void(UiDriver&)>& script) {
    char* block = kvtest::RunDialogRaw([&] { return reinterpret_cast<char*>(call()); }, script);
    return TakeWide(reinterpret_cast<wchar_t*>(block));
}

using Act = void (*)(UiDriver&, HWND);
void ConfirmAtOnce(UiDriver& ui, HWND dlg) { ui.Click(UiDriver::Item(dlg, IDOK)); }
void DatumWithChineseLetter(UiDriver& ui, HWND dlg) {
    kvtest::RetypeUnicode(ui, UiDriver::Item(dlg, IDC_BENCHMARK_LETTER), L"C中");
    ui.Click(UiDriver::Item(dlg, IDOK));
}
void Tolerance30H7(UiDriver& ui, HWND dlg) {
    toltest::Paste(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
    toltest::Paste(ui, dlg, IDC_TOLERANCE_CODE, "H7");
    ui.Click(UiDriver::Item(dlg, IDOK));
}
void CodeH7(UiDriver& ui, HWND dlg) {
    toltest::Paste(ui, dlg, IDC_TOLERANCE_CODE, "H7");
    ui.Click(UiDriver::Item(dlg, IDOK));
}

// Runs `call` while `act` works the dialog of `caption`; no caption: no dialog may show.
std::function<void(UiDriver&)> Script(const char* caption, Act act) {
    return [=](UiDriver& ui) {
        if (!caption) return;
        HWND dlg = ui.WaitForDialog(caption);
        ASSERT_TRUE(dlg) << kvtest::Utf8(caption);
        ::UpdateWindow(dlg);
        ui.Sync();
        act(ui, dlg);
    };
}

class WideExportTest : public testing::Test {
protected:
    void SetUp() override {
        m_install.Point("\\ormisk.txt", toltest::DataSetDir());
        m_install.Point("\\lunet.txt", toltest::DataSetDir());
        m_install.InstallCommonFiles();
    }
    toltest::Installation m_install;
};

}  // namespace

TEST_F(WideExportTest, DialogsWithoutArgumentGiveTheirTwinsCode) {
    struct Twin {
        WORD narrow, wide;
        const char* caption;
        Act act;
    } twins[] = {
        {1, 49, "基准标注", DatumWithChineseLetter}, {2, 50, "粗糙度", ConfirmAtOnce},
        {3, 51, "形位公差", ConfirmAtOnce},          {4, 52, toltest::kCaption, Tolerance30H7},
        {6, 54, "焊接符号", ConfirmAtOnce},          {9, 57, toltest::kCaption, Tolerance30H7},
        {10, 58, "形位公差", ConfirmAtOnce},
    };
    for (const Twin& t : twins) {
        SCOPED_TRACE(t.wide);
        std::string narrow = kvtest::RunDialog(kvtest::ExportAs<NarrowExport>(t.narrow), Script(t.caption, t.act));
        std::wstring wide = RunWide(kvtest::ExportAs<WideExport>(t.wide), Script(t.caption, t.act));
        EXPECT_NE("<null>", narrow);
        EXPECT_EQ(From936(narrow), wide) << Utf8(wide);
        if (t.wide == 49) {
            EXPECT_EQ(L"{B0*C中*}", wide);
        }
        EXPECT_EQ(kNull, RunWide(kvtest::ExportAs<WideExport>(t.wide), Script(t.caption, [](UiDriver& ui, HWND dlg) {
                                     ui.Click(UiDriver::Item(dlg, IDCANCEL));
                                 })));
    }
}

TEST_F(WideExportTest, SizesGiveTheTwinsLabel) {
    for (WORD ordinal : {7, 8}) {
        WideTextExport wide = kvtest::ExportAs<WideTextExport>(static_cast<WORD>(ordinal + 48));
        for (const wchar_t* size : {L"50", L"Φ30", L"直径30"}) {
            SCOPED_TRACE(Utf8(size));
            std::string narrow = kvtest::RunDialog(
                [&] { return kvtest::CallWithHostString(kvtest::ExportByOrdinal(ordinal), To936(size).c_str()); },
                Script(toltest::kCaption, CodeH7));
            EXPECT_NE("<null>", narrow);
            EXPECT_EQ(From936(narrow), RunWide([&] { return wide(size); }, Script(toltest::kCaption, CodeH7)));
        }
    }
}

TEST_F(WideExportTest, SizesThatAreNoNumberShowTheSizeMessage) {
    struct Case {
        const wchar_t* size;
        const char* shown;
    } cases[] = {
        {nullptr, ""},
        {L"", ""},
        {L"30\x0E01", "???"},      // a Thai letter
        {L"5\xD83D\xDE00", "??"},  // a character beyond the basic plane
        {L"5\xD800"
         L"0",
         "???"},  // half a surrogate pair
    };
    for (WORD ordinal : {55, 56}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.shown);
            std::string shown;
            std::wstring code = RunWide([&] { return kvtest::ExportAs<WideTextExport>(ordinal)(c.size); },
                                        [&](UiDriver& ui) {
                                            toltest::ExpectMessageOnce(ui, toltest::kMessageD);
                                            HWND dlg = toltest::WaitForTolerance(ui);
                                            ASSERT_TRUE(dlg);
                                            shown = toltest::Field(dlg, IDC_TOLERANCE_BASESIZE);
                                            ui.Click(UiDriver::Item(dlg, IDCANCEL));
                                        });
            EXPECT_EQ(kNull, code);
            EXPECT_EQ(c.shown, shown);
        }
    }
}

TEST_F(WideExportTest, ReEditingGivesTheTwinsCode) {
    const char datum[] = "基准标注";
    struct Case {
        const wchar_t* code;
        bool withValues;
        const char* caption;  // null: no dialog
        Act act;
    } cases[] = {
        {L"{B3*C中*尺寸}}", true, datum, ConfirmAtOnce},
        {L"{B3*C中*尺寸}}", false, datum, DatumWithChineseLetter},
        {L"{WH12*}", true, "焊接符号", ConfirmAtOnce},
        {L"{WH12*}", false, nullptr, nullptr},
        {L"{T3*30*H7/g6*+0.041*+0.007}", true, toltest::kCaption, ConfirmAtOnce},
        {L"{b3*B*%%c10}", true, datum, ConfirmAtOnce},
        {L"{t0*50*g6*-0.009*-0.025}", true, toltest::kCaption, ConfirmAtOnce},
        {L"Φ30H7 公差", true, nullptr, nullptr},
        {L"Φ30H7 公差", false, nullptr, nullptr},
        {L"{B}", true, nullptr, nullptr},
        {L"", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.code) + (c.withValues ? " with values" : ""));
        kvtest::HostString narrowCode(To936(c.code).c_str());
        std::string narrow = kvtest::RunDialog(
            [&] {
                return kvtest::ExportAs<NarrowTextExport>(static_cast<WORD>(c.withValues ? 48 : 5))(
                    narrowCode.Object());
            },
            Script(c.caption, c.act));
        WideTextExport wide = kvtest::ExportAs<WideTextExport>(static_cast<WORD>(c.withValues ? 59 : 53));
        EXPECT_EQ(From936(narrow), RunWide([&] { return wide(c.code); }, Script(c.caption, c.act)));
    }
    for (WORD ordinal : {53, 59})
        EXPECT_EQ(kNull, RunWide([&] { return kvtest::ExportAs<WideTextExport>(ordinal)(nullptr); },
                                 Script(nullptr, nullptr)));
}

TEST_F(WideExportTest, CodesGbkCannotHoldOpenTheDefaultsAndTextsComeBackAsGiven) {
    // Best fit would make À an A, and the reader would take the letter "Ax".
    for (const wchar_t* code : {L"{B3*Àx*10}", L"{B3*Ax\x0E01*10}", L"{B3*Ax\xD83D\xDE00*10}", L"{B3*Ax\xDC00*10}"}) {
        SCOPED_TRACE(Utf8(code));
        std::string letter;
        std::wstring result = RunWide([&] { return kvtest::ExportAs<WideTextExport>(59)(code); },
                                      [&](UiDriver& ui) {
                                          HWND dlg = ui.WaitForDialog("基准标注");
                                          ASSERT_TRUE(dlg);
                                          letter = UiDriver::Text(UiDriver::Item(dlg, IDC_BENCHMARK_LETTER));
                                          ui.Click(UiDriver::Item(dlg, IDOK));
                                      });
        EXPECT_EQ("A", letter);
        EXPECT_EQ(L"{B0*A*}", result);
    }
    // A text of no family, even one GBK cannot hold, comes back exactly, in a block of its own.
    for (const wchar_t* text : {L"Φ30 \x0E01", L"\xD83D\xDE00 label", L"中文标注"}) {
        for (WORD ordinal : {53, 59}) {
            wchar_t* block = nullptr;
            std::wstring result = RunWide([&] { return block = kvtest::ExportAs<WideTextExport>(ordinal)(text); },
                                          Script(nullptr, nullptr));
            EXPECT_EQ(text, result) << Utf8(text);
            EXPECT_NE(text, block);
        }
    }
}
