#include "app/tracking/moment.h"

#include <gtest/gtest.h>

namespace {

struct AdvanceCase {
    Moment from;
    long seconds;
    Moment expected;
};

class AdvanceMomentTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceMomentTest, CarriesIntoMinutesHoursAndDays) {
    const auto& c = GetParam();
    Moment got = AdvanceMoment(c.from, c.seconds);
    EXPECT_EQ(got.year, c.expected.year);
    EXPECT_EQ(got.month, c.expected.month);
    EXPECT_EQ(got.day, c.expected.day);
    EXPECT_EQ(got.hour, c.expected.hour);
    EXPECT_EQ(got.minute, c.expected.minute);
    EXPECT_EQ(got.second, c.expected.second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdvanceMomentTest,
    ::testing::Values(AdvanceCase{{2026, 5, 1, 10, 15, 30}, 60, {2026, 5, 1, 10, 16, 30}},
                      AdvanceCase{{2026, 5, 1, 10, 15, 30}, 270, {2026, 5, 1, 10, 20, 0}},
                      AdvanceCase{{2026, 5, 1, 23, 59, 10}, 60, {2026, 5, 2, 0, 0, 10}},
                      AdvanceCase{{2026, 4, 30, 23, 59, 50}, 30, {2026, 5, 1, 0, 0, 20}},
                      AdvanceCase{{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
                      AdvanceCase{{2024, 2, 28, 23, 30, 0}, 3600, {2024, 2, 29, 0, 30, 0}},
                      AdvanceCase{{2026, 2, 28, 23, 30, 0}, 3600, {2026, 3, 1, 0, 30, 0}},
                      AdvanceCase{{2100, 2, 28, 23, 30, 0}, 3600, {2100, 3, 1, 0, 30, 0}},
                      AdvanceCase{{2000, 2, 28, 23, 30, 0}, 3600, {2000, 2, 29, 0, 30, 0}},
                      AdvanceCase{{2026, 1, 1, 0, 0, 0}, 3 * 86400L, {2026, 1, 4, 0, 0, 0}}));

TEST(SecondsForwardTest, CountsAcrossMidnight) {
    EXPECT_EQ(SecondsForward(10, 16, 30, 10, 16, 31), 1);
    EXPECT_EQ(SecondsForward(10, 16, 30, 10, 16, 30), 0);
    EXPECT_EQ(SecondsForward(23, 59, 59, 0, 0, 1), 2);
    EXPECT_EQ(SecondsForward(10, 16, 31, 10, 16, 30), 86399);
}

}  // namespace
