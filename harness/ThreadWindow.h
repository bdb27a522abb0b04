// Finding the windows of one thread: the driver, the hosts and the watchdogs
// look for dialogs and popups this way.
#pragma once
#include <windows.h>

#include <functional>

namespace kvtest {

// The first top-level window of `thread` that match() accepts, or null.
HWND FindThreadWindow(DWORD thread, const std::function<bool(HWND)>& match);

bool IsDialogWindow(HWND h);  // a top-level "#32770"
std::function<bool(HWND)> PopupOf(HWND owner);  // an owned popup that is no dialog

}  // namespace kvtest
