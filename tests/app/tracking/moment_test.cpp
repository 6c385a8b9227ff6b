/*
 * Checks the calendar arithmetic on Moment values and the way one is read from the clock. A
 * parameterized table drives AdvanceMoment through carries, from a plain minute up to a year end
 * and leap days. SecondsBetween is held against fixed pairs and then against AdvanceMoment, whose
 * result it must undo. The last test installs a clock that changes its date between two readings,
 * so a moment put together from two of them would show.
 */
#include "app/tracking/moment.h"

#include <gtest/gtest.h>

#include "platform/winapi/system/clock.h"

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

// The February rows pin the leap-year rule. An hour from 23:30 on the 28th lands on the 29th in
// 2024 and in 2000, which divides by 400, but on 1 March in 2026 and in 2100, a century year that
// does not.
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

// The result is signed: it is negative when the second moment is the earlier one.
TEST(SecondsBetweenTest, CountsByTheCalendar) {
    struct Case {
        Moment from, to;
        long seconds;
    } cases[] = {
        {{2026, 5, 1, 10, 16, 30}, {2026, 5, 1, 10, 16, 31}, 1},
        {{2026, 5, 1, 10, 16, 31}, {2026, 5, 1, 10, 16, 30}, -1},
        {{2026, 5, 1, 23, 59, 59}, {2026, 5, 2, 0, 0, 1}, 2},
        {{2026, 5, 1, 4, 40, 33}, {2026, 5, 2, 4, 40, 33}, 86400},  // same time of day, a day on
        {{2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 1, 0, 0}, 7200},
        {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * 86400L},
        {{2100, 2, 28, 12, 0, 0}, {2100, 3, 1, 12, 0, 0}, 86400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SecondsBetween(c.from, c.to), c.seconds) << c.from.year << "-" << c.from.month;
    }
    // agrees with AdvanceMoment
    const Moment start{2026, 12, 31, 22, 59, 1};
    // The last value crosses a year and a month end: 40 days and 7 seconds after the start is 9
    // February 2027, 22:59:08.
    for (long seconds : {0L, 59L, 3600L, 45000L, 86399L, 86400L, 86400L * 40 + 7}) {
        EXPECT_EQ(SecondsBetween(start, AdvanceMoment(start, seconds)), seconds);
    }
}

// A clock that passes midnight between two readings.
class MidnightClock : public PcClock {
  public:
    // The constructor puts this clock in place of the current one and keeps the old one for the
    // destructor, so the replacement lasts just as long as the object.
    MidnightClock() { previous_ = SetPcClockSeam(this); }
    ~MidnightClock() override { SetPcClockSeam(previous_); }
    void Read(PcDate& date, PcTime& time) override {
        // The counter is tested before it is raised, so the first reading gets the old year and
        // later ones get midnight of the new year.
        const bool before = reads++ == 0;
        date = before ? PcDate{2026, 12, 31} : PcDate{2027, 1, 1};
        time = before ? PcTime{23, 59, 59, 99} : PcTime{0, 0, 0, 0};
    }
    bool SetDate(const PcDate&) override { return false; }
    bool SetTime(const PcTime&) override { return false; }
    int reads = 0;

  private:
    PcClock* previous_;
};

// Date and time come from one reading: a moment never takes the date of one day and the
// time of the next.
TEST(ReadClockMomentTest, DateAndTimeComeFromOneReading) {
    MidnightClock clock;
    const Moment m = ReadClockMoment();
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(m.year, 2026);
    EXPECT_EQ(m.day, 31);
    EXPECT_EQ(m.hour, 23);
}

}  // namespace
