// The host side of the tests, the benchmarks and the soak: a visible
// top-level window on the UI thread that owns the dialogs, with the UI
// driver's hooks installed on that thread.
#pragma once
#include <windows.h>

namespace kvtest {

// Made on the first call; that thread becomes the UI thread.
HWND HostWindow();
DWORD MainThreadId();
// Makes the host window the active window of the UI thread again.
void ActivateHost();
// Handles what is queued for the calling thread.
void PumpMessages();
// Runs while `thread` has not ended, handling the calling thread's messages.
void WaitServing(HANDLE thread);
// Posts IDCANCEL to every dialog of the UI thread.
void CancelDialogs();

}  // namespace kvtest
