#include "framework/Dpi.h"

#include <cstdint>
#include <cstdio>
#include "framework/ModuleState.h"

namespace {
const char kDpiProperty[] = "Kv.Dpi";

UINT SystemDpiOf(HWND hWnd) {
    using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
    // Present from Windows 10 1607 on; older systems give the screen's dpi
    // only. Looked up at each call: a guarded static would stay behind the
    // module's unloading.
    const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowProc>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && hWnd) {
        UINT dpi = getDpiForWindow(hWnd);
        if (dpi != 0) return dpi;
    }
    HDC screen = ::GetDC(nullptr);
    int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kelvora::kBaseDpi;
}
}  // namespace

UINT AfxGetWindowDpi(HWND hWnd) {
    HWND root = hWnd ? ::GetAncestor(hWnd, GA_ROOT) : nullptr;
    if (root) {
        if (HANDLE moved = ::GetPropA(root, kDpiProperty))
            return static_cast<UINT>(reinterpret_cast<uintptr_t>(moved));
    }
    return SystemDpiOf(hWnd);
}

void AfxSetWindowDpi(HWND hTopLevel, UINT dpi) {
    // The property goes with the window (the system removes what is left at its end).
    ::SetPropA(hTopLevel, kDpiProperty, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(dpi)));
}

void AfxForgetWindowDpi(HWND hTopLevel) { ::RemovePropA(hTopLevel, kDpiProperty); }

HBITMAP AfxLoadPicture(UINT nID, UINT dpi) {
    const UINT flags = LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT;
    HINSTANCE module = AfxGetResourceHandle();
    int scale = kelvora::PictureScaleForDpi(dpi);
    if (scale != 100) {
        // The scaled sets are named by scale and number: "S150_6601".
        char name[24];
        snprintf(name, sizeof name, "S%d_%u", scale, static_cast<unsigned>(LOWORD(nID)));
        if (HANDLE image = ::LoadImageA(module, name, IMAGE_BITMAP, 0, 0, flags)) return static_cast<HBITMAP>(image);
    }
    return static_cast<HBITMAP>(::LoadImageA(module, MAKEINTRESOURCEA(LOWORD(nID)), IMAGE_BITMAP, 0, 0, flags));
}
