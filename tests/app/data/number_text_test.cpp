/*
 * Compares the number writers with snprintf and checks the scanners against tables of expected
 * results. The writers append to a string the caller owns. The pointer scanners take the text
 * pointer by reference and move it past what they read, so the tables hold the count of characters
 * consumed beside the value. Outputs start at 99, 42 or 7, so a failed scan shows by leaving the
 * value as it was.
 */
#include "app/data/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// The longest text here is the largest double under %.3lf: 309 digits, a point and 3 decimals, 313
// characters. snprintf would cut anything beyond 511.
std::string Printf(const char* format, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The fast writers must give exactly what the printf conversions give.
TEST(NumberText, FastWritersMatchPrintf) {
    // Some values sit where a conversion changes form. At ten digits 9.99999999995e-5 rounds up to
    // 0.0001 and so leaves exponent form, while 9999999999.5 rounds up to 1e+10 and enters it.
    const double values[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        19.2,
        -5.0,
        0.0006703,
        -1.1606e-05,
        264.51782528,
        0.0005,
        0.0015,
        0.0025,
        1.0005,
        2.5e-4,
        1e-4,
        9.99999999995e-5,
        1e-5,
        9999999999.0,
        9999999999.5,
        1e10,
        12345678901.0,
        123.456789012345,
        1e300,
        -1e300,
        5e-324,
        2.2250738585072014e-308,
        std::numeric_limits<double>::max(),
        HUGE_VAL,
        -HUGE_VAL,
        std::nan(""),
        0.1 + 0.2,
        1.0 / 3,
        2.0 / 3,
        98.765432109876,
    };
    for (const double value : values) {
        SCOPED_TRACE(Printf("%.17g", value));
        std::string general;
        AppendGeneral(general, value, 10);
        // Comparing text rather than numbers keeps the sign of -0.0 in the check and lets NaN
        // match, which a numeric comparison would not.
        EXPECT_EQ(general, Printf("%.10lg", value));
        std::string fixed;
        AppendFixed(fixed, value, 3);
        EXPECT_EQ(fixed, Printf("%.3lf", value));
    }
    std::string integers;
    AppendInteger(integers, -32768);
    AppendInteger(integers, 8);
    EXPECT_EQ(integers, "-327688");
}

// Where read is false, value is the 99 set before the call. consumed counts from the start of
// text, leading blanks and sign included.
struct IntegerCase {
    const char* text;
    bool read;
    std::int16_t value;
    std::size_t consumed;
};

TEST(NumberText, ScanIntegerReadsLikePercentI) {
    // The prefix picks the base: 010 is octal 8, and 08 stops before the 8, which is no octal
    // digit, giving 0 with one character taken. 65537 keeps its low 16 bits, 1. The 23 nines give
    // -1 by either route, from the low bits of 10^23 - 1 or of a wider signed integer held at its
    // maximum.
    const IntegerCase cases[] = {
        {"42", true, 42, 2},   {"  -7x", true, -7, 4},
        {"+3", true, 3, 2},    {"010", true, 8, 3},
        {"08", true, 0, 1},    {"0x10", true, 16, 4},
        {"0X1f", true, 31, 4}, {"0x", true, 0, 1},
        {"65537", true, 1, 5}, {"-32769", true, 32767, 6},
        {"abc", false, 99, 0}, {"", false, 99, 0},
        {"- 5", false, 99, 0}, {"99999999999999999999999", true, -1, 23},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text);
        const char* text = c.text;
        std::int16_t value = 99;
        EXPECT_EQ(ScanInteger(text, value), c.read);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(static_cast<std::size_t>(text - c.text), c.consumed);
    }
}

// The same texts read both ways: within 16 bits alike; beyond them wrapped or held at the end.
TEST(NumberText, ScanIntegerWrapsOrSaturatesAsTold) {
    struct Case {
        const char* text;
        std::int16_t wrapped, saturated;
    };
    // -40000 wraps to -40000 + 65536 = 25536, and 0x7fffffff has all its low 16 bits set, hence
    // -1.
    const Case cases[] = {
        {"32767", 32767, 32767},    {"32768", -32768, 32767},
        {"-32768", -32768, -32768}, {"-40000", 25536, -32768},
        {"0x7fffffff", -1, 32767},  {"99999999999999999999", -1, 32767},
        {"-0x10", -16, -16},        {"010", 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (const IntegerOverflow overflow : {IntegerOverflow::Wrap, IntegerOverflow::Saturate}) {
            const char* text = c.text;
            std::int16_t value = 99;
            EXPECT_TRUE(ScanInteger(text, value, overflow));
            EXPECT_EQ(value, overflow == IntegerOverflow::Wrap ? c.wrapped : c.saturated);
            EXPECT_EQ(*text, '\0');
        }
    }
    const char* text = "+";
    std::int16_t kept = 42;
    EXPECT_FALSE(ScanInteger(text, kept, IntegerOverflow::Saturate));
    EXPECT_EQ(kept, 42);
}

// A typed number field is read as its first 19 characters.
TEST(NumberText, ScanNumberFieldSeesTheFirstNineteenCharacters) {
    // Leading blanks count towards the 19: after 18 of them a 7 is the last character seen, and
    // one blank more pushes it out, leaving only blanks and no value.
    const std::string blanks(18, ' ');
    EXPECT_EQ(ScanNumberField("12.5 deg"), 12.5);
    EXPECT_EQ(ScanNumberField("1234567890123456789"), 1234567890123456789.0);
    EXPECT_EQ(ScanNumberField("12345678901234567890"), 1234567890123456789.0);
    EXPECT_EQ(ScanNumberField(blanks + "7"), 7.0);
    EXPECT_EQ(ScanNumberField(blanks + " 7"), std::nullopt);
    EXPECT_EQ(ScanNumberField("x1"), std::nullopt);
    EXPECT_EQ(ScanNumberField(""), std::nullopt);
    EXPECT_EQ(ScanNumberField("inf"), HUGE_VAL);  // the caller judges what is not finite
}

struct RealCase {
    const char* text;
    bool read;
    double value;
    std::size_t consumed;
};

TEST(NumberText, ScanRealTakesTheLongestPrefix) {
    // An incomplete exponent is given back: 1e+ yields 1 with one character taken, and 0x1p yields
    // 1 with three. 1e-400 is too small for a double but counts as read, with value 0.
    const RealCase cases[] = {
        {"12.5", true, 12.5, 4}, {"  -3e2 m", true, -300, 6}, {"1e", true, 1, 1},
        {"1e+", true, 1, 1},     {".5", true, 0.5, 2},        {"5.", true, 5, 2},
        {"1,5", true, 1, 1},     {"x1", false, 7, 0},         {"", false, 7, 0},
        {"\t\n 8", true, 8, 4},  {"0x1p3", true, 8, 5},       {"0x1p", true, 1, 3},
        {"0x", true, 0, 1},      {" inf", true, HUGE_VAL, 4}, {"-infinity!", true, -HUGE_VAL, 9},
        {"+.e1", false, 7, 0},   {"1e-400", true, 0, 6},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.text);
        const char* text = c.text;
        double value = 7;
        EXPECT_EQ(ScanReal(text, value), c.read);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(static_cast<std::size_t>(text - c.text), c.consumed);
    }
    const char* text = "  nan(1) 5";
    double value = 7;
    EXPECT_TRUE(ScanReal(text, value));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_STREQ(text, " 5");
}

// 1e999 is well formed but overflows to infinity, so it is refused with the pointer left at the
// start. 1e-400 becomes 0, which is finite, and is taken.
TEST(NumberText, ScanFiniteRealTakesNoValueThatIsNotFinite) {
    const RealCase cases[] = {
        {"12.5x", true, 12.5, 4}, {"1e-400", true, 0, 6},  {"", false, 7, 0},
        {"nan", false, 7, 0},     {" inf", false, 7, 0},   {"-infinity", false, 7, 0},
        {"1e999", false, 7, 0},   {"-1e999", false, 7, 0}, {"NAN(1) 5", false, 7, 0},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.text);
        const char* text = c.text;
        double value = 7;
        EXPECT_EQ(ScanFiniteReal(text, value), c.read);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(static_cast<std::size_t>(text - c.text), c.consumed);
    }
}

}  // namespace
