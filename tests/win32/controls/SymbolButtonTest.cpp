// The symbol button and its palette in a test dialog: the face read from the
// button's pixels, what the button paints for each change, picking with real
// mouse input, and where the palette opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "SymbolTestDialog.h"
#include "SymbolTestSupport.h"
#include "controls/SymbolPalette.h"

using kvtest::UiDriver;
using symtest::BlackBox;
using symtest::CountBlack;

BEGIN_MESSAGE_MAP(CSymbolTestDlg, CDialog)
    ON_MESSAGE(WM_SYMBOLPICKED, OnSymbolPicked)
    ON_BN_CLICKED(IDC_SYMBOL_TEST, OnSymbolClicked)
    ON_CONTROL(BN_DOUBLECLICKED, IDC_SYMBOL_TEST, OnSymbolClicked)
END_MESSAGE_MAP()

namespace {

std::string Box(const RECT& r) {
    char buf[64];
    sprintf(buf, "(%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right, r.bottom);
    return buf;
}

// Runs the test dialog with `setup` and `script(ui, dialog, button)`.
void RunSymbolDialog(CSymbolTestDlg& dlg, const std::function<void(UiDriver&, HWND, HWND)>& script) {
    kvtest::RunTestDialog(dlg, "符号测试", [&](UiDriver& ui, HWND h) {
        script(ui, h, UiDriver::Item(h, IDC_SYMBOL_TEST));
        ui.Click(UiDriver::Item(h, IDOK));
    });
}

// The two test pictures, with the button's default cells and face unless the test says otherwise.
kelvora::SymbolSet BothSymbols() {
    kelvora::SymbolSet set;
    set.buttonId = IDC_SYMBOL_TEST;
    static const unsigned both[] = {IDB_SYMBOL_WIDE, IDB_SYMBOL_SQUARE};
    set.symbols = both;
    return set;
}

void AddBoth(CSymbolButton& b) { b.Fill(BothSymbols()); }

// The drawing of one button, a letter per event: P = WM_PAINT and E =
// WM_ERASEBKGND at the button; its drawing requests at the dialog: D = the
// whole face, S = the press state, F = the focus frame. Written on the UI
// thread, taken on the driver's.
namespace paints {
std::mutex g_lock;
std::string g_events;
HWND g_button = nullptr;
WNDPROC g_buttonProc = nullptr, g_dialogProc = nullptr;

void Add(char c) {
    std::lock_guard<std::mutex> hold(g_lock);
    g_events += c;
}

std::string Take() {
    std::lock_guard<std::mutex> hold(g_lock);
    std::string taken;
    taken.swap(g_events);
    return taken;
}

LRESULT CALLBACK AtButton(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_PAINT) Add('P');
    if (m == WM_ERASEBKGND) Add('E');
    return ::CallWindowProcA(g_buttonProc, h, m, w, l);
}

LRESULT CALLBACK AtDialog(HWND h, UINT m, WPARAM w, LPARAM l) {
    const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
    if (m == WM_DRAWITEM && d->hwndItem == g_button)
        Add(d->itemAction == ODA_DRAWENTIRE ? 'D' : d->itemAction == ODA_SELECT ? 'S' : 'F');
    return ::CallWindowProcA(g_dialogProc, h, m, w, l);
}

// Records on top of the procedures of the button and its dialog, until they are destroyed.
void Watch(HWND button) {
    Take();
    g_button = button;
    g_buttonProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AtButton)));
    g_dialogProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(::GetParent(button), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AtDialog)));
}
}  // namespace paints

// While it lives, windows that the calling thread creates are the common
// controls' version-6 ones, as a host with visual styles has them.
class StyledControls {
public:
    StyledControls() {
        char path[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, path, sizeof path);
        ACTCTXA ac = {};
        ac.cbSize = sizeof ac;
        ac.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
        ac.lpSource = path;
        ac.hModule = ::GetModuleHandleA(nullptr);
        ac.lpResourceName = MAKEINTRESOURCEA(IDR_STYLED_CONTROLS);
        m_context = ::CreateActCtxA(&ac);
        m_active = m_context != INVALID_HANDLE_VALUE && ::ActivateActCtx(m_context, &m_cookie);
    }
    ~StyledControls() {
        if (m_active) ::DeactivateActCtx(0, m_cookie);
        if (m_context != INVALID_HANDLE_VALUE) ::ReleaseActCtx(m_context);
    }
    StyledControls(const StyledControls&) = delete;
    StyledControls& operator=(const StyledControls&) = delete;
    bool Active() const { return m_active; }

private:
    HANDLE m_context = INVALID_HANDLE_VALUE;
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

}  // namespace

TEST(SymbolButtonTest, FaceShowsCentredPictureMarkerAndFrames) {
    struct Case {
        const char* name;
        BOOL flat, marker;
    } cases[] = {{"raised with marker", FALSE, TRUE}, {"flat with marker", TRUE, TRUE}, {"flat, no marker", TRUE, FALSE}};
    for (const Case& c : cases) {
        CSymbolTestDlg dlg([&](CSymbolButton& b) {
            kelvora::SymbolSet set = BothSymbols();
            set.flat = c.flat != FALSE;
            set.dropMarker = c.marker != FALSE;
            b.Fill(set);
            b.SetCurSel(0);
        });
        RunSymbolDialog(dlg, [&](UiDriver&, HWND, HWND button) {
            kvtest::Picture pic = UiDriver::Capture(button);
            ASSERT_GT(pic.width, 40) << c.name;
            int w = pic.width, h = pic.height;
            int pictureRight = c.marker ? w - 15 : w;
            // Inside the frames: the picture, and in the strip the marker.
            RECT inner = {2, 2, pictureRight - 2, h - 2};
            RECT expected = {pictureRight / 2 - 10, h / 2 - 6, pictureRight / 2 + 10, h / 2 + 6};
            EXPECT_EQ(Box(expected), Box(BlackBox(pic, inner))) << c.name;
            RECT strip = {pictureRight + 2, 2, w - 2, h - 2};
            if (c.marker) {
                int cx = (pictureRight + w) / 2, cy = h / 2;
                EXPECT_EQ(Box(RECT{cx - 3, cy - 3, cx + 3, cy + 3}), Box(BlackBox(pic, strip))) << c.name;
                EXPECT_EQ(36, CountBlack(pic, strip)) << c.name;
            }
            if (c.flat) {
                EXPECT_EQ(2 * w + 2 * h - 4, CountBlack(pic, RECT{0, 0, w, h}) - CountBlack(pic, RECT{1, 1, w - 1, h - 1}))
                    << c.name << ": outline";
                if (c.marker)
                    EXPECT_EQ(h, CountBlack(pic, RECT{pictureRight - 1, 0, pictureRight, h})) << c.name << ": separator";
                else
                    EXPECT_EQ(0, CountBlack(pic, RECT{w - 17, 1, w - 1, h - 1})) << c.name << ": no marker";
            } else {
                EXPECT_EQ(0, CountBlack(pic, RECT{0, 0, w, 1})) << c.name << ": raised edges are not black";
            }
        });
    }
}

TEST(SymbolButtonTest, SelectionOutOfRangePaintsNoPicture) {
    CSymbolTestDlg dlg([](CSymbolButton& b) {
        AddBoth(b);
        b.SetCurSel(2);  // = the number of symbols
    });
    int sel = 0;
    RunSymbolDialog(dlg, [&](UiDriver&, HWND, HWND button) {
        sel = dlg.m_btnSymbol.GetCurSel();
        kvtest::Picture pic = UiDriver::Capture(button);
        EXPECT_EQ(0, CountBlack(pic, RECT{2, 2, pic.width - 17, pic.height - 2}));
    });
    EXPECT_EQ(-1, sel);
}

TEST(SymbolButtonTest, PaintsOfEachChange) {
    // Press and focus changes come as the button's own drawing requests (S,
    // F), which leave the picture as it is, or as the whole repaints the
    // system's button asks for them (P, D): the plain buttons at each focus
    // loss, the version-6 ones at each press state change too. A pick
    // repaints the face once, with erasing. Keys only, the mouse away: a
    // version-6 button also repaints for the mouse coming and going, at times
    // of its own.
    auto palette = [](UiDriver& ui) {
        HWND p = symtest::WaitForPalette(ui);
        EXPECT_TRUE(p);
        return p;
    };
    struct Step {
        const char* name;
        const char* plain;   // the system's own buttons
        const char* styled;  // the common controls' version-6 buttons
        std::function<void(UiDriver&)> act;
    } steps[] = {
        {"press", "S", "PD", [](UiDriver& ui) { ui.KeyDown(VK_SPACE); ui.Sync(); }},
        {"release: the palette opens with the focus", "SFPD", "PD",
         [&](UiDriver& ui) { ui.KeyUp(VK_SPACE); ui.Sync(); palette(ui); }},
        {"escape: the palette closes, the focus comes back", "F", "F", [](UiDriver& ui) { ui.Key(VK_ESCAPE); }},
        {"focus to the next control", "FPD", "PD", [](UiDriver& ui) { ui.Key(VK_TAB); }},
        {"focus back", "F", "F", [](UiDriver& ui) { ui.Key(VK_TAB); }},
        {"press and release", "SSFPD", "PD", [&](UiDriver& ui) { ui.Key(VK_SPACE); palette(ui); }},
        {"pick", "FPED", "FPED",
         [&](UiDriver& ui) {
             HWND p = palette(ui);
             ui.Click(::GetDlgItem(p, IDB_SYMBOL_SQUARE));
             ui.WaitGone(p, 2000);
             ui.Sync();
         }},
    };
    for (bool styled : {false, true}) {
        std::unique_ptr<StyledControls> context(styled ? new StyledControls : nullptr);
        ASSERT_TRUE(!styled || context->Active());
        CSymbolTestDlg dlg([](CSymbolButton& b) {
            AddBoth(b);
            b.SetCurSel(0);
            b.ModifyStyle(0, WS_TABSTOP);  // the first tab stop: the dialog shows with the focus on it
            paints::Watch(b.m_hWnd);
        });
        std::vector<std::string> seen;
        RunSymbolDialog(dlg, [&](UiDriver& ui, HWND h, HWND) {
            RECT r;
            ::GetWindowRect(h, &r);
            ui.MoveTo(POINT{r.right + 20, r.bottom + 20});
            paints::Take();
            for (Step& step : steps) {
                step.act(ui);
                seen.push_back(paints::Take());
            }
        });
        ASSERT_EQ(sizeof steps / sizeof steps[0], seen.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(styled ? steps[i].styled : steps[i].plain, seen[i])
                << (styled ? "version-6 buttons, " : "plain buttons, ") << steps[i].name;
    }
}

TEST(SymbolButtonTest, PressAndReleaseOnOneCellPicks) {
    CSymbolTestDlg dlg([](CSymbolButton& b) {
        AddBoth(b);
        b.SetCurSel(0);
    });
    RECT afterPick = {};
    bool hidden = false;
    HWND hButton = nullptr;
    RunSymbolDialog(dlg, [&](UiDriver& ui, HWND, HWND button) {
        hButton = button;
        HWND palette = symtest::OpenPalette(ui, button);
        ASSERT_TRUE(palette);
        ui.Click(::GetDlgItem(palette, IDB_SYMBOL_SQUARE));
        hidden = ui.WaitGone(palette, 2000);
        kvtest::Picture pic = UiDriver::Capture(button);
        afterPick = BlackBox(pic, RECT{2, 2, pic.width - 17, pic.height - 2});
    });
    EXPECT_TRUE(hidden);
    EXPECT_EQ(1, dlg.m_nPicked);
    EXPECT_EQ(static_cast<WPARAM>(IDC_SYMBOL_TEST), dlg.m_pickedId);
    EXPECT_EQ(reinterpret_cast<LPARAM>(hButton), dlg.m_pickedWindow);
    EXPECT_EQ(1, dlg.m_nSelWhenPicked);  // stored before the message went out
    EXPECT_EQ(16, afterPick.right - afterPick.left) << "the button shows the 16 x 16 picture";
    EXPECT_EQ(16, afterPick.bottom - afterPick.top);
}

TEST(SymbolButtonTest, ReleaseElsewhereKeepsThePaletteUntilAClickOutside) {
    CSymbolTestDlg dlg([](CSymbolButton& b) {
        AddBoth(b);
        b.SetCurSel(0);
    });
    bool openAfterDrag = false, focusOnPalette = false, openAfterButtonClick = true, hiddenByClickOutside = false;
    RunSymbolDialog(dlg, [&](UiDriver& ui, HWND h, HWND button) {
        HWND palette = symtest::OpenPalette(ui, button);
        ASSERT_TRUE(palette);
        ui.MoveTo(UiDriver::Center(::GetDlgItem(palette, IDB_SYMBOL_WIDE)));
        ui.LeftDown();
        ui.MoveTo(UiDriver::Center(::GetDlgItem(palette, IDB_SYMBOL_SQUARE)));
        ui.LeftUp();
        openAfterDrag = ::IsWindowVisible(palette) != FALSE;
        GUITHREADINFO gti = {};
        gti.cbSize = sizeof gti;
        ::GetGUIThreadInfo(kvtest::MainThreadId(), &gti);
        focusOnPalette = gti.hwndFocus == palette;

        // A click on the button closes the palette; a second one opens it again.
        ui.Click(button);
        openAfterButtonClick = ::IsWindowVisible(palette) != FALSE;
        ASSERT_TRUE(symtest::OpenPalette(ui, button));
        // A click on an empty place of the dialog takes the focus away and hides it.
        RECT r;
        ::GetWindowRect(button, &r);
        ui.ClickAt(POINT{r.left + 5, r.bottom + 20});
        hiddenByClickOutside = ui.WaitGone(palette, 2000);
        (void)h;
    });
    EXPECT_TRUE(openAfterDrag);
    EXPECT_TRUE(focusOnPalette);
    EXPECT_FALSE(openAfterButtonClick);
    EXPECT_TRUE(hiddenByClickOutside);
    EXPECT_EQ(0, dlg.m_nPicked);
    EXPECT_EQ(0, dlg.m_btnSymbol.GetCurSel());
}

TEST(SymbolButtonTest, PaletteOpensAgainstTheScreenEdges) {
    const int screenW = ::GetSystemMetrics(SM_CXSCREEN), screenH = ::GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        UINT columns;    // with 30 x 30 cells
        int count;
        int dialogX, dialogY;  // where the dialog is moved before the click
        char expectX;    // 'L' left of the button, 'R' right of it, 'E' against the right screen edge
        char expectY;    // 'T' top edges aligned, 'B' bottom edges aligned, '0' at the screen's top
    } cases[] = {
        {"room on the left", 3, 6, 400, 100, 'L', 'T'},
        {"left screen edge", 3, 6, 0, 100, 'R', 'T'},
        {"wide palette, right edge", 40, 40, 100, 100, 'E', 'T'},
        {"screen bottom", 1, 6, 400, screenH - 150, 'L', 'B'},
        {"taller than the space above", 1, 40, 400, 300, 'L', '0'},
    };
    for (const Case& c : cases) {
        CSymbolTestDlg dlg([&](CSymbolButton& b) {
            kelvora::SymbolSet set;
            set.arrangement.Set(c.columns, 2);
            static unsigned wide[40];
            std::fill(std::begin(wide), std::end(wide), IDB_SYMBOL_WIDE);
            set.symbols = kelvora::SymbolIds(wide, static_cast<size_t>(c.count));
            b.Fill(set);
            b.SetCurSel(0);
        });
        RECT button = {}, palette = {};
        RunSymbolDialog(dlg, [&](UiDriver& ui, HWND h, HWND hButton) {
            ::SetWindowPos(h, nullptr, c.dialogX, c.dialogY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            ui.Sync();
            ::GetWindowRect(hButton, &button);
            HWND p = symtest::OpenPalette(ui, hButton);
            ASSERT_TRUE(p) << c.name;
            ::GetWindowRect(p, &palette);
            ui.Click(hButton);
        });
        int w = palette.right - palette.left, ph = palette.bottom - palette.top;
        int frameX = ::GetSystemMetrics(SM_CXDLGFRAME), frameY = ::GetSystemMetrics(SM_CYDLGFRAME);
        int columns = c.count < static_cast<int>(c.columns) ? c.count : static_cast<int>(c.columns);
        int rows = (c.count + columns - 1) / columns;
        EXPECT_EQ(columns * 31 - 1 + 2 * frameX, w) << c.name;
        EXPECT_EQ(rows * 31 - 1 + 2 * frameY, ph) << c.name;
        long x = c.expectX == 'L' ? button.left - w : c.expectX == 'R' ? button.right : screenW - w;
        long y = c.expectY == 'T' ? button.top : c.expectY == 'B' ? button.bottom - ph : 0;
        EXPECT_EQ(x, palette.left) << c.name;
        EXPECT_EQ(y, palette.top) << c.name;
    }
}

TEST(SymbolButtonTest, EveryRunOfTheSameDialogOpensItsPaletteAndTheDialogSeesTheClicks) {
    CSymbolTestDlg dlg([](CSymbolButton& b) {
        AddBoth(b);
        b.SetCurSel(1);
    });
    for (int run = 0; run < 2; ++run) {
        int cells = -1;
        bool closed = false;
        dlg.m_nClicks = 0;
        RunSymbolDialog(dlg, [&](UiDriver& ui, HWND, HWND button) {
            HWND palette = symtest::OpenPalette(ui, button);
            ASSERT_TRUE(palette) << "run " << run;
            cells = 0;
            for (HWND c = ::GetWindow(palette, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ++cells;
            ui.Click(button);
            closed = !::IsWindowVisible(palette);
        });
        EXPECT_EQ(2, cells) << "run " << run;
        EXPECT_TRUE(closed) << "run " << run;
        EXPECT_EQ(2, dlg.m_nClicks) << "run " << run << ": the dialog's own click handler";
        EXPECT_EQ(1, dlg.m_btnSymbol.GetCurSel()) << "run " << run << ": the choice outlasts the window";
    }
}

namespace {

struct ToolTipCount {
    HWND owner;
    int n;
};

BOOL CALLBACK CountToolTip(HWND h, LPARAM p) {
    auto* c = reinterpret_cast<ToolTipCount*>(p);
    char cls[64] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    if (strcmp(cls, TOOLTIPS_CLASSA) == 0 && ::GetWindow(h, GW_OWNER) == c->owner) ++c->n;
    return TRUE;
}

// The children of a top-level window that are cells of the button and bound.
struct BoundCells {
    const CSymbolButton* button;
    int cells;
};

BOOL CALLBACK CountBoundCells(HWND top, LPARAM p) {
    auto* found = reinterpret_cast<BoundCells*>(p);
    for (HWND c = ::GetWindow(top, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
        if (found->button->FindItemByWindow(c) >= 0 && CWnd::FromHandlePermanent(c)) ++found->cells;
    return TRUE;
}

int ToolTipsOwnedBy(HWND owner) {
    ToolTipCount count{owner, 0};
    ::EnumThreadWindows(::GetWindowThreadProcessId(owner, nullptr), CountToolTip, reinterpret_cast<LPARAM>(&count));
    return count.n;
}

}  // namespace

// The cells are bound to their records without taking over their window
// procedure, and let go with the palette's window, so that a later window
// reusing a handle is never taken for a cell. The tooltip control comes with
// the first mouse over the palette, not with the palette.
TEST(SymbolButtonTest, CellsAreBoundUnsubclassedAndLetGoWithThePalette) {
    BoundCells bound = {nullptr, 0};
    CSymbolTestDlg dlg([&](CSymbolButton& b) {
        AddBoth(b);
        bound.button = &b;  // counted on the UI thread, whose bindings they are
        ::EnumThreadWindows(::GetCurrentThreadId(), CountBoundCells, reinterpret_cast<LPARAM>(&bound));
    });
    std::vector<HWND> cells;
    bool ownProcedures = true;
    int tipsBeforeHover = -1, tipsAfterHover = -1;
    RunSymbolDialog(dlg, [&](UiDriver& ui, HWND, HWND button) {
        HWND palette = symtest::OpenPalette(ui, button);
        ASSERT_TRUE(palette);
        for (UINT id : {IDB_SYMBOL_WIDE, IDB_SYMBOL_SQUARE}) {
            HWND cell = ::GetDlgItem(palette, static_cast<int>(id));
            cells.push_back(cell);
            ownProcedures &= static_cast<ULONG_PTR>(::GetWindowLongPtrA(cell, GWLP_WNDPROC)) ==
                             ::GetClassLongPtrA(cell, GCLP_WNDPROC);
        }
        tipsBeforeHover = ToolTipsOwnedBy(palette);
        ui.MoveTo(UiDriver::Center(cells[0]));
        tipsAfterHover = ToolTipsOwnedBy(palette);
        ui.Key(VK_ESCAPE);
    });
    EXPECT_EQ(2, bound.cells) << "cells bound at creation";
    EXPECT_TRUE(ownProcedures) << "a cell was subclassed";
    EXPECT_EQ(0, tipsBeforeHover);
    EXPECT_EQ(1, tipsAfterHover);
    ASSERT_EQ(2u, cells.size());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(::IsWindow(cells[i]));
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(cells[i])) << i;
        EXPECT_EQ(-1, dlg.m_btnSymbol.FindItemByWindow(cells[i])) << i;
    }
}
