#include "ToleranceZone.h"

#include <cstring>

#include "framework/NumberText.h"

namespace tolerance {

bool IsTwoLetterZone(char first, char second) {
    if (!kelvora::IsLetter(first) || !kelvora::IsLetter(second)) return false;
    if (second == first + 1 || second == 's') return true;
    // Written with a capital second letter in the table and the layout.
    if (first == 'J' && second == 'S') return true;
    if ((first == 'Z' && second >= 'A' && second <= 'C') || (first == 'z' && second >= 'a' && second <= 'c'))
        return true;
    return false;
}

bool IsZoneCodeAdmitted(const char* code) {
    int length = static_cast<int>(std::strlen(code));
    if (length < 2 || !kelvora::IsLetter(code[0])) return false;
    int p = 0;
    while (p < length && !kelvora::IsDigit(code[p])) ++p;
    if (p > 2) return false;
    if (kelvora::ReadIntLikeAtoi(code + p, length - p) > kMaxGrade) return false;
    return p < 2 || IsTwoLetterZone(code[0], code[1]);
}

}  // namespace tolerance
