#include "ToleranceNumber.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace tolerance {

int ReadInt(const char* text, int length, int* end) {
    int i = 0;
    while (i < length && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    int first = i;
    for (; i < length && IsDigit(text[i]); ++i) {
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    }
    if (end) *end = i > first ? i : 0;
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

namespace {

// Exact powers of ten: a mantissa below 2^53 times or over one of these is
// rounded once, so the result is the nearest double, as strtod gives it.
const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double Scale(uint64_t mantissa, int exponent) {
    double m = static_cast<double>(mantissa);
    if (mantissa == 0) return 0.0;
    if (mantissa < (uint64_t(1) << 53)) {
        if (exponent >= 0 && exponent <= 22) return m * kPow10[exponent];
        if (exponent < 0 && exponent >= -22) return m / kPow10[-exponent];
    }
    return m * std::pow(10.0, exponent);
}

}  // namespace

int ReadDecimal(const char* text, int length, bool allowExponent, double* value) {
    int i = 0;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    uint64_t mantissa = 0;
    int digits = 0;      // significant digits kept in the mantissa
    int exponent = 0;    // power of ten to apply to the mantissa
    bool any = false;
    for (; i < length && IsDigit(text[i]); ++i) {
        any = true;
        if (digits < 19) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
            if (mantissa) ++digits;
        } else {
            ++exponent;
        }
    }
    if (i < length && text[i] == '.') {
        int j = i + 1;
        for (; j < length && IsDigit(text[j]); ++j) {
            any = true;
            if (digits < 19) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(text[j] - '0');
                if (mantissa) ++digits;
                --exponent;
            }
        }
        if (any) i = j;
    }
    if (!any) return 0;
    if (allowExponent && i < length && (text[i] == 'e' || text[i] == 'E')) {
        int end = 0;
        int j = i + 1;
        if (j < length && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < length && IsDigit(text[j])) {
            int e = ReadInt(text + i + 1, length - i - 1, &end);
            // Beyond this every double is 0 or infinite anyway.
            if (e > 400) e = 400;
            if (e < -400) e = -400;
            exponent += e;
            i += 1 + end;
        }
    }
    double v = Scale(mantissa, exponent);
    *value = negative ? -v : v;
    return i;
}

}  // namespace tolerance
