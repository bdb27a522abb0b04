#include "ThreadWindow.h"

#include <cstring>

namespace kvtest {

namespace {
struct FindData {
    const std::function<bool(HWND)>* match;
    HWND found;
};
BOOL CALLBACK FindProc(HWND h, LPARAM l) {
    auto* d = reinterpret_cast<FindData*>(l);
    if ((*d->match)(h)) {
        d->found = h;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND FindThreadWindow(DWORD thread, const std::function<bool(HWND)>& match) {
    FindData d = {&match, nullptr};
    ::EnumThreadWindows(thread, FindProc, reinterpret_cast<LPARAM>(&d));
    return d.found;
}

bool IsDialogWindow(HWND h) {
    char cls[16] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    return strcmp(cls, "#32770") == 0 && !(::GetWindowLongA(h, GWL_STYLE) & WS_CHILD);
}

std::function<bool(HWND)> PopupOf(HWND owner) {
    return [owner](HWND h) {
        return !IsDialogWindow(h) && (::GetWindowLongA(h, GWL_STYLE) & WS_POPUP) && ::GetWindow(h, GW_OWNER) == owner;
    };
}

}  // namespace kvtest
