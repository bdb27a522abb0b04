// The datum code from any letter and size texts and any type number: the
// letter rule, the target sizes written as type 3, and the code's fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dialogs/datum/DatumCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    int type = static_cast<int8_t>(data[0]);
    size_t split = data[1] % (size - 1);
    const char* rest = reinterpret_cast<const char*>(data + 2);
    size_t restSize = size - 2;
    if (split > restSize) split = restSize;
    // Texts from edit controls end at their first NUL.
    CString letter(rest, static_cast<int>(strnlen(rest, split)));
    CString sizeField(rest + split, static_cast<int>(strnlen(rest + split, restSize - split)));

    datum::LetterCheck check = datum::CheckLetter(letter);
    if ((check == datum::LetterCheck::Empty) != letter.IsEmpty()) abort();
    (void)datum::SizeLabel(type);
    bool takesSize = datum::TakesSize(type);
    datum::DatumFields fields;
    fields.type = type;
    fields.letter = letter;
    fields.size = sizeField;
    CString code = datum::FormatCode(fields);
    // Targets 4 and 5 are written as type 3 with the diameter sign before the size.
    int written = takesSize ? 3 : type;
    CString sizeText = type == 4 ? "%%c" + sizeField : type == 5 ? "S%%c" + sizeField : sizeField;
    CString expected;
    expected.Format("{B%d*", written);
    expected += letter + "*" + sizeText + "}";
    if (code != expected) abort();
    return 0;
}
