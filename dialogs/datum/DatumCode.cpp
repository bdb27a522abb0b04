#include "DatumCode.h"

#include "framework/CharClass.h"

namespace datum {

namespace {
const char kCircle[] = "%%c";
const char kSphere[] = "S%%c";
}  // namespace

LetterCheck CheckLetter(const CString& letter) {
    if (letter.IsEmpty()) return LetterCheck::Empty;
    char first = letter[0];
    return kelvora::IsUpperLetter(first) ? LetterCheck::Ok : LetterCheck::NotUppercaseStart;
}

CString FormatCode(const DatumFields& f) {
    int type = f.type;
    CString size = f.size;
    if (type == 4 || type == 5) {
        size = (type == 4 ? kCircle : kSphere) + size;
        type = 3;
    }
    CString code;
    code.Format("{B%d*%s*%s}", type, static_cast<LPCSTR>(f.letter), static_cast<LPCSTR>(size));
    return code;
}

codes::ReadResult ReadCode(const CString& code, DatumFields& out) {
    using codes::ReadResult;
    CString body;
    ReadResult result = codes::CodeBody(code, "{B", body);
    if (result != ReadResult::Ok) return result;
    int typeEnd = codes::FindChars(body, "*");
    int letterEnd = typeEnd < 0 ? -1 : codes::FindChars(body, "*", typeEnd + 1);
    if (letterEnd < 0) return ReadResult::Malformed;
    DatumFields fields;
    CString letter = body.Mid(typeEnd + 1, letterEnd - typeEnd - 1);
    if (!codes::ReadSmallInt(body.Left(typeEnd), 3, fields.type) || CheckLetter(letter) != LetterCheck::Ok)
        return ReadResult::Malformed;
    fields.letter = letter;
    fields.size = body.Mid(letterEnd + 1);
    if (fields.type == 3) {
        if (codes::StartsWith(fields.size, kSphere)) {
            fields.type = 5;
            fields.size = fields.size.Mid(4);
        } else if (codes::StartsWith(fields.size, kCircle)) {
            fields.type = 4;
            fields.size = fields.size.Mid(3);
        }
    }
    out = fields;
    return ReadResult::Ok;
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
