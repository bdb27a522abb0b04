#include "ToleranceSize.h"

#include <cstring>

#include "ToleranceNumber.h"

namespace tolerance {

double ReadBaseSize(const char* text) {
    // GBK trail bytes never fall on digits, "." or "-", so a byte scan is safe.
    int length = static_cast<int>(std::strlen(text));
    int p = 0;
    while (p < length && !IsDigit(text[p])) ++p;
    if (p > 0 && text[p - 1] == '.') --p;
    if (p > 0 && text[p - 1] == '-') --p;
    double value = 0.0;
    ReadDecimal(text + p, length - p, true, &value);
    return value;
}

int LayoutSectionNumber(int type, double size) { return type + (InUpperBand(size) ? 5 : 1); }

}  // namespace tolerance
