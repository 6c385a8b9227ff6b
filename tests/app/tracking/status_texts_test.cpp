/*
 * Holds the status field texts to exact strings, then checks that the longest ones keep to the
 * length limit. The text functions take all their input as arguments, so no set-up is needed.
 */
#include "app/tracking/status_texts.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    std::string got, expected;
};

TEST(StatusTextsTest, FieldTexts) {
    // Angles are rounded up, so 123.4 shows as 124, and -0.6 becomes a negative zero that prints
    // as -0. A long file name keeps its last 10 characters after the dots.
    const TextCase cases[] = {
        {TimeOfDayText(9, 5, 3), "09:05:03"},
        {TimeOfDayText(23, 59, 59), "23:59:59"},
        {TrackingText("AO-10", 123.4, 12.2), "AO-10 A:124 E:13"},
        {TrackingText("AO-10", 0.0, -0.6), "AO-10 A:0 E:-0"},
        {DatabaseText("OSCAR-10", "new.sdb"), "OSCAR-10  /  new.sdb"},
        {DatabaseText("OSCAR-10", "C:\\SAT\\KEPLER.SDB"), "OSCAR-10   / ...KEPLER.SDB"},
        // at most 8 characters of the name
        {DatabaseText("FENGYUN-1C", "a.sdb"), "FENGYUN-  /  a.sdb"},
        {DatabaseText("", "new.sdb"), "  /  new.sdb"},
        // 11 characters is still the short form, 12 the long one
        {DatabaseText("X", "abcdefg.sdb"), "X  /  abcdefg.sdb"},
        {DatabaseText("X", "abcdefgh.sdb"), "X   / ...cdefgh.sdb"},
        {NoDatabaseText(), "no Database"},
        {PortText(3), "Scanner at Com3"},
        {PortText(0), "no Scanner"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(StatusTextsTest, LongestTextsFitIn26Characters) {
    // 14 characters of name plus 6 for each angle part make 26.
    std::string longest = TrackingText("ABCDEFGHIJKLMN", 359.4, -89.9);
    EXPECT_EQ(longest, "ABCDEFGHIJKLMN A:360 E:-89");
    EXPECT_EQ(longest.size(), 26u);
    EXPECT_EQ(DatabaseText("OSCAR-10", "C:\\SAT\\KEPLER.SDB").size(), 26u);
    // a name as long as the current-name buffer allows is cut, not overflowed
    EXPECT_LE(TrackingText("ABCDEFGHIJKLMNOPQRS", -359.6, -89.6).size(), kStatusTextMax);
    EXPECT_LE(DatabaseText("ABCDEFGHIJKLMNOPQRS", std::string(99, 'x')).size(), kStatusTextMax);
}

}  // namespace
