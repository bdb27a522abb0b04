// The host side of the benchmarks and the soak: a visible top-level window
// on the UI thread that owns the dialogs, with the idle watch installed.
#pragma once
#include <windows.h>

namespace kvmeasure {

// Made on the first call (that thread becomes the UI thread); every call
// makes it the active window again.
HWND HostWindow();
DWORD UiThread();
// Handles what is queued for the calling thread.
void PumpMessages();
// Runs while `thread` has not ended, handling the calling thread's messages.
void WaitServing(HANDLE thread);
// Posts IDCANCEL to every dialog of the UI thread.
void CancelDialogs();

}  // namespace kvmeasure
