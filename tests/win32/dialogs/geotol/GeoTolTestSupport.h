// Helpers of the geometric tolerance tests: the data directories installed
// through pointer files, and finding and driving the dialog and its picker.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/geotol/GeoTolIds.h"
#include "tests/win32/host/TestHost.h"

namespace geotest {

typedef char* (*DialogExport)();
char* CallDefault();  // CallShapePositionDlg by name
char* CallLunet();    // CallShapePositionDlgForLunet by ordinal

// Points "ormisk.txt" at the build directory, whose Dat folder holds the
// generated tables, and "lunet.txt" at a fresh directory with a GBK name whose
// Dat folder holds the small tables a test writes.
class GeoTolTest : public testing::Test {
protected:
    void SetUp() override;
    // Writes Dat\<name> of the "lunet.txt" directory.
    void WriteLunetTable(const char* name, const std::string& text);
    std::string LunetDatPath(const char* name) const { return m_lunetDir + "\\Dat\\" + name; }

    kvtest::Installation m_install;
    std::string m_lunetDir;
};

HWND WaitForShapeDialog(kvtest::UiDriver& ui);
// The symbol set of the dialog's button `button`.
const kelvora::SymbolSet& SymbolSetOf(int button);
// Picks the symbol at palette index `index` of the button `button`.
void Pick(kvtest::UiDriver& ui, HWND dialog, int button, int index);
// The characteristic at palette index `index`.
void PickCharacteristic(kvtest::UiDriver& ui, HWND dialog, int index);

// The visible value picker of the main thread, or null after the timeout.
HWND WaitForPicker(kvtest::UiDriver& ui, DWORD timeoutMs = 3000);
// Clicks "..." and waits for the picker.
HWND Browse(kvtest::UiDriver& ui, HWND dialog);
std::vector<std::string> Rows(HWND picker);
std::vector<std::string> Grades(HWND picker);
std::string SelectedGrade(HWND picker);
void ClickRow(kvtest::UiDriver& ui, HWND picker, int index);
// Drops the grade list down and clicks the grade at `index`.
void ChooseGrade(kvtest::UiDriver& ui, HWND picker, int index);
// Screen rectangle of a window.
RECT ScreenRect(HWND h);

}  // namespace geotest
