// What the tolerance dialog tests share: the data set installed through the
// pointer files of Wine's Windows directory (or left out), the four openers,
// and driving the dialog's fields, type list, grid and style pictures.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "dialogs/tolerance/ToleranceIds.h"
#include "framework/String.h"
#include "tests/win32/host/TestHost.h"

namespace toltest {

using kvtest::UiDriver;

const char kCaption[] = "尺寸公差标注";
const char kNoDeviation[] = "-----";
const char kMessageA[] = "对于当前数据参数,该类型没有公差可选!\n请查看数据文件是否丢失和文件位置.";
const char kMessageD[] = "输入的基本尺寸不能没有数值或小于等于0!";
const char kMessageE[] = "此种标注样式与公差类型不匹配!";
const char kMessageF[] = "基本尺寸输入为空!";
const char kMessageG[] = "公差代号输入为空!";
const char kMessageH[] = "上下偏差应为实数值!";
// Message C starts so; the table's path follows.
const char kMessageCStart[] = "打不开数据文件：";

enum Type { kShaft = 0, kHole = 1, kShaftBasisFit = 2, kHoleBasisFit = 3 };

// The data set installed through the pointer files (harness/Installation.h).
using kvtest::DataSetDir;
using kvtest::Installation;

// The four openers, by ordinal (the tests by name use ExportAs).
char* CallPlain();                            // @4
char* CallWithBaseDim(const char* size);      // @7
char* CallForPravik(const char* size);        // @8
char* CallForLunet();                         // @9

HWND WaitForTolerance(UiDriver& ui);
std::string Field(HWND dlg, int id);
// Replaces a field's text key by key (every key is one change of the field).
void Retype(UiDriver& ui, HWND dlg, int id, const char* text);
// Replaces a field's text in one change, as pasting it does.
void Paste(UiDriver& ui, HWND dlg, int id, const char* text);
// Picks a type from the drop-down list with the mouse.
void ChooseType(UiDriver& ui, HWND dlg, int type);
int SelectedType(HWND dlg);
void ClickStyle(UiDriver& ui, HWND dlg, int style);

// The cell of code in a layout section of the installed set (row, column).
bool FindLayoutCell(const char* section, const char* code, int* row, int* col);
int CellHeightOf(const char* section);  // 15 for zones, 30 for fits
POINT CellCenter(HWND dlg, int row, int col, int cellHeight);
// The screen point of code's cell in the shown section; false if it is out of view.
bool CellOnScreen(HWND dlg, const char* section, const char* code, POINT* screen);
bool ClickCell(UiDriver& ui, HWND dlg, const char* section, const char* code);

// The message box shown now (null after timeoutMs), its text, and closing it.
HWND WaitForMessage(UiDriver& ui, DWORD timeoutMs = 5000);
std::string MessageText(HWND box);
void CloseMessage(UiDriver& ui, HWND box);
// Expects exactly this message now, closes it and checks that no second one follows.
void ExpectMessageOnce(UiDriver& ui, const std::string& text);
// True if a message box of the module is open now.
bool MessageOpen();

inline kvtest::Picture OnScreen(HWND hWnd) { return UiDriver::CaptureScreen(hWnd); }
// Red pixels on the frame line one pixel outside the picture of style.
int FramePixels(HWND dlg, const kvtest::Picture& screen, int style);

}  // namespace toltest
