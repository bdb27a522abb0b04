#include "DatumCode.h"

namespace datum {

LetterCheck CheckLetter(const CString& letter) {
    if (letter.IsEmpty()) return LetterCheck::Empty;
    char first = letter[0];
    return first >= 'A' && first <= 'Z' ? LetterCheck::Ok : LetterCheck::NotUppercaseStart;
}

void WriteTargetAsType3(int& type, CString& size) {
    if (type == 4) {
        type = 3;
        size = "%%c" + size;
    } else if (type == 5) {
        type = 3;
        size = "S%%c" + size;
    }
}

CString FormatCode(int type, const CString& letter, const CString& size) {
    CString code;
    code.Format("{B%d*%s*%s}", type, static_cast<LPCSTR>(letter), static_cast<LPCSTR>(size));
    return code;
}

const char* SizeLabel(int type) {
    switch (type) {
    case 3:
        return "尺寸axb:";
    case 4:
        return "尺寸φ:";
    case 5:
        return "尺寸Sφ:";
    default:
        return nullptr;
    }
}

bool TakesSize(int type) { return type >= 3 && type < kTypeCount; }

}  // namespace datum
