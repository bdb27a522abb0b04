// Dialog cycles for the soak: open a dialog through its export, use its main
// control, then OK (even cycles) or cancel (odd ones), all in this process,
// with the UI on the calling thread and the input from a driver thread.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/Driver.h"

namespace kvsoak {

using kvmeasure::Driver;

// Runs the dialog modally; returns the export's block (or null).
using OpenCall = std::function<char*(HMODULE module)>;
// Uses the dialog's main control; `cycle` varies the choice.
using UseScript = std::function<void(Driver& ui, HWND dialog, int cycle)>;

struct SoakDialog {
    const char* name;
    OpenCall open;
    UseScript use;
};

// The dialogs the soak runs (SoakDialogs.cpp; each dialog adds its line there).
const std::vector<SoakDialog>& SoakDialogs();

// An export without arguments that returns a block, called by name.
OpenCall Export(const char* name);
// An export that takes a host's string object (__stdcall), with this text.
OpenCall ExportWithCode(const char* name, const char* text);
// Opens the palette of the symbol button `buttonId` and picks a cell (cycle % cells).
void PickSymbol(Driver& ui, HWND dialog, int buttonId, int cycle);

// The UI thread: a visible host window that owns the dialogs; installs the idle watch.
HWND SoakHost();

// Runs `cycles` cycles of dialog `d` of `module`; afterEach runs on the UI
// thread after each cycle. Returns what went wrong, empty when nothing did.
std::string RunCycles(HMODULE module, const SoakDialog& d, int cycles, const std::function<void()>& afterEach = {});
// Loads the module `path`, runs one cycle of a dialog (each in turn) and
// frees the module again, `rounds` times; the module must really go away.
std::string RunLoadRounds(const char* path, int rounds);

}  // namespace kvsoak
