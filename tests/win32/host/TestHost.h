// Test host for the module: loads Kelvora.dll like a host program does, and
// drives dialogs with real mouse and keyboard input from a second thread
// while the export's modal loop runs on the main thread, which owns the
// harness's host window (harness/Host.h).
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/DialogVerbs.h"
#include "harness/Host.h"
#include "harness/Installation.h"
#include "harness/UiDriver.h"

class CDialog;

namespace kvtest {

// Kelvora.dll, loaded once for the whole test program (next to the test executable).
HMODULE Module();
FARPROC ExportByName(const char* name);
FARPROC ExportByOrdinal(WORD ordinal);
// An export as a typed function pointer, e.g. ExportAs<char* (*)()>("CallWeldingDlg").
template <class F>
F ExportAs(const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(ExportByName(name)));
}
template <class F>
F ExportAs(WORD ordinal) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(ExportByOrdinal(ordinal)));
}

// Copies a block returned by an export (or "<null>") and frees it on the process heap;
// the test fails if the block is not exactly the code's byte length + 1.
std::string TakeBlock(char* block);
// Test sources are compiled like the module: narrow literals are GBK.
// Utf8() makes GBK readable in assertion messages.
std::string Utf8(const std::string& gbk);

// Runs call() on the calling (main) thread and script(driver) on a driver
// thread. If the call has not returned graceMs after the script ended, a
// watchdog cancels every dialog of the main thread and the test fails.
char* RunDialogRaw(const std::function<char*()>& call, const std::function<void(UiDriver&)>& script,
                   DWORD graceMs = 5000);
// The ways a user dismisses a dialog without confirming it: the cancel button,
// the close box and the Escape key.
using Dismissal = void (*)(UiDriver& ui, HWND dialog);
extern const Dismissal kDismissals[3];

// A control as a dialog template states it, in dialog units.
struct TemplateControl {
    int id;
    const char* cls;   // window class
    const char* text;  // GBK; null: not checked
    RECT dlu;          // x, y, width, height
    bool tabStop;
};
// Checks an open dialog against its template: the client area of widthDlu x
// heightDlu and each control's class, text, place and tab stop.
void ExpectTemplate(HWND dialog, int widthDlu, int heightDlu, const std::vector<TemplateControl>& controls);

// Runs a test-only dialog of the test program modally while script(driver,
// its window) drives it; the dialog is found by its caption (GBK).
void RunTestDialog(CDialog& dialog, const char* caption, const std::function<void(UiDriver&, HWND)>& script);
// As RunDialogRaw, the block taken with TakeBlock.
std::string RunDialog(const std::function<char*()>& call, const std::function<void(UiDriver&)>& script,
                      DWORD graceMs = 5000);

// Leaves a dialog by each of kDismissals, opening it anew with call each time; open finds the
// dialog and may fill it first. Each run must give null, with the host window
// disabled while the dialog is open and enabled again afterwards.
void ExpectEveryCancelGivesNull(const std::function<char*()>& call, const std::function<HWND(UiDriver&)>& open);

}  // namespace kvtest
