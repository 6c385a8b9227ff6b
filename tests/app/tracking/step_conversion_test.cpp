#include "app/tracking/step_conversion.h"

#include <gtest/gtest.h>

namespace {

struct ToStepsCase {
    double azimuth, elevation;
    int16_t zeroH, zeroV;
    int16_t horizontal, vertical;
};

class DegreesToStepsTest : public ::testing::TestWithParam<ToStepsCase> {};

TEST_P(DegreesToStepsTest, MultipliesDividesAddsZeroThenTruncates) {
    const auto& c = GetParam();
    RotatorSteps steps = DegreesToSteps(c.azimuth, c.elevation, {c.zeroH, c.zeroV});
    EXPECT_EQ(steps.Horizontal, c.horizontal);
    EXPECT_EQ(steps.Vertical, c.vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegreesToStepsTest,
    ::testing::Values(ToStepsCase{180.0, 45.0, 0, 0, 1224, 303},  // 303.75 truncated
                      ToStepsCase{0.0, 0.0, 0, 0, 0, 0}, ToStepsCase{375.0, 100.0, 0, 0, 2550, 675},
                      // the zero point is added before truncation: 303.75 + 10 = 313.75
                      ToStepsCase{180.0, 45.0, 10, 10, 1234, 313},
                      // negative sums truncate toward zero, not down
                      ToStepsCase{-0.1, -0.1, 0, 0, 0, 0},
                      ToStepsCase{-1.0, -1.0, 0, 0, -6, -6},  // -6.8 and -6.75
                      ToStepsCase{10.0, 10.0, -100, -100, -32, -32},
                      // a value far outside the 16-bit range is held at its limit
                      ToStepsCase{1e9, -1e9, 0, 0, 32767, -32768}));

TEST(DegreesToStepsTest, MultipliesBeforeDividing) {
    // 57.5 / 375 * 2550 comes out a hair below 391 and would truncate to 390.
    EXPECT_EQ(AzimuthToSteps(57.5, 0), 391);
    EXPECT_EQ(AzimuthToSteps(375.0, 0), 2550);
}

TEST(StepsToDegreesTest, SubtractsZeroDividesThenMultiplies) {
    EXPECT_DOUBLE_EQ(StepsToAzimuth(1224, 0), 180.0);
    EXPECT_NEAR(StepsToElevation(303, 0), 44.8888888, 1e-6);
    EXPECT_DOUBLE_EQ(StepsToAzimuth(1234, 10), 180.0);
    // the difference wraps in 16 bits
    EXPECT_DOUBLE_EQ(StepsToAzimuth(-32768, 1), 32767.0 / 2550.0 * 375.0);
}

TEST(StepsInRangeTest, BoundsAreIncluded) {
    EXPECT_TRUE(StepsInRange({0, 0}));
    EXPECT_TRUE(StepsInRange({2550, 675}));
    EXPECT_FALSE(StepsInRange({2551, 0}));
    EXPECT_FALSE(StepsInRange({0, 676}));
    EXPECT_FALSE(StepsInRange({-1, 0}));
    EXPECT_FALSE(StepsInRange({0, -1}));
}

}  // namespace
