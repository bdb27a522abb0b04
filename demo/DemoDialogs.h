// The dialogs the demo host offers: one row per export, with the steps the
// scripted tour takes while the dialog is open.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "harness/UiDriver.h"

namespace demo {

// Saves a picture of what is on the screen now (dialog and any popup of it)
// as <folder>/<name>.png.
using Shot = std::function<void(const std::string& name)>;

struct DemoDialog {
    const char* title;       // button text in the demo window (GBK)
    const char* exportName;  // export of Kelvora.dll
    const char* argument;    // text argument for the __stdcall exports, or null
    // Tour steps with the dialog open; the tour cancels the dialog afterwards.
    void (*tour)(kvtest::UiDriver& ui, HWND dialog, const Shot& shot);
};

extern const DemoDialog kDemoDialogs[];
extern const int kDemoDialogCount;

}  // namespace demo
