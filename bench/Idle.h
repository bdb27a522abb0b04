// When the UI thread has caught up: everything queued for it (sent and posted
// messages, input, paints) handled and nothing left but timers. A sentinel
// message posted to the UI thread comes back as soon as posted messages are
// done; while input or paints are still queued it is posted again after the
// next message the thread takes, until it finds the queue empty. Timers are
// left out (a caret blinks for ever).
#pragma once
#include <windows.h>

#include <functional>

namespace kvmeasure {

// Performance-counter ticks and their conversion.
LONGLONG Now();
double Milliseconds(LONGLONG ticks);

// Installs the watch on the calling thread (the UI thread); once per thread.
void InstallIdleWatch();

// From another thread: waits until the UI thread is idle; the time it got
// there in *when. False on timeout.
bool WaitIdle(LONGLONG* when = nullptr, DWORD timeoutMs = 10000);

// Watches for the next top-level window that match() accepts being shown
// (WM_SHOWWINDOW on the UI thread); from then on it waits for idle at once,
// with no delay of a polling thread. Call before whatever shows the window.
void ExpectShown(const std::function<bool(HWND)>& match);
// Waits for ExpectShown's window to be shown and the UI thread idle after it.
// Returns the window (null on timeout), the idle time in *when.
HWND WaitShownIdle(LONGLONG* when = nullptr, DWORD timeoutMs = 10000);

// Matches for ExpectShown.
bool IsDialogWindow(HWND h);  // a top-level "#32770"
inline std::function<bool(HWND)> AnyDialog() { return IsDialogWindow; }
std::function<bool(HWND)> PopupOf(HWND owner);  // an owned popup that is no dialog

}  // namespace kvmeasure
