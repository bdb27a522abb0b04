/*
 * Runs the roughness template with plain Win32 calls, as the raw side of that dialog's figures.
 * RunRawRoughDialog keeps the palettes on its stack and hands them to RawRoughProc, which creates
 * the popups, fills the lists and invalidates the preview when a field changes. No copy of the
 * fields is kept: DrawPreview reads the controls again at each WM_DRAWITEM, lets
 * rough::BuildPreview turn them into drawing steps and carries these out with GDI.
 */
#include "RoughBaseline.h"

#include <windows.h>

#include "Bench.h"
#include "dialogs/rough/RoughCode.h"
#include "dialogs/rough/RoughPreview.h"
#include "dialogs/rough/RoughIds.h"
#include "dialogs/rough/RoughSymbols.h"
#include "framework/DpiScale.h"

namespace kvbench {

namespace {

// Text beyond 255 characters is cut off; a control that is missing or empty gives an empty string.
CString ItemText(HWND dialog, int id) {
    char text[256] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// CB_ERR (-1) when the combo box has no selection; the value goes on to the Collect functions as
// it is.
int Selection(HWND dialog, int id) { return static_cast<int>(::SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0)); }

void DrawPreview(HWND dialog, const DRAWITEMSTRUCT& dis) {
    rough::RoughFields m;
    m.symbol = 1;  // the symbol the dialog opens with
    m.value1 = rough::CollectValue(ItemText(dialog, IDC_ROUGH_VALUE1), Selection(dialog, IDC_ROUGH_PARAM1), "");
    m.value2 = rough::CollectValue(ItemText(dialog, IDC_ROUGH_VALUE2), Selection(dialog, IDC_ROUGH_PARAM2), "");
    m.extra = rough::CollectExtra(ItemText(dialog, IDC_ROUGH_EXTRA_VALUE), Selection(dialog, IDC_ROUGH_EXTRA_KIND),
                                  ItemText(dialog, IDC_ROUGH_LEVEL), "");
    m.allowance = ItemText(dialog, IDC_ROUGH_ALLOWANCE);
    m.treatment = ItemText(dialog, IDC_ROUGH_TREATMENT);
    m.sampling = ItemText(dialog, IDC_ROUGH_SAMPLING);
    HDC dc = dis.hDC;
    RECT r = dis.rcItem;
    ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    rough::PreviewMetrics metrics;
    metrics.dpi = RawDpi(dis.hwndItem);
    // Stays null at the base dpi, where the DC keeps the font it came with; the restore at the end
    // relies on that.
    HGDIOBJ oldFont = nullptr;
    if (metrics.dpi != kelvora::kBaseDpi) {
        // Scaled as the dialog draws it: the bar as long as the texts in the control's font.
        if (HFONT font = reinterpret_cast<HFONT>(::SendMessageA(dis.hwndItem, WM_GETFONT, 0, 0)))
            oldFont = ::SelectObject(dc, font);
        // Measures with the font selected in `dc` at the time of the call, so the control's font
        // has to be selected before BuildPreview runs.
        metrics.textWidth = [dc](const CString& text) {
            SIZE size = {0, 0};
            ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
            return static_cast<int>(size.cx);
        };
    }
    HPEN pen = ::CreatePen(PS_SOLID, kelvora::ScaleToDpi(1, metrics.dpi), RGB(0, 0, 255));
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    // Ellipse fills its inside with the current brush; the hollow one leaves what was drawn there
    // before visible.
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(HOLLOW_BRUSH));
    ::SetTextColor(dc, RGB(0, 0, 255));
    ::SetBkMode(dc, TRANSPARENT);
    // The order of the steps matters, because LineTo draws from the position the previous step
    // left in the DC.
    for (const rough::DrawOp& op : rough::BuildPreview(r.right - r.left, r.bottom - r.top, m, metrics)) {
        switch (op.op) {
        case rough::Op::MoveTo:
            ::MoveToEx(dc, op.x, op.y, nullptr);
            break;
        case rough::Op::LineTo:
            ::LineTo(dc, op.x, op.y);
            break;
        case rough::Op::Ellipse:
            ::Ellipse(dc, op.x, op.y, op.x2, op.y2);
            break;
        // Whatever is not a move, line or ellipse is drawn as text, with y on the baseline; a new
        // kind of step needs its own case, or it ends up here.
        default:
            ::SetTextAlign(dc, (op.op == rough::Op::TextRight ? TA_RIGHT : TA_LEFT) | TA_BASELINE);
            ::TextOutA(dc, op.x, op.y, op.text, op.text.GetLength());
            break;
        }
    }
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
    // Pen, brush and font go back before the pen is deleted, since GDI does not properly free an
    // object still selected into a DC.
    if (oldFont) ::SelectObject(dc, oldFont);
    ::DeleteObject(pen);
}

// The second value list when the list file offers none (the dialogs' list file is never named).
const char* const kStandardValues2[] = {"0.8", "1.6", "3.2", "6.3", "12.5", "25", "50", "100", "200", "400"};

void FillLists(HWND h) {
    // Has to come first: the resets below throw away what the template's list data put into some
    // of these boxes, and the selections need the entries it adds to others.
    FillFromListData(h, IDD_ROUGHSIGN);
    ::SendDlgItemMessageA(h, IDC_ROUGH_SAMPLING, CB_RESETCONTENT, 0, 0);
    ::SendDlgItemMessageA(h, IDC_ROUGH_PARAM1, CB_SETCURSEL, 0, 0);
    ::SetDlgItemTextA(h, IDC_ROUGH_VALUE1, "3.2");
    ::SendDlgItemMessageA(h, IDC_ROUGH_PARAM2, CB_SETCURSEL, 0, 0);
    ::SendDlgItemMessageA(h, IDC_ROUGH_VALUE2, CB_RESETCONTENT, 0, 0);
    ::SendDlgItemMessageA(h, IDC_ROUGH_VALUE2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("[无]"));
    // With the entry added above, the list ends up with 11 items.
    for (const char* value : kStandardValues2)
        ::SendDlgItemMessageA(h, IDC_ROUGH_VALUE2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(value));
    ::SendDlgItemMessageA(h, IDC_ROUGH_VALUE2, CB_SETCURSEL, 0, 0);
    ::SetDlgItemTextA(h, IDC_ROUGH_VALUE2, "[无]");
    ::SendDlgItemMessageA(h, IDC_ROUGH_EXTRA_KIND, CB_SETCURSEL, 0, 0);
    ::EnableWindow(::GetDlgItem(h, IDC_ROUGH_EXTRA_VALUE), FALSE);
    ::EnableWindow(::GetDlgItem(h, IDC_ROUGH_LEVEL), FALSE);
    ::SendDlgItemMessageA(h, IDC_ROUGH_LEVEL, CB_RESETCONTENT, 0, 0);
    ::SendDlgItemMessageA(h, IDC_ROUGH_EXTRA_VALUE, CB_RESETCONTENT, 0, 0);
}

// Dialog procedure of the raw side. The palettes pointer is null until WM_INITDIALOG stores it,
// hence the tests in the later cases.
INT_PTR CALLBACK RawRoughProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* palettes = reinterpret_cast<RawPalettes*>(::GetWindowLongPtrA(h, DWLP_USER));
    switch (m) {
    case WM_INITDIALOG:
        ::SetWindowLongPtrA(h, DWLP_USER, l);
        palettes = reinterpret_cast<RawPalettes*>(l);
        palettes->Create(h);
        FillLists(h);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
            ::EndDialog(h, LOWORD(w));
            return TRUE;
        }
        if (palettes && palettes->OnCommand(w, l)) return TRUE;
        // Reacts to these notifications from whichever control sends them. Invalidating merely
        // marks the preview, so several changes before the next paint cost one redraw, which
        // arrives as WM_DRAWITEM.
        if (HIWORD(w) == CBN_EDITCHANGE || HIWORD(w) == CBN_SELENDOK || HIWORD(w) == EN_CHANGE)
            ::InvalidateRect(::GetDlgItem(h, IDC_ROUGH_PREVIEW), nullptr, TRUE);
        return FALSE;
    case WM_DRAWITEM:
        // The preview is the one control drawn here; for others FALSE reports the message as not
        // handled.
        if (w != IDC_ROUGH_PREVIEW) return FALSE;
        DrawPreview(h, *reinterpret_cast<const DRAWITEMSTRUCT*>(l));
        return TRUE;
    case WM_DESTROY:
        if (palettes) palettes->Destroy();
        return FALSE;
    }
    return FALSE;
}

}  // namespace

// The palettes outlive the modal call, so the pointer held by the dialog stays valid up to
// WM_DESTROY. Null is returned because there is no result block for TimeInDialog to free.
char* RunRawRoughDialog() {
    RawPalettes palettes(rough::SymbolButtons());
    ::DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_ROUGHSIGN), Host(), RawRoughProc,
                      reinterpret_cast<LPARAM>(&palettes));
    return nullptr;
}

}  // namespace kvbench
