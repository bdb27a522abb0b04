// The one window search the drivers share: the benchmark and soak driver
// (Driver.h) and the test host's UiDriver each wait for a window their own way.
#pragma once
#include <windows.h>

#include <functional>

namespace kvmeasure {

// The first top-level window of `thread` that match() accepts, or null.
HWND FindThreadWindow(DWORD thread, const std::function<bool(HWND)>& match);

}  // namespace kvmeasure
