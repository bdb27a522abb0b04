// Where bindings of objects to windows begin and end, on real windows: an
// object going while its window lives, creation among other windows, windows
// left by their objects, modeless parents and handlers that throw.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestDialogs.h"
#include "framework/Afx.h"
#include "tests/win32/host/TestHost.h"

namespace {

// Set when a member of CFocusDlg has gone; its handlers count the calls after that.
bool g_memberGone = false;
int g_callsOnGoneMembers = 0;

struct Canary {
    ~Canary() { g_memberGone = true; }
};

class CFocusDlg : public CDialog {
public:
    CFocusDlg() : CDialog(IDD_TEST_NOTIFY) {}
    CEdit m_edit;
    Canary m_canary;  // goes before m_edit

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEST_EDIT, m_edit); }
    void OnEditFocusLost() {
        if (g_memberGone) ++g_callsOnGoneMembers;
    }
    LRESULT OnSetFocus(WPARAM, LPARAM) {
        if (g_memberGone) ++g_callsOnGoneMembers;
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFocusDlg, CDialog)
    ON_CONTROL(EN_KILLFOCUS, IDC_TEST_EDIT, OnEditFocusLost)
    ON_MESSAGE(WM_SETFOCUS, OnSetFocus)
END_MESSAGE_MAP()

// Creates a window of its own inside the first creation it sees, as an input method does.
HWND g_stray = nullptr;
bool g_creatingStray = false;
LRESULT CALLBACK MakeStrayWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && !g_stray && !g_creatingStray) {
        g_creatingStray = true;
        g_stray = ::CreateWindowExA(0, "STATIC", "stray", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        g_creatingStray = false;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

WNDPROC g_below = nullptr;
LRESULT CALLBACK SubclasserOnTop(HWND h, UINT m, WPARAM w, LPARAM l) { return ::CallWindowProcA(g_below, h, m, w, l); }

class CThrowingCreateDlg : public CDialog {
public:
    CThrowingCreateDlg() : CDialog(IDD_TEST_NOTIFY) {}

protected:
    LRESULT OnCreate(WPARAM, LPARAM) { throw std::runtime_error("no window today"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingCreateDlg, CDialog)
    ON_MESSAGE(WM_CREATE, OnCreate)
END_MESSAGE_MAP()

class CThrowingDlg : public CDialog {
public:
    CThrowingDlg() : CDialog(IDD_TEST_NOTIFY) {}
    BOOL OnInitDialog() override { throw std::runtime_error("no dialog today"); }
};

}  // namespace

TEST(WindowLifetimeTest, ObjectGoingWithItsWindowOpenRunsNoHandlerOnItsRemains) {
    g_memberGone = false;
    g_callsOnGoneMembers = 0;
    auto* dlg = new CFocusDlg;
    ASSERT_TRUE(dlg->Create(IDD_TEST_NOTIFY, CWnd::FromHandle(kvtest::HostWindow())));
    HWND h = dlg->m_hWnd, edit = dlg->m_edit.m_hWnd;
    dlg->ShowWindow(SW_SHOW);
    ::SetFocus(edit);
    ASSERT_EQ(edit, ::GetFocus());
    delete dlg;  // its edit still has the focus: the edit's end tells the dialog
    EXPECT_EQ(0, g_callsOnGoneMembers);
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_FALSE(::IsWindow(edit));
    kvtest::ActivateHost();
}

TEST(WindowLifetimeTest, CreationBindsTheWindowCreatedNotOneMadeOnTheWay) {
    g_stray = nullptr;
    CDialog dlg(IDD_TEST_NOTIFY);
    // The framework's hook first (serving no window yet), so that the stray
    // maker runs before it when the dialog is created.
    AfxHookWindowCreate(nullptr);
    HHOOK hook = ::SetWindowsHookExA(WH_CBT, MakeStrayWindow, nullptr, ::GetCurrentThreadId());
    BOOL created = dlg.Create(IDD_TEST_NOTIFY, CWnd::FromHandle(kvtest::HostWindow()));
    ::UnhookWindowsHookEx(hook);
    AfxUnhookWindowCreate();
    ASSERT_TRUE(g_stray);
    EXPECT_TRUE(created);
    EXPECT_NE(g_stray, dlg.m_hWnd);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(g_stray));
    EXPECT_NE(reinterpret_cast<LONG_PTR>(&AfxWndProc), ::GetWindowLongPtrW(g_stray, GWLP_WNDPROC))
        << "the stray window was subclassed";
    ::DestroyWindow(g_stray);
    dlg.DestroyWindow();
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    kvtest::ActivateHost();
}

TEST(WindowLifetimeTest, CreatedThenBoundIsBoundOnlyToTheWindowItMade) {
    struct Case {
        const char* name;
        const char* cls;
        BOOL subclass;
        bool created;
    } cases[] = {
        {"subclassed", "EDIT", TRUE, true},
        {"attached", "EDIT", FALSE, true},
        {"no such class", "KvNoSuchClass", TRUE, false},
    };
    for (const Case& c : cases) {
        g_stray = nullptr;
        HHOOK hook = ::SetWindowsHookExA(WH_CBT, MakeStrayWindow, nullptr, ::GetCurrentThreadId());
        CEdit edit;
        BOOL created = edit.CreateThenBind(0, c.cls, "", WS_POPUP, CRect(0, 0, 50, 20), kvtest::HostWindow(), nullptr,
                                           c.subclass);
        ::UnhookWindowsHookEx(hook);
        EXPECT_EQ(c.created, created != FALSE) << c.name;
        if (g_stray) {
            EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(g_stray)) << c.name;
            ::DestroyWindow(g_stray);
        }
        if (!c.created) {
            EXPECT_EQ(nullptr, edit.m_hWnd) << c.name;
            continue;
        }
        HWND h = edit.m_hWnd;
        ASSERT_TRUE(::IsWindow(h)) << c.name;
        EXPECT_EQ(&edit, CWnd::FromHandlePermanent(h)) << c.name;
        bool ours = ::GetWindowLongPtrW(h, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc);
        EXPECT_EQ(c.subclass != FALSE, ours) << c.name;
        if (!c.subclass) edit.Detach();
        ::DestroyWindow(h);
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h)) << c.name;
    }
}

TEST(WindowLifetimeTest, WindowLeftByItsObjectKeepsItsOwnProcedure) {
    struct Case {
        const char* name;
        bool subclassedOnTop;  // by someone else, after the object
    } cases[] = {
        {"detached", false},
        {"detached under another subclasser", true},
    };
    for (const Case& c : cases) {
        HWND h = ::CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
        CEdit edit;
        ASSERT_TRUE(edit.SubclassWindow(h)) << c.name;
        if (c.subclassedOnTop)
            g_below = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclasserOnTop)));
        EXPECT_EQ(h, edit.Detach()) << c.name;
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(h)) << c.name;
        ::SendMessageA(h, EM_LIMITTEXT, 5, 0);
        EXPECT_EQ(5, ::SendMessageA(h, EM_GETLIMITTEXT, 0, 0)) << c.name << ": the edit's own procedure answers";
        ::DestroyWindow(h);
    }
}

TEST(WindowLifetimeTest, ModelessDialogGetsExactlyTheParentGiven) {
    HWND holder = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 300, 200, kvtest::HostWindow(),
                                    nullptr, nullptr, nullptr);
    struct Case {
        const char* name;
        UINT templateId;
        HWND parent;
        HWND expectParent;  // GetParent: the parent of a child, the owner of a popup
    } cases[] = {
        {"child template in a child window", IDD_TEST_CHILD, holder, holder},
        {"popup without parent", IDD_TEST_NOTIFY, nullptr, nullptr},
        {"popup owned by the host", IDD_TEST_NOTIFY, kvtest::HostWindow(), kvtest::HostWindow()},
    };
    for (const Case& c : cases) {
        CDialog dlg(c.templateId);
        ASSERT_TRUE(dlg.Create(c.templateId, CWnd::FromHandle(c.parent))) << c.name;
        EXPECT_EQ(c.expectParent, ::GetParent(dlg.m_hWnd)) << c.name;
        dlg.DestroyWindow();
    }
    ::DestroyWindow(holder);
    kvtest::ActivateHost();
}

TEST(WindowLifetimeTest, HandlerThatThrowsFailsTheCreation) {
    CThrowingCreateDlg creating;
    EXPECT_FALSE(creating.Create(IDD_TEST_NOTIFY));
    EXPECT_EQ(nullptr, creating.m_hWnd);

    CThrowingDlg modeless;
    EXPECT_FALSE(modeless.Create(IDD_TEST_NOTIFY));
    EXPECT_EQ(nullptr, modeless.m_hWnd);

    CThrowingDlg modal;
    INT_PTR result = 0;
    kvtest::RunDialog(
        [&] {
            result = modal.DoModal();
            return static_cast<char*>(nullptr);
        },
        [](kvtest::UiDriver&) {});
    EXPECT_EQ(-1, result);
    EXPECT_TRUE(::IsWindowEnabled(kvtest::HostWindow()));
}
