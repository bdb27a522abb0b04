/*
 * Finds a thread's top-level window by handing EnumThreadWindows a callback that applies the
 * caller's predicate and stops at its first hit.
 */
#include "ThreadWindow.h"

namespace kvmeasure {

namespace {
struct FindData {
    const std::function<bool(HWND)>* match;
    // Stays null when no window matches.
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

}  // namespace kvmeasure
