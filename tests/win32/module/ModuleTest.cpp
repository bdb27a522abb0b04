// The DLL as a host sees it: exports, version resource, load and unload,
// message box caption.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include "framework/Afx.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {
// One row pairs an export's name with its ordinal. Names that begin with '?' are decorated C++
// names of the registry class, and the test below uses that first character to tell them from the
// plain C exports.
struct ExportRow {
    const char* name;
    WORD ordinal;
};
// Every export of the module with its ordinal.
const ExportRow kExports[] = {
    {"CallBenchMarkDlg", 1},
    {"EditDimensionCode", 5},
    {"CallWeldingDlg", 6},
    {"??0CRegistry@@QAE@PAUHKEY__@@@Z", 11},
    {"??1CRegistry@@UAE@XZ", 12},
    {"??_7CRegistry@@6B@", 13},
    {"??_FCRegistry@@QAEXXZ", 14},
    {"?Close@CRegistry@@QAEXXZ", 15},
    {"?CreateKey@CRegistry@@QAEHPAUHKEY__@@PBD@Z", 16},
    {"?CreateKey@CRegistry@@QAEHPBD@Z", 17},
    {"?DeleteValue@CRegistry@@QAEHPBD@Z", 18},
    {"?DeleteValueKey@CRegistry@@QAEHPAUHKEY__@@PBD@Z", 19},
    {"?DeleteValueKey@CRegistry@@QAEHPBD@Z", 20},
    {"?Open@CRegistry@@QAEHPAUHKEY__@@PBD@Z", 21},
    {"?Open@CRegistry@@QAEHPBD@Z", 22},
    {"?OpenForRead@CRegistry@@QAEHPAUHKEY__@@PBD@Z", 23},
    {"?OpenForRead@CRegistry@@QAEHPBD@Z", 24},
    {"?Read@CRegistry@@QAEHPBDAAH@Z", 25},
    {"?Read@CRegistry@@QAEHPBDAAK@Z", 26},
    {"?Read@CRegistry@@QAEHPBDAAPAUtagPOINT@@@Z", 27},
    {"?Read@CRegistry@@QAEHPBDAAPAUtagRECT@@@Z", 28},
    {"?Read@CRegistry@@QAEHPBDAAVCByteArray@@@Z", 29},
    {"?Read@CRegistry@@QAEHPBDAAVCDWordArray@@@Z", 30},
    {"?Read@CRegistry@@QAEHPBDAAVCString@@@Z", 31},
    {"?Read@CRegistry@@QAEHPBDAAVCStringArray@@@Z", 32},
    {"?Read@CRegistry@@QAEHPBDAAVCStringList@@@Z", 33},
    {"?Read@CRegistry@@QAEHPBDAAVCWordArray@@@Z", 34},
    {"?VerifyKey@CRegistry@@QAEHPAUHKEY__@@PBD@Z", 35},
    {"?VerifyKey@CRegistry@@QAEHPBD@Z", 36},
    {"?VerifyValue@CRegistry@@QAEHPBD@Z", 37},
    {"?Write@CRegistry@@QAEHPBD0@Z", 38},
    {"?Write@CRegistry@@QAEHPBDAAPAUtagPOINT@@@Z", 39},
    {"?Write@CRegistry@@QAEHPBDAAVCByteArray@@@Z", 40},
    {"?Write@CRegistry@@QAEHPBDAAVCDWordArray@@@Z", 41},
    {"?Write@CRegistry@@QAEHPBDAAVCStringArray@@@Z", 42},
    {"?Write@CRegistry@@QAEHPBDAAVCStringList@@@Z", 43},
    {"?Write@CRegistry@@QAEHPBDAAVCWordArray@@@Z", 44},
    {"?Write@CRegistry@@QAEHPBDH@Z", 45},
    {"?Write@CRegistry@@QAEHPBDK@Z", 46},
    {"?Write@CRegistry@@QAEHPBDPBUtagRECT@@@Z", 47},
    {"EditDimensionCodeWithValues", 48},
    {"CallBenchMarkDlgW", 49},
    {"CallRoughSignDlgW", 50},
    {"CallShapePositionDlgW", 51},
    {"CallToleranceDlgW", 52},
    {"EditDimensionCodeW", 53},
    {"CallWeldingDlgW", 54},
    {"CallToleranceDlgWithBaseDimW", 55},
    {"CallToleranceDlgWithBaseDimForPravikW", 56},
    {"CallToleranceDlgForLunetW", 57},
    {"CallShapePositionDlgForLunetW", 58},
    {"EditDimensionCodeWithValuesW", 59},
};
// The lowest free TLS slot: a module that kept its slot after unloading moves it up.
DWORD FreeTlsSlot() {
    // The slot is freed at once, so the probe takes nothing itself and only the index is kept for
    // comparison. Two probes are comparable only if no other code in the process takes or frees a
    // slot between them.
    DWORD slot = ::TlsAlloc();
    ::TlsFree(slot);
    return slot;
}
}  // namespace

// Looks up each table row twice, by name and by ordinal, and requires both to lead to the same
// address. Hosts may bind either way, so moving an ordinal breaks them even when the name still
// resolves.
TEST(ModuleTest, ExportsResolveByNameAndOrdinal) {
    ASSERT_TRUE(kvtest::Module()) << "Kelvora.dll did not load";
    for (const ExportRow& row : kExports) {
        if (!row.name) continue;
#if defined(_WIN64)
        // The decorated names encode the x86 member calling convention, so they cannot exist in a
        // 64-bit build. The ordinal is checked too: it has to stay vacant there and not be given
        // to another function.
        if (row.name[0] == '?') {  // the registry class: the 32-bit module's only
            EXPECT_FALSE(kvtest::ExportByName(row.name)) << row.name;
            EXPECT_FALSE(kvtest::ExportByOrdinal(row.ordinal)) << row.name;
            continue;
        }
#endif
        FARPROC byName = kvtest::ExportByName(row.name);
        // Needed besides the comparison below, because two failed lookups would both be null and
        // compare equal.
        EXPECT_TRUE(byName) << row.name;
        EXPECT_EQ(byName, kvtest::ExportByOrdinal(row.ordinal)) << row.name;
    }
}

extern "C" {
// The calling conventions differ: the narrow dialog functions use the compiler's default, while
// the edit and wide functions are __stdcall, where the callee clears the stack on x86. A
// declaration that disagrees with the definition would unbalance the stack on a call.
typedef char* (*DialogFunction)(void);
DialogFunction HostHeaderDatumFunction(void);
DialogFunction HostHeaderRoughFunction(void);
DialogFunction HostHeaderWeldingFunction(void);
DialogFunction HostHeaderShapePositionFunction(void);
DialogFunction HostHeaderShapePositionLunetFunction(void);
// The argument is an untyped pointer, which is enough here because the edit functions are only
// compared by address and not called.
typedef char*(__stdcall* EditFunction)(const void*);
EditFunction HostHeaderEditFunction(void);
EditFunction HostHeaderEditWithValuesFunction(void);
typedef wchar_t*(__stdcall* WideDialogFunction)(void);
typedef wchar_t*(__stdcall* WideTextFunction)(const wchar_t*);
// The index selects one function, and its order has to match the ordinal arrays in the test below.
WideDialogFunction HostHeaderWideDialogFunction(int i);
WideTextFunction HostHeaderWideTextFunction(int i);
}

// Compares the address each host-side function returns with the one looked up in the loaded
// module. The casts to void* bring the different function types to one comparable type.
TEST(ModuleTest, HostHeaderLinksAgainstTheImportLibrary) {
    // What a host compiled with module/Kelvora.h and linked with the import library calls.
    EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByName("CallBenchMarkDlg")),
              reinterpret_cast<void*>(HostHeaderDatumFunction()));
    EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByName("CallRoughSignDlg")),
              reinterpret_cast<void*>(HostHeaderRoughFunction()));
    EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByName("CallWeldingDlg")),
              reinterpret_cast<void*>(HostHeaderWeldingFunction()));
    EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByName("EditDimensionCode")),
              reinterpret_cast<void*>(HostHeaderEditFunction()));
    EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByName("EditDimensionCodeWithValues")),
              reinterpret_cast<void*>(HostHeaderEditWithValuesFunction()));
    EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByName("CallShapePositionDlg")),
              reinterpret_cast<void*>(HostHeaderShapePositionFunction()));
    EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByName("CallShapePositionDlgForLunet")),
              reinterpret_cast<void*>(HostHeaderShapePositionLunetFunction()));
    // Position is the link between the two sides: index 4 of the dialogs, for example, pairs
    // ordinal 54 with HostHeaderWideDialogFunction(4). Together the arrays cover ordinals 49 to
    // 59, and the loop bounds 7 and 4 are their lengths, so a new wide export means changing both.
    const WORD wideDialogs[] = {49, 50, 51, 52, 54, 57, 58}, wideTexts[] = {53, 55, 56, 59};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByOrdinal(wideDialogs[i])),
                  reinterpret_cast<void*>(HostHeaderWideDialogFunction(i)));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reinterpret_cast<void*>(kvtest::ExportByOrdinal(wideTexts[i])),
                  reinterpret_cast<void*>(HostHeaderWideTextFunction(i)));
    // One linked function is also run, not just compared. Enter accepts the dialog untouched,
    // which gives the code expected below.
    std::string code = kvtest::RunDialog(HostHeaderWeldingFunction(), [](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("焊接符号");
        ASSERT_TRUE(dlg);
        ui.Key(VK_RETURN);
    });
    EXPECT_EQ("{WH1*}", code);
}

TEST(ModuleTest, VersionResourceNamesTheModule) {
    char path[MAX_PATH];
    ASSERT_TRUE(::GetModuleFileNameA(kvtest::Module(), path, MAX_PATH));
    DWORD handle = 0;
    // A size of 0 means that the file has no version resource, so the test stops before reading
    // one.
    DWORD size = ::GetFileVersionInfoSizeA(path, &handle);
    ASSERT_GT(size, 0u);
    // VerQueryValueA returns pointers into this buffer, not copies, so it must stay alive and
    // unchanged while fixed and value are in use.
    std::string info(size, '\0');
    ASSERT_TRUE(::GetFileVersionInfoA(path, 0, size, &info[0]));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    ASSERT_TRUE(::VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &len));
    // Each DWORD holds two 16-bit parts, the higher one first: 0x00010000 is 1.0 and 0x00000001 is
    // 0.1, together version 1.0.0.1.
    EXPECT_EQ(0x00010000u, fixed->dwFileVersionMS);
    EXPECT_EQ(0x00000001u, fixed->dwFileVersionLS);
    EXPECT_EQ(0x00010000u, fixed->dwProductVersionMS);
    EXPECT_EQ(0x00000001u, fixed->dwProductVersionLS);
    EXPECT_EQ(static_cast<DWORD>(VFT_DLL), fixed->dwFileType);
    struct { const char* key; const char* value; } fields[] = {
        {"FileDescription", "Kelvora DLL"},
        {"InternalName", "Kelvora"},
        {"OriginalFilename", "Kelvora.DLL"},
        {"ProductName", "Kelvora Dynamic Link Library"},
    };
    for (auto& f : fields) {
        char* value = nullptr;
        // The block name joins language 0409 (US English) and code page 04B0 (1200, Unicode). A
        // resource compiled under another pair would not be found by this key.
        std::string key = std::string("\\StringFileInfo\\040904B0\\") + f.key;
        ASSERT_TRUE(::VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &len)) << f.key;
        EXPECT_STREQ(f.value, value);
    }
}

TEST(ModuleTest, LoadAndUnloadLeaveNothingBehind) {
    // A copy under another name, so the test program's own reference does not keep it loaded.
    ASSERT_TRUE(::CopyFileA("Kelvora.dll", "KelvoraLoadTest.dll", FALSE));
    DWORD slotBefore = FreeTlsSlot();
    // Repetition makes a leak visible: a slot kept by a round shifts the lowest free index away
    // from slotBefore.
    for (int i = 0; i < 30; ++i) {
        HMODULE m = ::LoadLibraryA("KelvoraLoadTest.dll");
        ASSERT_TRUE(m) << i;
        ASSERT_TRUE(::FreeLibrary(m));
        // Shows that the module really left the process. If it stayed loaded, later rounds would
        // only raise its reference count and not run its start and end code again.
        EXPECT_EQ(nullptr, ::GetModuleHandleA("KelvoraLoadTest.dll")) << i;
    }
    EXPECT_EQ(slotBefore, FreeTlsSlot());
    ::DeleteFileA("KelvoraLoadTest.dll");
}

TEST(ModuleTest, DialogRunsAcrossUnloadsLeaveNothingBehind) {
    // Each load registers the palette's window class and opens a dialog with
    // pictures; after the unload the next load must start as clean as the first.
    ASSERT_TRUE(::CopyFileA("Kelvora.dll", "KelvoraDialogLoad.dll", FALSE));
    DWORD slotBefore = FreeTlsSlot();
    for (int i = 0; i < 6; ++i) {
        HMODULE m = ::LoadLibraryA("KelvoraDialogLoad.dll");
        ASSERT_TRUE(m) << i;
        // Looked up anew in each round, since the module may load at another address. The step
        // through void (*)() is a neutral function type between FARPROC and the real signature and
        // leaves the address as it is.
        auto call = reinterpret_cast<char* (*)()>(reinterpret_cast<void (*)()>(::GetProcAddress(m, "CallBenchMarkDlg")));
        ASSERT_TRUE(call);
        std::string code = kvtest::RunDialog(call, [](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog("基准标注");
            // A failed ASSERT leaves only this script, not the test, so the code check after the
            // run still takes place.
            ASSERT_TRUE(dlg);
            // The palette's class is registered anew by every load (a class left from
            // the previous load would make the registration fail and no palette open).
            HWND palette = kvtest::OpenPalette(ui, UiDriver::Item(dlg, 6201));
            // An EXPECT, so that without a palette the script still goes on to click OK and end
            // the dialog.
            EXPECT_TRUE(palette);
            ui.Click(UiDriver::Item(dlg, 6201));
            if (palette) {
                EXPECT_TRUE(ui.WaitGone(palette, 2000));
            }
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_EQ("{B0*A*}", code) << i;
        // Only after RunDialog has returned, because the dialog's code lies in the module being
        // freed.
        ASSERT_TRUE(::FreeLibrary(m));
        EXPECT_EQ(nullptr, ::GetModuleHandleA("KelvoraDialogLoad.dll")) << i;
    }
    EXPECT_EQ(slotBefore, FreeTlsSlot());
    ::DeleteFileA("KelvoraDialogLoad.dll");
}

// The caller passes only the message text, so the caption has to come from the application title.
TEST(ModuleTest, MessageBoxCarriesTheApplicationTitle) {
    std::string caption;
    kvtest::RunDialog(
        [] {
            AfxMessageBox("请输入基准代号!");
            // The box yields no code. The null merely gives the lambda the char* result of a
            // dialog call, and the test ignores what RunDialog returns.
            return static_cast<char*>(nullptr);
        },
        [&](UiDriver& ui) {
            HWND box = ui.WaitForDialog("工程标注");
            // If no box appears, the script ends here and caption stays empty, which the final
            // comparison reports as well.
            ASSERT_TRUE(box);
            caption = UiDriver::Text(box);
            ui.Key(VK_RETURN);
        });
    EXPECT_EQ(std::string("工程标注"), caption);
}
