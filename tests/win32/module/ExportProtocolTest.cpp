// The protocol every export follows, run with a test dialog of this program.
#include <gtest/gtest.h>

#include <cstring>
#include "tests/win32/framework/TestDialogs.h"
#include "framework/Afx.h"
#include "module/ExportProtocol.h"
#include "tests/win32/host/TestHost.h"

using kvtest::UiDriver;

namespace {

// The smallest dialog with one code string. The tests reach its result only through m_strCode, the
// member that RunCodeDialog names by pointer.
class CCodeDlg : public CDialog {
public:
    CCodeDlg() : CDialog(IDD_TEST_CODE) {}
    CString m_strCode;

protected:
    // This exchange is the only link between the edit box and m_strCode, so without it typed text
    // would not reach the string that the run hands back.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_TEST_EDIT, m_strCode); }
};

// Being a plain function without arguments, this can be passed to both RunDialog and RunDialogRaw
// as the call to drive.
char* RunCodeDialog() { return kelvora::RunDialogForCode(&CCodeDlg::m_strCode); }

// Values from WM_APP upwards are left to applications, so this number does not collide with a
// system message.
const UINT WM_TEST_DESTROY = WM_APP + 2;

// A dialog whose window is destroyed by someone else than its own buttons.
class CDestroyedDlg : public CCodeDlg {
protected:
    // DestroyWindow works only on the thread that owns the window, so the test posts a message and
    // lets the dialog destroy itself here. No button handler takes part, so the run has to notice
    // the lost window by itself.
    LRESULT OnTestDestroy(WPARAM, LPARAM) {
        ::DestroyWindow(m_hWnd);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDestroyedDlg, CCodeDlg)
    ON_MESSAGE(WM_TEST_DESTROY, OnTestDestroy)
END_MESSAGE_MAP()

}  // namespace

TEST(ExportProtocolTest, ConfirmedCodeComesBackInAnExactBlock) {
    std::string code = kvtest::RunDialog(RunCodeDialog, [](UiDriver& ui) {
        HWND dlg = ui.WaitForDialog("测试代码");
        ASSERT_TRUE(dlg);
        ui.Click(UiDriver::Item(dlg, IDC_TEST_EDIT));
        ui.Type("中文ab");
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ(std::string("中文ab"), code);  // TakeBlock checked the block is 7 bytes
    // In the double-byte code page each Chinese character takes two bytes: 2 + 2 + 1 + 1 = 6, and
    // the terminating NUL makes the block 7.
    EXPECT_EQ(6u, code.size());
}

TEST(ExportProtocolTest, TwoCallsGiveIndependentBlocks) {
    // Builds a driver script for one text. It captures only the pointer, which is enough because
    // the callers pass literals.
    auto confirm = [](const char* text) {
        return [text](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog("测试代码");
            ASSERT_TRUE(dlg);
            ui.Click(UiDriver::Item(dlg, IDC_TEST_EDIT));
            ui.Type(text);
            ui.Key(VK_RETURN);
        };
    };
    char* first = kvtest::RunDialogRaw(RunCodeDialog, confirm("one"));
    char* second = kvtest::RunDialogRaw(RunCodeDialog, confirm("two"));
    ASSERT_TRUE(first && second);
    // Both blocks are still held here, so different addresses cannot come from one block being
    // released and handed out again.
    EXPECT_NE(first, second);
    EXPECT_EQ("one", kvtest::TakeBlock(first));
    EXPECT_EQ("two", kvtest::TakeBlock(second));
}

TEST(ExportProtocolTest, EveryWayOutButOkGivesNull) {
    struct Case {
        const char* name;
        std::function<void(UiDriver&, HWND)> close;
    } cases[] = {
        {"cancel button", [](UiDriver& ui, HWND dlg) { ui.Click(UiDriver::Item(dlg, IDCANCEL)); }},
        {"escape", [](UiDriver& ui, HWND) { ui.Key(VK_ESCAPE); }},
        {"close box", [](UiDriver& ui, HWND dlg) { ui.ClickAt(UiDriver::CloseBox(dlg)); }},
    };
    for (auto& c : cases) {
        // Starts as false, so a script that stops early because no dialog appeared also fails the
        // check after the run.
        bool hostDisabled = false;
        std::string code = kvtest::RunDialog(RunCodeDialog, [&](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog("测试代码");
            ASSERT_TRUE(dlg);
            hostDisabled = !::IsWindowEnabled(kvtest::HostWindow());
            EXPECT_EQ(kvtest::HostWindow(), ::GetWindow(dlg, GW_OWNER)) << c.name;
            ui.Click(UiDriver::Item(dlg, IDC_TEST_EDIT));
            // With text in the box, a null result shows that the input was dropped, not that it
            // was empty.
            ui.Type("x");
            c.close(ui, dlg);
        });
        EXPECT_EQ("<null>", code) << c.name;
        EXPECT_TRUE(hostDisabled) << c.name;
        // The host was disabled while the dialog ran. Each way out must enable it again, or its
        // window would stay dead to input.
        EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow())) << c.name;
    }
}

namespace {
// The header before a host string's characters, as the hosts of this architecture lay it out:
// 32-bit (old library) references, length, allocation; 64-bit manager, length, allocation,
// references, padding.
#if defined(_WIN64)
struct HostHeader {
    const void* manager;
    int nDataLength, nAllocLength;
    LONG nRefs, padding;
};
HostHeader MakeHeader(LONG refs, int length, int alloc) {
    static const void* const manager = nullptr;
    return {&manager, length, alloc, refs, 0};
}
#else
struct HostHeader {
    LONG nRefs;
    int nDataLength, nAllocLength;
};
HostHeader MakeHeader(LONG refs, int length, int alloc) { return {refs, length, alloc}; }
#endif
}  // namespace

TEST(ExportProtocolTest, HostStringIsCopiedAndLeftAlone) {
    // The host's string object: its header before the text.
    struct HostStringData {
        HostHeader header;
        char text[8];
    } data = {MakeHeader(2, 3, 7), "{WH"}, before = data;
    char* pointer = data.text;
    const CString& hostString = *reinterpret_cast<const CString*>(&pointer);

    CString copy = kelvora::CopyHostString(hostString);
    copy += "12*}";
    CString another = copy;
    another.MakeLower();
    EXPECT_STREQ("{WH12*}", copy);
    EXPECT_EQ(0, memcmp(&before, &data, sizeof data));
    EXPECT_EQ(data.text, pointer);
}

TEST(ExportProtocolTest, HostStringIsReadNoFurtherThanItsHeaderSays) {
    // A family the re-edit export gives back unchanged shows what was read.
    typedef char*(__stdcall * EditExport)(const void* hostString);
    EditExport edit = kvtest::ExportAs<EditExport>(static_cast<WORD>(5));
    struct Case {
        const char* what;
        int length, alloc;
        const char* text;  // 15 bytes with its NUL
        const char* read;
    } cases[] = {
        {"length short of the NUL", 7, 14, "{WH12*}GARBAGE", "{WH12*}"},
        {"NUL within the length", 14, 14, "{WH12*}\0ARBAGE", "{WH12*}"},
        {"whole string", 14, 14, "{WH12*}GARBAGE", "{WH12*}GARBAGE"},
        // No library's live string: plain text, read to its NUL.
        {"length beyond the allocation", 14, 7, "{WH12*}GARBAGE", "{WH12*}GARBAGE"},
        {"negative length", -1, 14, "{WH12*}\0ARBAGE", "{WH12*}"},
    };
    for (const Case& c : cases) {
        struct {
            LONG before;  // (32-bit) where the newer library's header would hold its manager: none here
            HostHeader header;
            char text[15];
        } data = {0, MakeHeader(1, c.length, c.alloc), {}};
        memcpy(data.text, c.text, sizeof data.text);
        char* pointer = data.text;
        std::string code = kvtest::RunDialog([&] { return edit(&pointer); }, [](UiDriver&) {});
        EXPECT_EQ(c.read, code) << c.what;
    }
}

TEST(ExportProtocolTest, DialogDestroyedFromOutsideEndsTheRunWithNull) {
    // The member is inherited, so &CDestroyedDlg::m_strCode has a type that names CCodeDlg. The
    // template argument is therefore spelled out to run the derived dialog.
    std::string code = kvtest::RunDialog(
        [] { return kelvora::RunDialogForCode<CDestroyedDlg>(&CDestroyedDlg::m_strCode); },
        [](UiDriver& ui) {
            HWND dlg = ui.WaitForDialog("测试代码");
            ASSERT_TRUE(dlg);
            ::PostMessageA(dlg, WM_TEST_DESTROY, 0, 0);
            EXPECT_TRUE(ui.WaitGone(dlg, 2000));
        },
        2000);
    EXPECT_EQ("<null>", code);
    EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
}
