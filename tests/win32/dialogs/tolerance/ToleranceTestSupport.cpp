/*
 * Helpers that drive the tolerance dialog as a user would and look up where a tolerance code sits
 * in the installed layout file. A test opens the dialog through one of the exports, waits for its
 * window, then types, picks and clicks through UiDriver. A click on a code goes from its layout
 * section to a row and column, then through the grid's scroll position to a screen point. Message
 * boxes are found by their title, and one must be closed before checking that no other is open.
 */
#include "ToleranceTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include "dialogs/tolerance/ToleranceLayout.h"

namespace toltest {

namespace {

const char kAppTitle[] = "工程标注";

class ProfileSource final : public tolerance::LayoutSource {
public:
    // A missing section or key gives an empty string, and text beyond 249 characters is cut. The
    // path must be full: for a bare file name the API looks in the Windows directory.
    CString Value(const char* section, const char* key) override {
        char value[250] = {};
        std::string path = DataSetDir() + "Dat\\QzTolDim.ini";
        ::GetPrivateProfileStringA(section, key, "", value, sizeof value, path.c_str());
        return CString(value);
    }
};

}  // namespace

// The section name needs at least the four characters skipped here. Heights repeat every four
// types: Type7 gives (7 - 1) % 4 = 2, so 30; Type5 gives 0, so 15.
int CellHeightOf(const char* section) {
    int n = atoi(section + 4);  // "Type<n>": 3, 4, 7 and 8 are fits
    return (n - 1) % 4 >= 2 ? 30 : 15;
}

typedef char* (*PlainExport)();
typedef char*(__stdcall* SizeExport)(const CString&);

char* CallPlain() { return kvtest::ExportAs<PlainExport>(static_cast<WORD>(4))(); }
char* CallForLunet() { return kvtest::ExportAs<PlainExport>(static_cast<WORD>(9))(); }
char* CallWithBaseDim(const char* size) {
    CString hostSize(size);
    return kvtest::ExportAs<SizeExport>(static_cast<WORD>(7))(hostSize);
}
char* CallForPravik(const char* size) {
    CString hostSize(size);
    return kvtest::ExportAs<SizeExport>(static_cast<WORD>(8))(hostSize);
}

HWND WaitForTolerance(UiDriver& ui) {
    HWND dlg = ui.WaitForDialog(kCaption);
    if (dlg) {
        ::UpdateWindow(dlg);
        ui.Sync();
    }
    return dlg;
}

std::string Field(HWND dlg, int id) { return UiDriver::Text(UiDriver::Item(dlg, id)); }

void Retype(UiDriver& ui, HWND dlg, int id, const char* text) {
    kvtest::Retype(ui, UiDriver::Item(dlg, id), text);
}

void Paste(UiDriver& ui, HWND dlg, int id, const char* text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    size_t size = strlen(text) + 1;
    // SetClipboardData needs a moveable block and takes it over on success, so it is not freed
    // here.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    memcpy(::GlobalLock(block), text, size);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_TEXT, block);
    ::CloseClipboard();
    // The click gives the field focus, then End and Shift+Home select the old text for Ctrl+V to
    // replace. The clipboard is closed by now, since the edit control has to open it itself.
    ui.Click(UiDriver::Item(dlg, id));
    ui.Key(VK_END);
    ui.KeyDown(VK_SHIFT);
    ui.Key(VK_HOME);
    ui.KeyUp(VK_SHIFT);
    ui.KeyDown(VK_CONTROL);
    ui.Key('V');
    ui.KeyUp(VK_CONTROL);
    ui.Sync();
}

void ChooseType(UiDriver& ui, HWND dlg, int type) {
    kvtest::PickComboItem(ui, UiDriver::Item(dlg, IDC_TOLERANCE_TYPE), type);
}

int SelectedType(HWND dlg) {
    return static_cast<int>(::SendMessageA(UiDriver::Item(dlg, IDC_TOLERANCE_TYPE), CB_GETCURSEL, 0, 0));
}

void ClickStyle(UiDriver& ui, HWND dlg, int style) {
    ui.ClickAt(UiDriver::Center(UiDriver::Item(dlg, IDC_TOLERANCE_STYLE_FIRST + style)));
}

bool FindLayoutCell(const char* section, const char* code, int* row, int* col) {
    ProfileSource source;
    tolerance::LayoutShape shape;
    if (tolerance::ReadLayoutShape(source, section, &shape) != tolerance::LayoutStatus::Ok) return false;
    bool found = false;
    // The callback cannot stop the walk, so found keeps the first match if a code occurs twice.
    // Without a match, row and col stay untouched.
    tolerance::ForEachLayoutCell(source, section, shape, [&](const tolerance::LayoutCell& cell) {
        if (!found && strcmp(cell.text, code) == 0) {
            found = true;
            *row = cell.row;
            *col = cell.col;
        }
    });
    return found;
}

POINT CellCenter(HWND dlg, int row, int col, int cellHeight) {
    HWND grid = UiDriver::Item(dlg, IDC_TOLERANCE_GRID);
    // A new table takes its scroll positions when the grid paints it.
    ::UpdateWindow(grid);
    // Scroll positions count whole cells, and the 30 pixel width holds at 96 dpi. Column 5 with
    // the grid scrolled by 2 gives (5 - 2) * 30 + 15 = 105.
    int x = (col - ::GetScrollPos(grid, SB_HORZ)) * 30 + 15;
    int y = (row - ::GetScrollPos(grid, SB_VERT)) * cellHeight + cellHeight / 2;
    return UiDriver::ClientToScreenPt(grid, x, y);
}

bool CellOnScreen(HWND dlg, const char* section, const char* code, POINT* screen) {
    int row = 0, col = 0;
    if (!FindLayoutCell(section, code, &row, &col)) {
        ADD_FAILURE() << code << " is not in " << section;
        return false;
    }
    POINT p = CellCenter(dlg, row, col, CellHeightOf(section));
    HWND grid = UiDriver::Item(dlg, IDC_TOLERANCE_GRID);
    RECT client;
    ::GetClientRect(grid, &client);
    POINT inGrid = p;
    ::ScreenToClient(grid, &inGrid);
    // Nothing is scrolled into view here; screen is written only when the point lies inside the
    // client area.
    if (!::PtInRect(&client, inGrid)) {
        ADD_FAILURE() << code << " is out of the grid's view";
        return false;
    }
    *screen = p;
    return true;
}

bool ClickCell(UiDriver& ui, HWND dlg, const char* section, const char* code) {
    POINT p;
    if (!CellOnScreen(dlg, section, code, &p)) return false;
    ui.ClickAt(p);
    return true;
}

HWND WaitForMessage(UiDriver& ui, DWORD timeoutMs) { return ui.WaitForDialog(kAppTitle, timeoutMs); }

std::string MessageText(HWND box) { return UiDriver::Text(::GetDlgItem(box, 0xFFFF)); }

void CloseMessage(UiDriver& ui, HWND box) {
    ui.Key(VK_RETURN);
    EXPECT_TRUE(ui.WaitGone(box));
    ui.Sync();
}

void ExpectMessageOnce(UiDriver& ui, const std::string& text) {
    HWND box = WaitForMessage(ui);
    ASSERT_TRUE(box) << "no message " << kvtest::Utf8(text);
    EXPECT_EQ(kvtest::Utf8(text), kvtest::Utf8(MessageText(box)));
    CloseMessage(ui, box);
    EXPECT_FALSE(MessageOpen()) << "a second message after " << kvtest::Utf8(text);
}

bool MessageOpen() {
    struct Find {
        static BOOL CALLBACK Proc(HWND h, LPARAM found) {
            char cls[32] = {};
            ::GetClassNameA(h, cls, sizeof cls);
            // The dialogs share the class #32770 with message boxes, so the title has to tell them
            // apart.
            if (strcmp(cls, "#32770") == 0 && ::IsWindowVisible(h) && UiDriver::Text(h) == kAppTitle) {
                *reinterpret_cast<bool*>(found) = true;
                return FALSE;
            }
            return TRUE;
        }
    };
    bool found = false;
    ::EnumThreadWindows(kvtest::MainThreadId(), Find::Proc, reinterpret_cast<LPARAM>(&found));
    return found;
}

int FramePixels(HWND dlg, const kvtest::Picture& screen, int style) {
    RECT r;
    ::GetWindowRect(UiDriver::Item(dlg, IDC_TOLERANCE_STYLE_FIRST + style), &r);
    ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
    int n = 0;
    auto red = [&](int x, int y) { n += screen.At(x, y) == RGB(255, 0, 0); };
    // Right and bottom are exclusive, so they already lie one pixel outside. The rows take the
    // corners and the columns leave them out, so no pixel counts twice: a 40 x 30 picture has 2 *
    // 42 + 2 * 30 = 144.
    for (int x = r.left - 1; x <= r.right; ++x) {
        red(x, r.top - 1);
        red(x, r.bottom);
    }
    for (int y = r.top; y < r.bottom; ++y) {
        red(r.left - 1, y);
        red(r.right, y);
    }
    return n;
}

}  // namespace toltest
