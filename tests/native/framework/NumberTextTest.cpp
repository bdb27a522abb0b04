#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "framework/NumberText.h"

namespace {

uint64_t Bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// What the C runtime reads at the start of `text` in the "C" locale: the value and the characters read.
struct Native {
    double value;
    int read;
};
Native NativeStrtod(const std::string& text) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    return {v, static_cast<int>(end - text.c_str())};
}

// The scanner against strtod, bit for bit (the sign of 0 and infinities included).
void ExpectLikeStrtod(const std::string& text) {
    double v = -12345;
    int read = kelvora::ScanDecimal(text.data(), static_cast<int>(text.size()), true, &v);
    Native native = NativeStrtod(text);
    ASSERT_EQ(native.read, read) << text;
    if (read) {
        ASSERT_EQ(Bits(native.value), Bits(v)) << text << ": " << native.value << " against " << v;
    }
}

class NumberTextTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

}  // namespace

// Where a number ends and what it is; the exponent only where one is allowed.
TEST_F(NumberTextTest, ScanReadsTheLongestLeadingNumber) {
    struct Case {
        const char* text;
        bool exponent;
        int read;
        double value;
    } cases[] = {
        {"12abc", true, 2, 12},    {"-.5x", true, 3, -0.5},  {"5.", true, 2, 5},      {"5.e3", true, 4, 5000},
        {"1e+", true, 1, 1},       {"1e-2", true, 4, 0.01},  {"1e-2", false, 1, 1},   {"1E2", true, 3, 100},
        {"0x10", true, 1, 0},      {" 1", true, 0, 0},       {"+-1", true, 0, 0},     {".e1", true, 0, 0},
        {"-", true, 0, 0},         {"", true, 0, 0},         {"3.2*5", true, 3, 3.2}, {"1e 2", true, 1, 1},
        {"0.021 0", false, 5, 0.021},
    };
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_EQ(c.read, kelvora::ScanDecimal(c.text, static_cast<int>(std::strlen(c.text)), c.exponent, &v))
            << c.text;
        EXPECT_EQ(c.read ? c.value : -99, v) << c.text;
    }
    // The length bounds the text: nothing past it is read.
    double v = 0;
    EXPECT_EQ(3, kelvora::ScanDecimal("1.25e3", 3, true, &v));
    EXPECT_EQ(1.2, v);
    EXPECT_EQ(0, kelvora::ScanDecimal("7", 0, true, &v));
}

// Rounding at the edges: ties to even, the last digit beyond the ones kept,
// the subnormal range, the largest double and beyond.
TEST_F(NumberTextTest, ScanRoundsToTheNearestDoubleLikeStrtod) {
    const std::string tie = "1.00000000000000011102230246251565404236316680908203125";  // 1 + 2^-53
    const char* cases[] = {
        "9007199254740993",  // 2^53 + 1: a tie, to even
        "9007199254740993.0000000000000000000000001", "9007199254740995",
        "0.1", "0.3", "2.2250738585072011e-308", "2.2250738585072012e-308", "2.2250738585072014e-308",
        "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-324",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "-1e309",
        "1e-99999999999999999999", "1e99999999999999999999", "123456789012345678901234567890",
        "0.000000000000000000000000000000000000001e39", "-0", "-0.0e5", "00000.00000",
    };
    for (const char* c : cases) ExpectLikeStrtod(c);
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", DBL_MAX);  // every digit of the largest double
    ExpectLikeStrtod(whole);
    ExpectLikeStrtod(std::string(whole) + "1");
    ExpectLikeStrtod(tie);
    ExpectLikeStrtod(tie + std::string(900, '0'));
    ExpectLikeStrtod(tie + std::string(900, '0') + "1");  // beyond the digits kept: above the tie
    ExpectLikeStrtod("0." + std::string(330, '0') + "1e330");
    ExpectLikeStrtod(std::string(2000, '9') + "e-2000");
}

// Random numbers in every form, and the exact halfway points between
// neighbouring doubles with the last digit nudged either way.
TEST_F(NumberTextTest, ScanAgreesWithStrtodOnRandomNumbers) {
    std::mt19937_64 random(20270104);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
    char buffer[1300];
    for (int round = 0; round < 40000; ++round) {
        std::string text;
        switch (round % 4) {
        case 0: {  // digits, a point somewhere, an exponent
            if (pick(3) == 0) text += "+-"[pick(2)];
            int digits = 1 + pick(pick(4) == 0 ? 40 : 20);
            int point = pick(digits + 2) - 1;
            for (int i = 0; i < digits; ++i) {
                if (i == point) text += '.';
                text += static_cast<char>('0' + (pick(5) == 0 ? 0 : pick(10)));
            }
            if (pick(2)) text += "e" + std::to_string(pick(700) - 350);
            break;
        }
        case 1: {  // a random double written with 17 and with 26 digits
            uint64_t bits = random();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d)) continue;
            std::snprintf(buffer, sizeof buffer, pick(2) ? "%.17g" : "%.25e", d);
            text = buffer;
            break;
        }
        default: {  // halfway between a double and the next, exactly, then nudged
            uint64_t bits = random() >> (pick(2) ? 1 : 12);  // normal and subnormal
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d) || std::isinf(std::nextafter(d, INFINITY))) continue;
            long double half = (static_cast<long double>(d) + std::nextafter(d, INFINITY)) / 2;
            std::snprintf(buffer, sizeof buffer, "%.1100Le", half);
            text = buffer;
            size_t e = text.find('e');
            size_t last = text.find_last_not_of('0', e - 1);
            std::string digits = text.substr(0, last + 1), exponent = text.substr(e);
            int nudge = pick(3);
            if (nudge == 1) digits += "0000001";
            if (nudge == 2 && digits.back() > '0' && digits.back() <= '9') digits.back() -= 1;
            text = digits + exponent;
            break;
        }
        }
        ExpectLikeStrtod(text);
        if (HasFatalFailure()) return;
    }
}

// atof's and atoi's readings: leading blanks, then the number, 0 without one;
// atoi saturates instead of overflowing.
TEST_F(NumberTextTest, AtofAndAtoiReadings) {
    const char* texts[] = {" \t\n\v\f\r3.5x", "  -.5e1", "abc", "", "  ", "+", "1e400", "-1e400", "4e-400",
                           "  0012", "\x81\x40", "7*8"};
    for (const char* t : texts) {
        int length = static_cast<int>(std::strlen(t));
        EXPECT_EQ(Bits(std::atof(t)), Bits(kelvora::ReadDecimalLikeAtof(t, length))) << t;
        EXPECT_EQ(static_cast<int>(std::strtol(t, nullptr, 10)), kelvora::ReadIntLikeAtoi(t, length)) << t;
    }
    struct Case {
        const char* text;
        int value;
        int end;
    } ints[] = {
        {" 12 34", 12, 3}, {"-7", -7, 2},  {"x", 0, 0},          {"99999999999", 2147483647, 11},
        {"-99999999999", -2147483647 - 1, 12}, {"+", 0, 0}, {" -0", 0, 3},
    };
    for (const Case& c : ints) {
        int end = -1;
        EXPECT_EQ(c.value, kelvora::ReadIntLikeAtoi(c.text, static_cast<int>(std::strlen(c.text)), &end)) << c.text;
        EXPECT_EQ(c.end, end) << c.text;
    }
}
