/*
 * Checks the wait for the rotor's end switches against a fake rotor: first which status words
 * count, then how polling ends. The fake hands out chosen statuses and counts the polls, so the
 * fixture tests can compare its count with the result and the failed-poll counter.
 */
#include "app/tracking/end_switch.h"

#include <gtest/gtest.h>

#include "tests/support/fake_azelcom.h"

namespace {

TEST(IsEndSwitchStatusTest, LowByteA9WithTopBitClear) {
    struct Case {
        uint16_t word;
        bool counts;
    } cases[] = {{0x00A9, true},  {0x01A9, true},  {0x7FA9, true},  {0x80A9, false},
                 {0xFFA9, false}, {0x00A8, false}, {0x0000, false}, {0x00AA, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsEndSwitchStatus(static_cast<int16_t>(c.word)), c.counts) << std::hex << c.word;
}

class EndSwitchWaitTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFakeRotor(); }
};

TEST_F(EndSwitchWaitTest, FirstPollAtEndSwitchesEndsTheWait) {
    EXPECT_TRUE(DriveToEndSwitches());
    EXPECT_EQ(TheFakeRotor().statusPolls, 1);
    ASSERT_EQ(TheFakeRotor().calls.size(), 2u);
    EXPECT_EQ(TheFakeRotor().calls[0], "SENDFASTLEFT");
    EXPECT_EQ(TheFakeRotor().calls[1], "SENDFASTDOWN");
}

TEST_F(EndSwitchWaitTest, StatusReachedAfterSomePolls) {
    // 0x80A9 has the right low byte but its top bit set, so it counts as a miss. Three misses
    // precede 0x00A9, and the successful fourth poll adds nothing to `failed`.
    TheFakeRotor().statuses = {0, static_cast<int16_t>(0x80A9), 0x12, 0x00A9};
    int failed = 0;
    EXPECT_TRUE(WaitForEndSwitches(failed));
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(TheFakeRotor().statusPolls, 4);
}

TEST_F(EndSwitchWaitTest, NeverReachedStopsAfter1200Polls) {
    TheFakeRotor().status = static_cast<int16_t>(0x80A9);
    int failed = 0;
    EXPECT_FALSE(WaitForEndSwitches(failed));
    EXPECT_EQ(failed, 1200);
    EXPECT_EQ(TheFakeRotor().statusPolls, 1200);
}

}  // namespace
