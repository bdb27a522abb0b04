#include "framework/NumberText.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace kelvora {

int ReadIntLikeAtoi(const char* text, int length, int* end) {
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

// Significant digits kept of a number; of the ones after them only whether
// any is nonzero counts, and a nonzero tail is kept as one more digit 1.
// Every value halfway between two doubles has fewer significant digits than
// this, so the tail can never decide a rounding the digit 1 decides otherwise.
const int kKeptDigits = 800;

// An exponent beyond this reads as the same 0 or infinity whatever the digits.
const int64_t kExponentLimit = int64_t(1) << 40;

// An unsigned integer, least significant 32-bit limb first. The conversion
// below needs at most about 2720 bits (801 digits shifted left by 56, or
// 5^1124 shifted likewise), so kLimbs leaves room to spare.
class BigNumber {
public:
    static const int kLimbs = 100;

    explicit BigNumber(uint32_t value) : m_size(value ? 1 : 0) { m_limb[0] = value; }

    bool IsZero() const { return m_size == 0; }

    // this = this * factor + addend
    void MultiplyAdd(uint32_t factor, uint32_t addend) {
        uint64_t carry = addend;
        for (int i = 0; i < m_size; ++i) {
            uint64_t v = uint64_t(m_limb[i]) * factor + carry;
            m_limb[i] = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
        if (carry) Push(static_cast<uint32_t>(carry));
    }

    void MultiplyByPowerOfFive(int exponent) {
        const uint32_t kFive13 = 1220703125;  // 5^13, the largest power of five in a limb
        for (; exponent >= 13; exponent -= 13) MultiplyAdd(kFive13, 0);
        uint32_t rest = 1;
        while (exponent-- > 0) rest *= 5;
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(int bits) {
        if (IsZero() || bits <= 0) return;
        int limbs = bits / 32, shift = bits % 32;
        int size = m_size + limbs + 1;
        if (size > kLimbs) size = kLimbs;  // never reached within the bounds above
        for (int i = size - 1; i >= 0; --i) {
            int from = i - limbs;
            uint32_t high = from >= 0 && from < m_size ? m_limb[from] : 0;
            uint32_t low = from - 1 >= 0 && from - 1 < m_size ? m_limb[from - 1] : 0;
            m_limb[i] = shift ? (high << shift) | (low >> (32 - shift)) : high;
        }
        m_size = size;
        Trim();
    }

    void ShiftRightOne() {
        for (int i = 0; i < m_size; ++i) {
            uint32_t next = i + 1 < m_size ? m_limb[i + 1] : 0;
            m_limb[i] = (m_limb[i] >> 1) | (next << 31);
        }
        Trim();
    }

    int BitLength() const {
        if (IsZero()) return 0;
        int bits = 32 * (m_size - 1);
        for (uint32_t top = m_limb[m_size - 1]; top; top >>= 1) ++bits;
        return bits;
    }

    int Compare(const BigNumber& other) const {
        if (m_size != other.m_size) return m_size < other.m_size ? -1 : 1;
        for (int i = m_size - 1; i >= 0; --i)
            if (m_limb[i] != other.m_limb[i]) return m_limb[i] < other.m_limb[i] ? -1 : 1;
        return 0;
    }

    // this -= other, where other <= this.
    void Subtract(const BigNumber& other) {
        int64_t borrow = 0;
        for (int i = 0; i < m_size; ++i) {
            int64_t v = int64_t(m_limb[i]) - (i < other.m_size ? other.m_limb[i] : 0) - borrow;
            borrow = v < 0;
            m_limb[i] = static_cast<uint32_t>(v + (borrow << 32));
        }
        Trim();
    }

private:
    void Push(uint32_t limb) {
        if (m_size < kLimbs) m_limb[m_size++] = limb;  // never full within the bounds above
    }
    void Trim() {
        while (m_size > 0 && m_limb[m_size - 1] == 0) --m_size;
    }

    int m_size;
    uint32_t m_limb[kLimbs] = {};
};

// floor(dividend / divisor) for a quotient below 2^56; dividend keeps the remainder.
uint64_t Divide(BigNumber& dividend, const BigNumber& divisor) {
    BigNumber step = divisor;
    step.ShiftLeft(55);
    uint64_t quotient = 0;
    for (int bit = 55; bit >= 0; --bit) {
        if (dividend.Compare(step) >= 0) {
            dividend.Subtract(step);
            quotient |= uint64_t(1) << bit;
        }
        step.ShiftRightOne();
    }
    return quotient;
}

int BitLength(uint64_t v) {
    int bits = 0;
    for (; v; v >>= 1) ++bits;
    return bits;
}

double FromBits(uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

const uint64_t kInfinityBits = uint64_t(0x7FF) << 52;

// The nearest double to digits × 10^exponent: `count` digits ('0'-'9'), the
// first one nonzero. Integer arithmetic only, so the floating-point unit's
// precision and rounding settings play no part.
double NearestDouble(const char* digits, int count, int64_t exponent) {
    if (count + exponent > 309) return FromBits(kInfinityBits);  // at least 10^309
    if (count + exponent <= -324) return 0.0;                    // below half the least subnormal
    int e = static_cast<int>(exponent);

    // value = n / m × 2^e, with 10^e split into 5^e and 2^e.
    BigNumber n(0), m(1);
    for (int i = 0; i < count;) {
        uint32_t chunk = 0, scale = 1;
        for (int k = 0; k < 9 && i < count; ++k, ++i) {
            chunk = chunk * 10 + static_cast<uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        n.MultiplyAdd(scale, chunk);
    }
    if (e >= 0)
        n.MultiplyByPowerOfFive(e);
    else
        m.MultiplyByPowerOfFive(-e);

    // A quotient of 55 or 56 bits: 53 for the double, the rest to round by.
    int shift = 55 - (n.BitLength() - m.BitLength());
    if (shift >= 0)
        n.ShiftLeft(shift);
    else
        m.ShiftLeft(-shift);
    uint64_t q = Divide(n, m);
    bool inexact = !n.IsZero();

    int low = e - shift;  // the power of two of q's lowest bit
    int drop = BitLength(q) - 53;
    if (low + drop < -1074) drop = -1074 - low;  // subnormal: the least bit weighs 2^-1074
    if (drop > 63) return 0.0;                    // far below half the least subnormal
    uint64_t mantissa = q >> drop;
    uint64_t rest = q & ((uint64_t(1) << drop) - 1), half = uint64_t(1) << (drop - 1);
    if (rest > half || (rest == half && (inexact || (mantissa & 1)))) ++mantissa;
    int weight = low + drop;  // the power of two of the mantissa's lowest bit
    if (mantissa == uint64_t(1) << 53) {
        mantissa >>= 1;
        ++weight;
    }
    if (mantissa < uint64_t(1) << 52) return FromBits(mantissa);  // subnormal or 0: weight is -1074
    int biased = weight + 1075;
    if (biased >= 0x7FF) return FromBits(kInfinityBits);
    return FromBits(uint64_t(biased) << 52 | (mantissa & ((uint64_t(1) << 52) - 1)));
}

}  // namespace

int ScanDecimal(const char* text, int length, bool allowExponent, double* value) {
    int i = 0;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const int intStart = i;
    while (i < length && IsDigit(text[i])) ++i;
    const int intEnd = i;
    int fracStart = i, fracEnd = i;
    if (i < length && text[i] == '.') {
        fracStart = fracEnd = i + 1;
        while (fracEnd < length && IsDigit(text[fracEnd])) ++fracEnd;
    }
    if (intEnd == intStart && fracEnd == fracStart) return 0;
    i = fracEnd;

    int64_t exponent = 0;
    if (allowExponent && i < length && (text[i] == 'e' || text[i] == 'E')) {
        int j = i + 1;
        bool negativeExponent = false;
        if (j < length && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < length && IsDigit(text[j])) {
            for (; j < length && IsDigit(text[j]); ++j)
                if (exponent < kExponentLimit) exponent = exponent * 10 + (text[j] - '0');
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }

    // The significant digits, from the first nonzero one.
    char digits[kKeptDigits + 1];
    int count = 0;
    bool nonzeroTail = false;
    exponent -= fracEnd - fracStart;
    auto take = [&](char c) {
        if (count == 0 && c == '0') return;
        if (count < kKeptDigits) {
            digits[count++] = c;
        } else {
            ++exponent;
            nonzeroTail = nonzeroTail || c != '0';
        }
    };
    for (int k = intStart; k < intEnd; ++k) take(text[k]);
    for (int k = fracStart; k < fracEnd; ++k) take(text[k]);
    if (nonzeroTail) {
        digits[count++] = '1';
        --exponent;
    }
    while (count > 0 && digits[count - 1] == '0') --count, ++exponent;

    double v = count ? NearestDouble(digits, count, exponent) : 0.0;
    *value = negative ? -v : v;
    return i;
}

double ReadDecimalLikeAtof(const char* text, int length) {
    int p = 0;
    while (p < length && IsBlank(text[p])) ++p;
    double value = 0.0;
    ScanDecimal(text + p, length - p, true, &value);
    return value;
}

}  // namespace kelvora
