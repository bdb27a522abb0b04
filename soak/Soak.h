// Dialog cycles for the soak: open a dialog through its export, use its main
// control, then OK (even cycles) or cancel (odd ones), all in this process,
// with the UI on the calling thread and the input from a driver thread.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/DialogVerbs.h"
#include "harness/Installation.h"
#include "harness/Probe.h"
#include "harness/UiDriver.h"

namespace kvsoak {

using Driver = kvtest::UiDriver;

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
// The UTF-16 twins: an export without arguments, and one that takes a UTF-16
// text (__stdcall); their blocks are freed as the narrow ones are.
OpenCall ExportW(const char* name);
OpenCall ExportWithWideText(const char* name, const wchar_t* text);
// Picks a symbol of `set`'s button, each cycle the next one (cycle % symbols).
void PickCycleSymbol(Driver& ui, HWND dialog, const kelvora::SymbolSet& set, int cycle);

// Points the installation at what the soak's dialogs read: the data set of the
// build for every opener (the Pravik one's below Common Files).
void InstallSoakData(kvtest::Installation& installation);

// The UI thread: the harness's host window, which owns the dialogs, made active.
HWND SoakHost();

// Runs `cycles` cycles of dialog `d` of `module`; afterEach runs on the UI
// thread after each cycle. Returns what went wrong, empty when nothing did.
std::string RunCycles(HMODULE module, const SoakDialog& d, int cycles, const std::function<void()>& afterEach = {});
// Loads the module `path`, runs one cycle of a dialog (each in turn) and
// frees the module again, `rounds` times; the module must really go away.
// afterEach runs after each round.
std::string RunLoadRounds(const char* path, int rounds, const std::function<void()>& afterEach = {});

// What each unload may leave behind: the C++ runtime linked into the module
// keeps its thread library's record of the unloading thread (on that
// library's reuse list, which it never frees) and the records of the locks it
// made on first use; nothing in the runtime gives them back.
struct UnloadResidue {
    long heapBlocks;
    long long heapBytes;
};
#if defined(_WIN64)
const UnloadResidue kRuntimeResidue = {0, 0};  // the 64-bit runtime keeps none of them
#else
const UnloadResidue kRuntimeResidue = {3, 224};
#endif

// The probes around two equal windows of runs: start, between them, end.
struct Windows {
    kvtest::Resources start, middle, end;
};
// What the runs lost, start to end. Committed memory moves in whole granules
// (a heap commits 64 KB more when its highest live block crosses a granule's
// end, with no more held, and keeps it): such a step comes once, a leak comes
// in every window, so private bytes count only when both windows grew them.
// Everything else counts exactly.
std::vector<kvtest::Growth> GrowthOver(const Windows& w);
// The same beyond the residue of `rounds` load and unload rounds (both windows').
std::vector<kvtest::Growth> GrowthBeyondResidue(const Windows& w, int rounds);

}  // namespace kvsoak
