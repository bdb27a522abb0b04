// Benchmark figures: each is a ratio of the module's time for something a user
// does against raw Win32 doing the same work, the two measured in turns in
// the same run. Times run from the call or the input to the UI thread being
// idle again (Idle.h).
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/SymbolSet.h"

namespace kvbench {

// One timed run in milliseconds; negative when the run failed.
using Run = std::function<double()>;

struct Figure {
    std::string name;
    double target;  // highest acceptable ratio
    Run subject;    // the module
    Run baseline;   // raw Win32
};

// The figures to measure (Figures.cpp; each dialog adds its lines there).
std::vector<Figure> Figures();

// Kelvora.dll, loaded for the whole run, and the bench's host window (the UI thread).
HMODULE Module();
HWND Host();

// Runs a dialog modally on the UI thread; returns the export's block or null.
using OpenCall = std::function<char*()>;
OpenCall Export(const char* name);

// The pictures of a symbol button's palette, as its dialog adds them.
// A symbol button and its palette, as the dialog's family describes it.
using Palette = kelvora::SymbolSet;

// Call to shown and idle; baseline: DialogBoxParam of the template with a
// trivial procedure that also creates a hidden popup of picture buttons per palette.
Figure DialogOpen(const std::string& name, OpenCall open, UINT templateId, const std::vector<Palette>& palettes,
                  double target = 1.3);
// Click on a symbol button to its palette shown and idle; baseline: a click
// on the raw dialog's button that shows a hidden popup with as many picture buttons.
Figure PaletteOpen(const std::string& name, OpenCall open, UINT templateId, const Palette& palette,
                   double target = 1.1);

// The building blocks for other figures: runs open() on the UI thread; when
// its dialog is shown and idle (at idleAt, performance-counter ticks),
// act(dialog, idleAt) runs on a driver thread and returns the time taken
// (ms; negative: failed); the dialog is then cancelled.
using Act = std::function<double(HWND dialog, LONGLONG idleAt)>;
double TimeInDialog(const OpenCall& open, const Act& act);
// The raw dialog of the baselines, run as TimeInDialog runs an export.
char* RunRawDialog(UINT templateId, const std::vector<Palette>& palettes);

}  // namespace kvbench
