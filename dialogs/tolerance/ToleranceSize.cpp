#include "ToleranceSize.h"

#include <cstring>

#include "framework/NumberText.h"

namespace tolerance {

double ReadBaseSize(const char* text) {
    // GBK trail bytes never fall on digits, "." or "-", so a byte scan is safe.
    int length = static_cast<int>(std::strlen(text));
    int p = 0;
    while (p < length && !kelvora::IsDigit(text[p])) ++p;
    if (p > 0 && text[p - 1] == '.') --p;
    if (p > 0 && text[p - 1] == '-') --p;
    return kelvora::ReadDecimalLikeAtof(text + p, length - p);
}

int LayoutSectionNumber(int type, double size) { return type + (InUpperBand(size) ? 5 : 1); }

}  // namespace tolerance
