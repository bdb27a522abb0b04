// The value tables of the tolerance value picker and the picker's arithmetic.
// A table is a stream of tokens (runs of non-blank characters; blanks, tabs
// and line ends only separate them) taken in threes: grade, size range,
// tolerance value. Portable: no Win32 header, so it is tested natively.
#pragma once
#include <cstddef>
#include "framework/Collections.h"
#include "framework/String.h"

namespace geotol {

// Longest token of a record, in bytes. A record with a longer token, or with
// a NUL byte inside a token, is skipped whole: cutting it would show, or write
// into the drawing, another size or value than the table holds.
const int kTokenLimit = 11;

// Appends one row per record of `grade` (compared byte for byte) in file
// order. A record cut short at the end is ignored.
void ReadValueRows(const char* text, size_t length, const CString& grade, CStringArray& rows);

// The row of a record: size and value, each padded to 10 characters, a tab between.
CString FormatValueRow(const CString& size, const CString& value);
// The value token of a row made by FormatValueRow, whole: tokens hold no blank or tab.
CString ValueOfRow(const CString& row);

struct PickerRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where the picker goes beside the target edit (screen coordinates): its
// right edge on the target's left edge, or its left edge on the target's
// right edge when it would start left of the screen; top edges aligned, or
// bottom edges when it would reach below the screen. Nothing else is clamped.
PickerRect PlacePicker(const PickerRect& target, const PickerRect& picker, int screenHeight);

}  // namespace geotol
