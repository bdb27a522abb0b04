#include "GeoTolTestSupport.h"

#include <cstdio>
#include "dialogs/geotol/GeoTolSymbols.h"

using kvtest::UiDriver;

namespace geotest {

namespace {

void WriteFile(const std::string& path, const std::string& content) {
    FILE* file = kvtest::OpenFile(path, "wb");
    ASSERT_TRUE(file) << path;
    fwrite(content.data(), 1, content.size(), file);
    fclose(file);
}

}  // namespace

char* CallDefault() { return kvtest::ExportAs<DialogExport>("CallShapePositionDlg")(); }
char* CallLunet() { return kvtest::ExportAs<DialogExport>(static_cast<WORD>(10))(); }

void GeoTolTest::SetUp() {
    m_lunetDir = m_install.MakeDir("KvGeoTol乗");  // ends in the trail byte 0x5C
    ::CreateDirectoryW(kvtest::WidePath(m_lunetDir + "\\Dat").c_str(), nullptr);
    std::string exeDir = kvtest::DataSetDir();
    m_install.Point("\\ormisk.txt", exeDir.substr(0, exeDir.size() - 1));
    m_install.Point("\\lunet.txt", m_lunetDir);
}

void GeoTolTest::WriteLunetTable(const char* name, const std::string& text) { WriteFile(LunetDatPath(name), text); }

HWND WaitForShapeDialog(UiDriver& ui) { return ui.WaitForDialog("形位公差"); }

const kelvora::SymbolSet& SymbolSetOf(int button) {
    for (const kelvora::SymbolSet& set : geotol::SymbolButtons())
        if (set.buttonId == button) return set;
    ADD_FAILURE() << button << " is no symbol button";
    return geotol::CharacteristicButton();
}

void Pick(UiDriver& ui, HWND dialog, int button, int index) {
    kvtest::PickSymbol(ui, dialog, SymbolSetOf(button), index);
}

void PickCharacteristic(UiDriver& ui, HWND dialog, int index) {
    kvtest::PickSymbol(ui, dialog, geotol::CharacteristicButton(), index);
}

HWND WaitForPicker(UiDriver& ui, DWORD timeoutMs) {
    return ui.WaitForWindow(
        [](HWND h) {
            char cls[32] = {};
            ::GetClassNameA(h, cls, sizeof cls);
            return strcmp(cls, "#32770") == 0 && ::IsWindowVisible(h) && ::GetDlgItem(h, IDC_VALUE_ROWS);
        },
        timeoutMs);
}

HWND Browse(UiDriver& ui, HWND dialog) {
    ui.Click(UiDriver::Item(dialog, IDC_SHAPE_BROWSE));
    return WaitForPicker(ui);
}

std::vector<std::string> Rows(HWND picker) {
    HWND list = ::GetDlgItem(picker, IDC_VALUE_ROWS);
    std::vector<std::string> rows;
    int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) rows.push_back(UiDriver::ItemText(list, i));
    return rows;
}

std::vector<std::string> Grades(HWND picker) {
    HWND combo = ::GetDlgItem(picker, IDC_VALUE_GRADE);
    std::vector<std::string> grades;
    int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) grades.push_back(UiDriver::ItemText(combo, i));
    return grades;
}

std::string SelectedGrade(HWND picker) { return UiDriver::Text(::GetDlgItem(picker, IDC_VALUE_GRADE)); }

void ClickRow(UiDriver& ui, HWND picker, int index) {
    HWND list = ::GetDlgItem(picker, IDC_VALUE_ROWS);
    ::SendMessageA(list, LB_SETTOPINDEX, index, 0);
    RECT r = {};
    ::SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    ui.ClickAt(UiDriver::ClientToScreenPt(list, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

void ChooseGrade(UiDriver& ui, HWND picker, int index) {
    kvtest::PickComboItem(ui, ::GetDlgItem(picker, IDC_VALUE_GRADE), index);
}

RECT ScreenRect(HWND h) {
    RECT r = {};
    ::GetWindowRect(h, &r);
    return r;
}

}  // namespace geotest
