// The few Win32 declarations the host uses, as the system headers have them:
// the host is built without a Windows SDK (Kelvora.hpp brings the basic types).
#pragma once
#include "Kelvora.hpp"

typedef void* HANDLE;
struct HWND__;
typedef HWND__* HWND;
#if defined(_M_X64)
typedef unsigned long long WPARAM;
typedef long long LPARAM;
typedef unsigned long long UINT_PTR;
typedef unsigned long long SIZE_T;
#else
typedef unsigned int WPARAM;
typedef long LPARAM;
typedef unsigned int UINT_PTR;
typedef unsigned long SIZE_T;
#endif
typedef void(__stdcall* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
typedef BOOL(__stdcall* WNDENUMPROC)(HWND, LPARAM);

#define STD_OUTPUT_HANDLE (static_cast<DWORD>(-11))
#define WM_COMMAND 0x0111
#define IDOK 1
#define TRUE 1
#define FALSE 0
#define IDCANCEL 2
#define KEY_READ 0x20019
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(0x80000001ul))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(0x80000002ul))

extern "C" {
__declspec(dllimport) void __stdcall ExitProcess(UINT uExitCode);
__declspec(dllimport) HANDLE __stdcall GetStdHandle(DWORD nStdHandle);
__declspec(dllimport) BOOL __stdcall WriteFile(HANDLE, const void*, DWORD, DWORD*, void*);
__declspec(dllimport) HANDLE __stdcall GetProcessHeap(void);
__declspec(dllimport) BOOL __stdcall HeapFree(HANDLE, DWORD, void*);
__declspec(dllimport) SIZE_T __stdcall HeapSize(HANDLE, DWORD, const void*);
__declspec(dllimport) DWORD __stdcall GetCurrentThreadId(void);
__declspec(dllimport) DWORD __stdcall GetCurrentProcessId(void);

__declspec(dllimport) UINT_PTR __stdcall SetTimer(HWND, UINT_PTR, UINT, TIMERPROC);
__declspec(dllimport) BOOL __stdcall KillTimer(HWND, UINT_PTR);
__declspec(dllimport) BOOL __stdcall EnumThreadWindows(DWORD, WNDENUMPROC, LPARAM);
__declspec(dllimport) BOOL __stdcall PostMessageA(HWND, UINT, WPARAM, LPARAM);
__declspec(dllimport) int __stdcall GetClassNameA(HWND, char*, int);
__declspec(dllimport) BOOL __stdcall IsWindowVisible(HWND);

__declspec(dllimport) LONG __stdcall RegOpenKeyExA(HKEY, LPCSTR, DWORD, DWORD, HKEY*);
__declspec(dllimport) LONG __stdcall RegCloseKey(HKEY);
}
