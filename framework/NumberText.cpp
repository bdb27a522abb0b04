#include "NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Advances over digits; the number of them.
int SkipDigits(const char*& p) {
    int n = 0;
    while (IsDigit(*p)) ++p, ++n;
    return n;
}
}  // namespace

bool AfxParseDecimal(const char* text, double* value) {
    const char* p = text;
    while (IsBlank(*p)) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    int digits = SkipDigits(p);
    if (*p == '.') {
        ++p;
        digits += SkipDigits(p);
    }
    if (digits == 0) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (SkipDigits(p) == 0) return false;
    }
    const char* end = p;
    while (IsBlank(*p)) ++p;
    if (*p) return false;
    errno = 0;
    char* parsed = nullptr;
    double v = strtod(start, &parsed);
    if (parsed != end) return false;
    if (errno == ERANGE && std::isinf(v)) return false;  // too large; a tiny value is about 0
    *value = v;
    return true;
}
