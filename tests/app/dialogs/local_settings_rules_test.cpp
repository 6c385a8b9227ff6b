// The rules of the Local Settings dialog, without a window.
#include "app/dialogs/local_settings_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "tests/app/dialogs/same_settings.h"

namespace {

// Each text here gives a number, and one beyond the sixteen-bit range stops at the nearer end:
// 32768 becomes 32767 and -40000 becomes -32768.
TEST(LocalSettingsRules, IntegersSaturateToSixteenBits) {
    const std::pair<const char*, int> cases[] = {
        {"32767", 32767},   {"32768", 32767},   {"99999999999999999999", 32767},
        {"-32768", -32768}, {"-40000", -32768}, {"0x7fffffff", 32767},
        {"-0x10", -16},
    };
    for (auto [text, value] : cases) {
        // Starting at 1, a value that no case expects, shows that the call wrote the result.
        std::int16_t got = 1;
        EXPECT_TRUE(ScanSettingInteger(text, got)) << text;
        EXPECT_EQ(got, value) << text;
    }
    std::int16_t kept = 42;
    EXPECT_FALSE(ScanSettingInteger("", kept));
    EXPECT_FALSE(ScanSettingInteger("+", kept));
    EXPECT_EQ(kept, 42);
}

TEST(LocalSettingsRules, ApplyTakesTheFieldsInTheirOrder) {
    SiteSettingsRecord settings = DefaultSiteSettings;
    ApplyLocalSettings(settings, {"-180", "90", "-100", "-12", "1", "0"});
    EXPECT_TRUE(SameSettings(settings, {-180.0, 90.0, -100.0, -12, 1, 0.0}));
    // Text without a number keeps the old value. The two 99999 differ: the fourth field becomes 0,
    // the fifth stops at 32767.
    ApplyLocalSettings(settings, {"x", "x", "x", "99999", "99999", "x"});
    EXPECT_TRUE(SameSettings(settings, {-180.0, 90.0, -100.0, 0, 32767, 0.0}));
}

}  // namespace
