/*
 * Tests a library that models a horizontal and a vertical position and a speed. Commands change
 * that state and getters read it back; the tests share it, so those of the fixture set their start
 * values first. Fast jogs move by 100 and slow ones by ten times the speed, and a jog is limited
 * just at the end its name points to. The remaining calls answer with fixed values.
 */
#include "rotorlib/azelcom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Runs before any other test of this program touches the model.
TEST(AzelcomLoaded, StartsAtZeroAndSlowUpDoesNotMoveWithSpeedZero) {
    // Holds for a freshly loaded library, so this test has to stay ahead of the others; GoogleTest
    // runs suites in the order of their definition unless told to shuffle. The slow jog moves by 0
    // x 10, which shows that the speed starts at zero.
    EXPECT_EQ(GETHORZPOS(), 0);
    EXPECT_EQ(GETVERTPOS(), 0);
    SENDSLOWUP();
    EXPECT_EQ(GETVERTPOS(), 0);
}

// The model lives once per loaded library, so each case sets the state it starts from.
class AzelcomModel : public ::testing::Test {
  protected:
    // Positions and speed stay from the case before, so this runs ahead of the command under test.
    // GOTOPOS stores its values unchecked, which lets cases start outside the limits.
    static void Start(std::int16_t horizontal, std::int16_t vertical, std::int8_t speed) {
        GOTOPOS(horizontal, vertical);
        SETROTORSPEED(speed);
    }
};

struct JogCase {
    const char* label;
    std::int16_t horizontal;
    std::int16_t vertical;
    std::int8_t speed;
    std::int16_t (*command)();
    std::int16_t expectedHorizontal;
    std::int16_t expectedVertical;
};

TEST_F(AzelcomModel, JogCommandsMoveAndClamp) {
    // Right stops at 2550 and up at 675, left and down at 0. Each tests its own limit alone, even
    // when a negative speed moves the other way. The sum wraps to 16 bits before that test: 32700
    // + 100 = 32800 becomes 32800 - 65536 = -32736, which is below the upper limit and so is kept.
    const JogCase cases[] = {
        {"fast up clamps 700 to 675", 0, 600, 1, SENDFASTUP, 0, 675},
        {"fast up stays at 675", 0, 675, 1, SENDFASTUP, 0, 675},
        {"fast up reaches 675 exactly", 0, 575, 1, SENDFASTUP, 0, 675},
        {"fast up from -20 has no lower clamp", 0, -20, 1, SENDFASTUP, 0, 80},
        {"fast down clamps to 0", 0, 50, 1, SENDFASTDOWN, 0, 0},
        {"fast down has no upper clamp", 0, 900, 1, SENDFASTDOWN, 0, 800},
        {"slow left clamps to 0", 30, 0, 8, SENDSLOWLEFT, 0, 0},
        {"slow right clamps 2580 to 2550", 2500, 0, 8, SENDSLOWRIGHT, 2550, 0},
        {"fast right from 3000 clamps", 3000, -20, 1, SENDFASTRIGHT, 2550, -20},
        {"fast left moves 100", 1000, 0, 1, SENDFASTLEFT, 900, 0},
        {"fast right moves 100", 1000, 0, 1, SENDFASTRIGHT, 1100, 0},
        {"slow up uses speed x 10", 0, 100, 3, SENDSLOWUP, 0, 130},
        {"slow down uses speed x 10", 0, 100, 3, SENDSLOWDOWN, 0, 70},
        {"slow up with speed 0 stays", 0, 100, 0, SENDSLOWUP, 0, 100},
        {"slow right with negative speed moves left", 100, 0, -3, SENDSLOWRIGHT, 70, 0},
        {"slow right with negative speed has no lower clamp", 10, 0, -3, SENDSLOWRIGHT, -20, 0},
        {"slow left with negative speed moves right", 2540, 0, -3, SENDSLOWLEFT, 2570, 0},
        {"slow down with negative speed moves up", 0, 670, -3, SENDSLOWDOWN, 0, 700},
        {"slow up with negative speed to below 0", 0, 10, -128, SENDSLOWUP, 0, -1270},
        // 16-bit wrap before the clamp.
        {"fast right from 32700 wraps negative, no clamp", 32700, 0, 1, SENDFASTRIGHT,
         static_cast<std::int16_t>(-32736), 0},
        {"fast left from -32700 wraps positive, no clamp", static_cast<std::int16_t>(-32700), 0, 1,
         SENDFASTLEFT, 32736, 0},
        {"fast up from 32700 wraps negative", 0, 32700, 1, SENDFASTUP, 0,
         static_cast<std::int16_t>(-32736)},
        {"fast down from -32700 wraps positive", 0, static_cast<std::int16_t>(-32700), 1,
         SENDFASTDOWN, 0, 32736},
        {"stop changes nothing", 1234, 321, 5, SENDSTOP, 1234, 321},
    };
    for (const JogCase& c : cases) {
        SCOPED_TRACE(c.label);
        Start(c.horizontal, c.vertical, c.speed);
        EXPECT_EQ(c.command(), 0);
        EXPECT_EQ(GETHORZPOS(), c.expectedHorizontal);
        EXPECT_EQ(GETVERTPOS(), c.expectedVertical);
    }
}

TEST_F(AzelcomModel, GotoStoresUncheckedAndJogsClampFromThere) {
    Start(0, 0, 1);
    GOTOPOS(3000, -20);
    EXPECT_EQ(GETHORZPOS(), 3000);
    EXPECT_EQ(GETVERTPOS(), -20);
    SENDFASTRIGHT();
    EXPECT_EQ(GETHORZPOS(), 2550);
    SENDFASTUP();
    EXPECT_EQ(GETVERTPOS(), 80);
}

TEST_F(AzelcomModel, SetAndZeroPositionCommands) {
    Start(0, 0, 1);
    EXPECT_EQ(SETHORZPOS(-5), 1);
    EXPECT_EQ(SETVERTPOS(9999), 1);
    EXPECT_EQ(GETHORZPOS(), -5);
    EXPECT_EQ(GETVERTPOS(), 9999);

    EXPECT_NE(GOTOZEROPOS(4000, -1), 0);
    EXPECT_EQ(GETHORZPOS(), 4000);
    EXPECT_EQ(GETVERTPOS(), -1);

    // GETZEROPOS gives back the current position: the values set here, not the 4000 and -1 from
    // GOTOZEROPOS above.
    GOTOPOS(1224, 303);
    std::int16_t horizontal = 0;
    std::int16_t vertical = 0;
    GETZEROPOS(horizontal, vertical);
    EXPECT_EQ(horizontal, 1224);
    EXPECT_EQ(vertical, 303);
}

TEST_F(AzelcomModel, SpeedArgumentIsSignExtended) {
    // 1000 + (-1 x 10) = 990. Taken as unsigned, -1 would be 255, and the jog would end at the
    // limit of 2550.
    Start(1000, 0, -1);
    SENDSLOWRIGHT();
    EXPECT_EQ(GETHORZPOS(), 990);
    EXPECT_EQ(SETROTORSPEED(127), 1);
    // 990 - 127 x 10 = -280, which is cut to 0.
    SENDSLOWLEFT();
    EXPECT_EQ(GETHORZPOS(), 0);
}

TEST(AzelcomAnswers, FixedValues) {
    EXPECT_EQ(SCANNERTEST(), 5);
    EXPECT_EQ(AZELCOMVERSION(), 0x0100);
    EXPECT_EQ(GETMOTORSTATUS(), 0x00A9);
    EXPECT_EQ(CLOSECOM(), 1);
    for (int port : {0, 1, 5, 127, -128}) {
        EXPECT_EQ(OPENCOM(static_cast<std::int8_t>(port)), 5);
    }
    for (int byte : {0, 0x5A, 255}) {
        EXPECT_EQ(SENDCOM(static_cast<std::uint8_t>(byte)), 1);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(READCOM(), 1);
    }
}

TEST(AzelcomAnswers, ScanVersionWritesSixBytesOnly) {
    std::array<std::int8_t, 10> buffer;
    buffer.fill(0x7F);
    GETSCANVERSION(buffer.data());
    // The six bytes are five letters and the closing zero. The other four must keep the 0x7F from
    // fill, which shows that the call does not write beyond its text.
    EXPECT_EQ(std::memcmp(buffer.data(), "Dummy", 6), 0);
    for (std::size_t i = 6; i < buffer.size(); ++i) {
        EXPECT_EQ(buffer[i], 0x7F) << "byte " << i;
    }
}

}  // namespace
