// The dpi the module draws a window at, and its pictures at that dpi.
#pragma once
#include "framework/DpiScale.h"
#include "framework/Win.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_DPICHANGED_AFTERPARENT
#define WM_DPICHANGED_AFTERPARENT 0x02E3
#endif

// The dpi of a window: the one its dialog took from WM_DPICHANGED, else the
// window's own where the system gives one (GetDpiForWindow, looked up at run
// time), else the screen's. A host that is not dpi-aware gets 96 where the
// system stretches its windows.
UINT AfxGetWindowDpi(HWND hWnd);
// Records the dpi a top-level window moved to (its WM_DPICHANGED), and
// forgets it when the window goes.
void AfxSetWindowDpi(HWND hTopLevel, UINT dpi);
void AfxForgetWindowDpi(HWND hTopLevel);
// A length given in pixels at 96 dpi, at the dpi of hWnd.
inline int AfxScaleForWindow(int pixels, HWND hWnd) { return kelvora::ScaleToDpi(pixels, AfxGetWindowDpi(hWnd)); }

// Picture nID of the module's resources from the set drawn nearest to `dpi`
// (the 100 % set where that one is missing), loaded with the first pixel's
// colour and the standard greys mapped to the system's 3-D colours. The
// caller frees it.
HBITMAP AfxLoadPicture(UINT nID, UINT dpi);
