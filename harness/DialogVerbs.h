// What a user does in a dialog, as one step each: retype a field, pick an
// item of a combo box's list, open a symbol button's palette and pick one of
// its symbols. Each step is real input ending on the driver's barrier; what
// cannot be done goes to the fault handler (Fault.h). The tests, the bench,
// the soak and the demo host use these and state no family fact of their own:
// a symbol is named by its button's kelvora::SymbolSet and its palette index.
#pragma once
#include <windows.h>

#include "harness/UiDriver.h"

namespace kelvora {
struct SymbolSet;  // controls/SymbolSet.h: a symbol button's control and pictures in palette order
}

namespace kvtest {

// The edit a user types into: the field itself, or the edit of an editable combo box.
HWND EditOf(HWND field);
// Clicks into the field, goes to its end and deletes its text with Backspace.
void EmptyField(UiDriver& ui, HWND field);
// Empties the field, then types `gbk` key by key.
void Retype(UiDriver& ui, HWND field, const char* gbk);
// Empties the field, then types `text` as Unicode input (as an input method gives it).
void RetypeUnicode(UiDriver& ui, HWND field, const wchar_t* text);

// Drops the combo box's list with a click on its arrow and clicks item
// `index` (scrolled into view first, as the wheel would); true once the list
// has closed.
bool PickComboItem(UiDriver& ui, HWND combo, int index);

// The visible palette of the UI thread: a popup, not a dialog, holding cells.
HWND WaitForPalette(UiDriver& ui, DWORD timeoutMs = 5000);
// Clicks a symbol button and waits for its palette.
HWND OpenPalette(UiDriver& ui, HWND button);
// Opens the palette of `set`'s button in `dialog` and clicks the cell of
// symbol `index` (palette order); true once the palette has closed.
bool PickSymbol(UiDriver& ui, HWND dialog, const kelvora::SymbolSet& set, int index);

}  // namespace kvtest
