// The tolerance dialog's keystrokes: from the last key of a zone or fit code in
// the code field to both deviation fields shown and the UI thread idle,
// against the raw dialog of ToleranceBaseline.h brought to the same point by
// the same input. Each lookup opens and reads the table anew. The data set is
// the build's, named by the pointer files that BenchMain.cpp writes.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "Bench.h"
#include "ToleranceBaseline.h"
#include "dialogs/tolerance/ToleranceIds.h"
#include "harness/Clock.h"
#include "harness/Host.h"
#include "harness/UiDriver.h"

namespace kvbench {

namespace {

std::string Text(HWND h) {
    char text[64] = {};
    DWORD_PTR got = 0;
    ::SendMessageTimeoutA(h, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &got);
    return text;
}

struct Keystroke {
    const char* size;
    const char* code;  // its last character is the timed key, a digit
    const char* upper;  // what both fields must show afterwards
    const char* lower;
};

// Size and the code but its last character are put in untimed (as pasting
// them would), with the caret at the end of the code field.
void PrepareCodeField(kvtest::UiDriver& ui, HWND dialog, const Keystroke& k) {
    HWND size = kvtest::UiDriver::Item(dialog, IDC_TOLERANCE_BASESIZE);
    HWND code = kvtest::UiDriver::Item(dialog, IDC_TOLERANCE_CODE);
    std::string head(k.code, strlen(k.code) - 1);
    ::SendMessageA(size, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(k.size));
    ::SendMessageA(code, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(head.c_str()));
    ui.Click(code);
    ui.Key(VK_END);
}

// Then the last key is typed and timed.
Act TypeLastKey(const Keystroke& k) {
    return [k](HWND dialog, LONGLONG) -> double {
        kvtest::UiDriver ui(kvtest::MainThreadId());
        PrepareCodeField(ui, dialog, k);
        HWND code = kvtest::UiDriver::Item(dialog, IDC_TOLERANCE_CODE);
        LONGLONG start = kvtest::Now(), idle = 0;
        ui.SendKey(static_cast<WORD>(k.code[strlen(k.code) - 1]));
        if (!ui.Sync(&idle)) return -1;
        HWND upper = kvtest::UiDriver::Item(dialog, IDC_TOLERANCE_UPPER);
        HWND lower = kvtest::UiDriver::Item(dialog, IDC_TOLERANCE_LOWER);
        if (Text(code) != k.code || Text(upper) != k.upper || Text(lower) != k.lower) return -1;
        return kvtest::Milliseconds(idle - start);
    };
}

void PreparePrefixField(kvtest::UiDriver& ui, HWND dialog) {
    ui.Click(kvtest::UiDriver::Item(dialog, IDC_TOLERANCE_PREFIX));
    ui.Key(VK_END);
}

// The floor of every keystroke figure: a key into a field that no handler
// watches (the prefix), to the UI thread idle with the field repainted.
Act TypeInPrefix() {
    return [](HWND dialog, LONGLONG) -> double {
        kvtest::UiDriver ui(kvtest::MainThreadId());
        PreparePrefixField(ui, dialog);
        LONGLONG start = kvtest::Now(), idle = 0;
        ui.SendKey('7');
        if (!ui.Sync(&idle)) return -1;
        return kvtest::Milliseconds(idle - start);
    };
}

Figure KeystrokeFigure(const std::string& name, double target, const Keystroke& k) {
    OpenCall open = Export("CallToleranceDlg");
    return Figure{name, target, [open, k] { return TimeInDialog(open, TypeLastKey(k)); },
                  [k] { return TimeInDialog(RunRawToleranceDialog, TypeLastKey(k)); }};
}

}  // namespace

std::vector<Figure> ToleranceFigures() {
    // 30 mm lies in the table's first fifth, 3000 mm in its last range: the
    // scan stops at the entry, so these are a near and the farthest lookup.
    OpenCall open = Export("CallToleranceDlg");
    return {
        Figure{"tolerance: prefix key", 1.1, [open] { return TimeInDialog(open, TypeInPrefix()); },
               [] { return TimeInDialog(RunRawToleranceDialog, TypeInPrefix()); }},
        KeystrokeFigure("tolerance: zone key, 30 mm", 1.0, {"30", "H7", "+0.021", "0"}),
        KeystrokeFigure("tolerance: fit key, 30 mm", 1.0, {"30", "H7/g6", "+0.041", "+0.007"}),
        KeystrokeFigure("tolerance: zone key, 3000 mm", 1.0, {"3000", "H7", "+0.21", "0"}),
        KeystrokeFigure("tolerance: fit key, 3000 mm", 1.0, {"3000", "H7/g6", "+0.383", "+0.038"}),
    };
}

}  // namespace kvbench
