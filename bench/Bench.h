// Benchmark figures: each is a ratio of the module's time for something a user
// does against raw Win32 doing the same work, the two measured in turns in
// the same run. Times run from the call or the input to the UI thread being
// idle again (the UI driver's barrier, harness/UiDriver.h).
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

// A symbol button and its palette, as the dialog's family describes it.
using Palette = kelvora::SymbolSet;

// ------------------------------------------------------------ raw dialogs

// What every raw dialog of the baselines does as its dialog does: the
// template's list data (resource type 240) into its combo and list boxes,
// and per palette a hidden popup of as many picture buttons, shown beside its
// button by a click on it. A raw dialog procedure calls these.
class RawPalettes {
public:
    explicit RawPalettes(const std::vector<Palette>& palettes) : m_palettes(palettes) {}
    ~RawPalettes();
    void Create(HWND dialog);
    // A click on a palette's button; true when it was one.
    bool OnCommand(WPARAM wParam, LPARAM lParam);
    void Destroy();

private:
    std::vector<Palette> m_palettes;
    std::vector<HWND> m_popups;
    std::vector<HBITMAP> m_bitmaps;
};
void FillFromListData(HWND dialog, UINT templateId);
// The dpi a raw side draws a window at, found as the module finds it: the
// window's own where the system gives one, else the screen's. At 96 dpi the
// raw sides do exactly what they always did; at another they do the module's
// scaled work (lengths through kelvora::ScaleToDpi, the scaled pictures).
UINT RawDpi(HWND window);
// Picture nID of the module's resources from the set nearest to `dpi` (by
// name, "S150_6601"; the 100 % set at 96 dpi or where that one is missing).
HBITMAP RawPicture(UINT nID, UINT dpi);
// The data directory as the module finds it at every opening: the first line
// of ormisk.txt in the Windows directory, both checked to exist; ends in '\'
// ("" when there is none).
std::string PointedDataDir();

// The template run by a procedure that fills its lists and makes the popups
// and does nothing else: the baseline of a dialog whose opening does no more.
// readsDataDir: the dialog's export reads the data directory before it opens.
OpenCall RawDialog(UINT templateId, const std::vector<Palette>& palettes, bool readsDataDir = false);

// ------------------------------------------------------------ figures

// Call to shown and idle.
Figure DialogOpen(const std::string& name, OpenCall open, OpenCall raw, double target = 1.1);
// Escape in the shown dialog to the dialog gone and the UI thread idle.
Figure DialogClose(const std::string& name, OpenCall open, OpenCall raw, double target = 1.1);
// Click on a symbol button to its palette shown and idle (raw: the popup).
Figure PaletteOpen(const std::string& name, OpenCall open, OpenCall raw, const Palette& palette,
                   double target = 1.1);

// The building blocks for other figures: runs open() on the UI thread; when
// its dialog is shown and idle (at idleAt, performance-counter ticks),
// act(dialog, idleAt) runs on a driver thread and returns the time taken
// (ms; negative: failed); the dialog is then cancelled.
using Act = std::function<double(HWND dialog, LONGLONG idleAt)>;
double TimeInDialog(const OpenCall& open, const Act& act);

}  // namespace kvbench
