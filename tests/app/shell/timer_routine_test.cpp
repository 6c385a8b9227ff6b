/*
 * Drives TimerTick by hand, one call per tick, against a fake clock, a fake rotor that records its
 * calls and a real status bar. The tick raises TickCounter before it acts, so a test that wants
 * tick n sets the counter to n - 1. The count decides the work: tick 1 polls the rotator, tick 3
 * refreshes the status window, even ticks check the head of the schedule, and ticks such as 50 and
 * 100 search for a missing rotator. A tick that sends a point does not write the bar or search.
 * The tests share the program's global state, which the fixture fills before each one.
 */
#include "app/shell/timer_routine.h"

#include <gtest/gtest.h>

#include <string>

#include "app/data/program_state.h"
#include "app/display/window_commands.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_state.h"
#include "app/tracking/track_schedule.h"
#include "app/tracking/tracking_commands.h"
#include "platform/classlib/status_bar.h"
#include "platform/classlib/text_gadget.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_elements.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/program_state_reset.h"

namespace {

// A moment on the day the fixture's clock shows.
Moment Today(int hour, int minute, int second) {
    // The casts are needed because brace initialisation does not allow an int variable to be
    // narrowed to int16_t.
    return Moment{2026,
                  5,
                  1,
                  static_cast<int16_t>(hour),
                  static_cast<int16_t>(minute),
                  static_cast<int16_t>(second)};
}

// Starts each test with an open database, a rotator at port 5, AO-10 selected, the clock at
// 10:15:00 and a bar holding the position, time and port fields in that order.
class TimerRoutineTest : public ProgramStateTest {
  protected:
    void SetUp() override {
        // The base goes first, so that the values set below stand on top of whatever it sets up.
        ProgramStateTest::SetUp();
        SatelliteDatabase->Open = 1;
        // Zero means that no rotator is present; another value is the number shown after "Com".
        RotatorPort = 5;
        std::snprintf(CurrentSatelliteName, CurrentSatelliteNameSize, "AO-10");
        bar = new TStatusBar(nullptr, TGadget::Recessed, 0);
        bar->Insert(
            *new TTextGadget(kStatusFieldPosition, TGadget::Recessed, TTextGadget::Center, 18));
        bar->Insert(*new TTextGadget(kStatusFieldTime, TGadget::Recessed, TTextGadget::Center, 6));
        bar->Insert(*new TTextGadget(kStatusFieldPort, TGadget::Recessed, TTextGadget::Center, 11));
        // The tick reaches the bar through this global, so it must point to the bar before the
        // first tick.
        FrameStatusBar = bar;
        clock.Set(2026, 5, 1, 10, 15, 0);
    }
    void TearDown() override {
        // Cleared before the delete, so that the global never points to a destroyed bar.
        FrameStatusBar = nullptr;
        delete bar;
        ProgramStateTest::TearDown();
    }

    std::string Field(int id) const {
        // The cast is unchecked: the id must be that of a text gadget in the current bar.
        return static_cast<TTextGadget*>(bar->GadgetWithId(id))->GetText();
    }
    // The clock keeps this time afterwards, so a plain TimerTick that follows runs at the same
    // second.
    void TickAt(int hour, int minute, int second) {
        clock.Set(2026, 5, 1, hour, minute, second);
        TimerTick();
    }

    FakeClock clock;
    TStatusBar* bar = nullptr;
};

TEST_F(TimerRoutineTest, CounterWrapsAfter10000AndBothEndsSearch) {
    RotatorPort = 0;
    // The fake's port is zero as well, so the search finds nothing and the rotator stays missing
    // for the next search tick.
    TheFakeRotor().port = 0;
    TickCounter = 9998;
    const int16_t expected[] = {9999, 10000, 0, 1};
    // Running totals: tick 10000 makes the first search and tick 0 the second, while 9999 and 1
    // add none.
    const int searches[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        TimerTick();
        EXPECT_EQ(TickCounter, expected[i]);
        EXPECT_EQ(TheFakeRotor().Count("SCANNERTEST"), searches[i]) << "tick " << expected[i];
    }
}

TEST_F(TimerRoutineTest, StatusFieldsOfEachState) {
    RotatorPort = 3;
    TickCounter = 1;  // an even tick that polls nothing
    TickAt(9, 5, 3);
    EXPECT_EQ(Field(kStatusFieldTime), "09:05:03");
    EXPECT_EQ(Field(kStatusFieldPosition), "AO-10  /  new.sdb");
    EXPECT_EQ(Field(kStatusFieldPort), "Scanner at Com3");

    // A long path is cut to its end, with dots in front.
    SatelliteDatabase->FileName = "C:\\SAT\\KEPLER.SDB";
    std::snprintf(CurrentSatelliteName, CurrentSatelliteNameSize, "OSCAR-10");
    TimerTick();
    EXPECT_EQ(Field(kStatusFieldPosition), "OSCAR-10   / ...KEPLER.SDB");

    SatelliteDatabase->Open = 0;
    TimerTick();
    EXPECT_EQ(Field(kStatusFieldPosition), "no Database");

    std::snprintf(CurrentSatelliteName, CurrentSatelliteNameSize, "AO-10");
    // The database is still closed here, so a queued point takes precedence over "no Database".
    // Half a degree is added before rounding: 123.4 gives 123.9 and shows 124, 12.2 gives 12.7 and
    // shows 13.
    EnqueueTrackPoint(Today(11, 0, 0), 123.4, 12.2);
    TimerTick();
    EXPECT_EQ(Field(kStatusFieldPosition), "AO-10 A:124 E:13");

    RotatorPort = 0;
    TheFakeRotor().port = 0;
    // The next tick is 3, which does not search, so the field simply reports the missing rotator.
    TickCounter = 2;
    TimerTick();
    EXPECT_EQ(Field(kStatusFieldPort), "no Scanner");
}

TEST_F(TimerRoutineTest, HeadIsSentOnTheFirstEvenTickAtItsSecond) {
    // The zero point is added to the target: 180 degrees is 1224 at 6.8 per degree, plus 10 makes
    // 1234; the elevation's 303 less 3 makes 300.
    ZeroPoint = {10, -3};
    EnqueueTrackPoint(Today(10, 16, 30), 180.0, 45.0);
    EnqueueTrackPoint(Today(10, 17, 30), 190.0, 46.0);
    TickCounter = 0;
    TickAt(10, 16, 29);  // tick 1
    TickAt(10, 16, 29);  // tick 2, one second early
    TickAt(10, 16, 30);  // tick 3 is odd: no check
    EXPECT_TRUE(TheFakeRotor().Gotos().empty());
    const std::string before = Field(kStatusFieldTime);
    TickAt(10, 16, 30);  // tick 4
    EXPECT_EQ(TheFakeRotor().Gotos(), std::vector<std::string>{"GOTOPOS 1234 300"});
    EXPECT_EQ(TrackSchedule.Count, 1);
    EXPECT_EQ(Field(kStatusFieldTime), before);  // the sending tick leaves the bar alone
    // halves round to even, as the format does: 180.5 and 45.5
    EXPECT_EQ(Field(kStatusFieldPosition), "AO-10 A:180 E:46");
    // Tick 5 writes the bar again and shows the new head: 190.5 and 46.5 round to the even 190 and
    // 46.
    TickAt(10, 16, 30);
    EXPECT_EQ(Field(kStatusFieldPosition), "AO-10 A:190 E:46");
    EXPECT_EQ(Field(kStatusFieldTime), "10:16:30");
}

TEST_F(TimerRoutineTest, HeadIsSentWithoutARotatorToo) {
    RotatorPort = 0;
    TheFakeRotor().port = 0;
    EnqueueTrackPoint(Today(10, 16, 30), 0.0, 0.0);
    // Makes the next tick number 2, an even one that checks the schedule.
    TickCounter = 1;
    TickAt(10, 16, 30);
    EXPECT_EQ(TheFakeRotor().Gotos().size(), 1u);
    EXPECT_TRUE(TrackSchedule.Empty());
}

// A head whose second passed unseen (timer ticks, a busy moment) is sent while the clock is at
// most 10 seconds past it and less than one interval; later it is discarded unsent, so that the
// rotator is never pointed where the satellite was long ago.
TEST_F(TimerRoutineTest, ALateHeadIsSentWithinTenSecondsOnly) {
    // One row is one head, one clock time and the expected outcome. The interval counts half
    // minutes: 1 is 30 seconds, 9 is 4.5 minutes and 1440 is 12 hours.
    struct Case {
        const char* what;
        int interval;
        Moment head, now;
        bool sent;
    } cases[] = {
        {"at its second", 2, Today(10, 16, 30), Today(10, 16, 30), true},
        {"one second late", 2, Today(10, 16, 30), Today(10, 16, 31), true},
        {"10 seconds late", 2, Today(10, 16, 30), Today(10, 16, 40), true},
        {"11 seconds late", 2, Today(10, 16, 30), Today(10, 16, 41), false},
        {"59 seconds late", 2, Today(10, 16, 30), Today(10, 17, 29), false},
        {"one interval late with a short interval", 1, Today(10, 16, 30), Today(10, 17, 0), false},
        {"10 seconds late with a short interval", 1, Today(10, 16, 30), Today(10, 16, 40), true},
        {"269 seconds late with 4.5-minute intervals", 9, Today(10, 16, 30), Today(10, 20, 59),
         false},
        {"11 hours late with 12-hour intervals", 1440, Today(10, 16, 30), Today(21, 16, 30), false},
        {"one second early", 2, Today(10, 16, 30), Today(10, 16, 29), false},
        {"10 seconds late across midnight", 2, Today(23, 59, 55), {2026, 5, 2, 0, 0, 5}, true},
        {"11 seconds late across midnight", 2, Today(23, 59, 55), {2026, 5, 2, 0, 0, 6}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Recorded calls and queued points would otherwise carry over from the row before and
        // spoil the counts.
        ResetFakeRotor();
        TrackSchedule.Clear();
        SiteSettings.UpdateInterval = static_cast<int16_t>(c.interval);
        EnqueueTrackPoint(c.head, 0.0, 0.0);
        TickCounter = 1;
        // Sets the full date instead of using TickAt, because two rows have the clock on 2 May.
        clock.Set(c.now.year, c.now.month, c.now.day, c.now.hour, c.now.minute, c.now.second);
        TimerTick();
        EXPECT_EQ(TheFakeRotor().Gotos().size(), c.sent ? 1u : 0u);
        // Negative only when the clock is still before the head, as in the "one second early" row;
        // that head must stay queued.
        const bool early = SecondsBetween(c.head, c.now) < 0;
        EXPECT_EQ(TrackSchedule.Empty(), !early);  // sent or discarded: gone from the schedule
    }
}

// Intervals of 12 hours and more: the first point lies a day or more ahead, at or near the
// start's time of day, and must wait for its own moment, also across midnight and the year.
TEST_F(TimerRoutineTest, APointADayAheadWaitsForItsMoment) {
    // Values on both sides of 1440 and 2880 half minutes, which are 12 and 24 hours. At 2880 the
    // point falls on the start's exact time of day, one day later.
    const int intervals[] = {1439, 1440, 1441, 1500, 2879, 2880, 2881};
    const Moment starts[] = {
        {2026, 5, 1, 4, 40, 33}, {2026, 5, 1, 23, 59, 30}, {2026, 12, 31, 23, 59, 59}};
    // Stored under the name that the fixture has selected, so that tracking has its elements.
    SatelliteDatabase->AddOrbitSatellite("AO-10", 10, 20, 30, 40, 0.5, 2.0, 1e-4, 0, 1e-5, 123.5,
                                         26);
    for (int interval : intervals) {
        for (const Moment& start : starts) {
            SCOPED_TRACE(testing::Message()
                         << interval << " from " << start.month << "-" << start.day << " "
                         << start.hour << ":" << start.minute << ":" << start.second);
            ResetFakeRotor();
            ResetFakeOrbit();
            // The same position for every moment, so the outcome depends on time alone.
            TheFakeOrbit().orbit = [](const FakeOrbitCall&) {
                return std::optional<FakeFix>(FakeFix{100.0, 20.0});
            };
            TrackSchedule.Clear();
            SiteSettings.UpdateInterval = static_cast<int16_t>(interval);
            // Moves the clock without running a tick.
            const auto set = [this](const Moment& m) {
                clock.Set(m.year, m.month, m.day, m.hour, m.minute, m.second);
            };
            set(start);
            StartTracking([](const char*, const char*) {});
            ASSERT_FALSE(TrackSchedule.Empty());
            // Drops whatever starting the tracking made the fake record, so that only sends made
            // by the ticks are counted.
            ResetFakeRotor();
            for (int tick = 0; tick < 4; ++tick) TimerTick();  // 0.1 s to 0.4 s after Start
            set(AdvanceMoment(start, interval * 30L - 1));
            // One second before the point is due. Four ticks include two even ones, so the
            // schedule really is checked.
            for (int tick = 0; tick < 4; ++tick) TimerTick();
            EXPECT_TRUE(TheFakeRotor().Gotos().empty());
            set(AdvanceMoment(start, interval * 30L));
            // Two ticks in a row hold exactly one even tick whatever the counter was, so the point
            // is sent once.
            for (int tick = 0; tick < 2; ++tick) TimerTick();
            EXPECT_EQ(TheFakeRotor().Gotos().size(), 1u);
        }
    }
}

TEST_F(TimerRoutineTest, PointsLeftBehindByAClockSetForwardAreDiscarded) {
    SiteSettings.UpdateInterval = 2;
    EnqueueTrackPoint(Today(10, 16, 30), 10.0, 0.0);
    EnqueueTrackPoint(Today(10, 17, 30), 20.0, 0.0);
    EnqueueTrackPoint(Today(10, 18, 30), 30.0, 0.0);
    TickCounter = 1;
    TickAt(10, 18, 0);  // the first point is 90 s late, the second 30 s: both dropped
    EXPECT_TRUE(TheFakeRotor().Gotos().empty());
    // One tick removed both stale points and kept the third, which is still 30 seconds ahead.
    EXPECT_EQ(TrackSchedule.Count, 1);
    TickCounter = 1;
    TickAt(10, 18, 30);  // the third at its second
    // 30 degrees at 6.8 per degree gives 204.
    EXPECT_EQ(TheFakeRotor().Gotos(), std::vector<std::string>{"GOTOPOS 204 0"});
    EXPECT_TRUE(TrackSchedule.Empty());
    EnqueueTrackPoint(Today(10, 19, 30), 40.0, 0.0);
    TickCounter = 1;
    TickAt(12, 0, 0);  // far behind: the schedule ends, tracking stops
    EXPECT_TRUE(TrackSchedule.Empty());
    // The one send is that of the third point; the fake's record was not reset in between.
    EXPECT_EQ(TheFakeRotor().Gotos().size(), 1u);
}

TEST_F(TimerRoutineTest, ASendingTickSkipsTheRotatorSearch) {
    RotatorPort = 0;
    TheFakeRotor().port = 0;
    EnqueueTrackPoint(Today(10, 16, 30), 0.0, 0.0);
    TickCounter = 49;  // tick 50: even and a search tick
    TickAt(10, 16, 30);
    EXPECT_EQ(TheFakeRotor().Gotos().size(), 1u);
    EXPECT_EQ(TheFakeRotor().Count("SCANNERTEST"), 0);
    // Still empty because no tick has written the bar yet: the only one so far was a sending tick.
    EXPECT_EQ(Field(kStatusFieldPort), "");
    TickCounter = 99;  // tick 100, nothing to send: the search runs
    TickAt(10, 16, 30);
    EXPECT_EQ(TheFakeRotor().Count("SCANNERTEST"), 1);
}

TEST_F(TimerRoutineTest, StatusBarVisitEndsAtTheFirstGadgetThatIsNoTextField) {
    // time, a separator, port: the port field after the separator is not written
    FrameStatusBar = nullptr;
    // The fixture's bar is replaced by one with a separator. The global is cleared before the
    // delete and set again once the new bar is filled, and TearDown deletes the new one.
    delete bar;
    bar = new TStatusBar(nullptr, TGadget::Recessed, 0);
    bar->Insert(*new TTextGadget(kStatusFieldTime, TGadget::Recessed, TTextGadget::Center, 6));
    bar->Insert(*new TSeparatorGadget(4));
    bar->Insert(*new TTextGadget(kStatusFieldPort, TGadget::Recessed, TTextGadget::Center, 11));
    FrameStatusBar = bar;
    RotatorPort = 0;
    TheFakeRotor().port = 0;
    // The next tick is 50, on which a missing rotator would normally be searched for.
    TickCounter = 49;
    TickAt(9, 5, 3);
    EXPECT_EQ(Field(kStatusFieldTime), "09:05:03");
    EXPECT_EQ(Field(kStatusFieldPort), "");
    // the search belongs to the port field's visit
    EXPECT_EQ(TheFakeRotor().Count("SCANNERTEST"), 0);
}

TEST_F(TimerRoutineTest, PollReadsStatusAndPositions) {
    TheFakeRotor().status = 0x1234;
    TheFakeRotor().horizontal = 1224;
    TheFakeRotor().vertical = 303;
    TickCounter = 0;
    TimerTick();  // tick 1 polls
    EXPECT_EQ(MotorStatus, 0x1234);
    EXPECT_EQ(LastRotatorPosition.Horizontal, 1224);
    EXPECT_EQ(LastRotatorPosition.Vertical, 303);
    // One command is sent, then three reads fetch the status and the two positions.
    EXPECT_EQ(TheFakeRotor().calls,
              (std::vector<std::string>{"SENDCOM 90", "READCOM", "READCOM", "READCOM"}));
    ResetFakeRotor();
    TimerTick();  // tick 2 does not
    TimerTick();  // tick 3 neither
    EXPECT_TRUE(TheFakeRotor().calls.empty());
}

TEST_F(TimerRoutineTest, NoSecondAnswerDropsTheRotator) {
    // The first read succeeds and the second fails. The third is not tried, which is why READCOM
    // is counted twice below.
    TheFakeRotor().readAnswers = {1, -1};
    std::string text, caption;
    UINT flags = 0;
    // The handler must be in place before the tick, because the box opens and is answered inside
    // TimerTick.
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        caption = box.Caption();
        flags = box.Flags();
        // The port is already zero while the box is still open.
        EXPECT_EQ(RotatorPort, 0);
        EXPECT_EQ(TheFakeRotor().Count("CLOSECOM"), 0);  // after the box
        box.Answer(1);
    });
    TickCounter = 0;
    TimerTick();
    EXPECT_EQ(text, "No Response from Scanner !!!");
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(flags, 0x2010u);
    EXPECT_EQ(RotatorPort, 0);
    EXPECT_EQ(TheFakeRotor().Count("CLOSECOM"), 1);
    EXPECT_EQ(TheFakeRotor().Count("READCOM"), 2);
    // The tick that lost the rotator still goes on to write the bar.
    EXPECT_EQ(Field(kStatusFieldPort), "no Scanner");
}

TEST_F(TimerRoutineTest, SearchFindsTheRotatorAndShowsItOnTheNextTick) {
    RotatorPort = 0;
    // The fake keeps its own port here, so the search on tick 50 succeeds.
    TickCounter = 49;
    TimerTick();
    EXPECT_EQ(TheFakeRotor().Count("SCANNERTEST"), 1);
    EXPECT_EQ(TheFakeRotor().Count("SENDFASTLEFT"), 1);
    EXPECT_EQ(TheFakeRotor().Count("SENDFASTDOWN"), 1);
    EXPECT_EQ(RotatorPort, 5);
    // The field was written with the state from before the search, so the found rotator appears
    // one tick later.
    EXPECT_EQ(Field(kStatusFieldPort), "no Scanner");
    TimerTick();
    EXPECT_EQ(Field(kStatusFieldPort), "Scanner at Com5");
}

TEST_F(TimerRoutineTest, SearchWithoutEndSwitchesLeavesTheRotatorAbsentSilently) {
    RotatorPort = 0;
    // With this status the search goes on polling until it gives up after 1200 polls, and the port
    // stays zero.
    TheFakeRotor().status = static_cast<int16_t>(0x80A9);
    const int runs = ModalRunCount();
    TickCounter = 99;
    TimerTick();
    EXPECT_EQ(TheFakeRotor().statusPolls, 1200);
    EXPECT_EQ(RotatorPort, 0);
    // Unlike a rotator that stops answering, a search that fails opens no message box.
    EXPECT_EQ(ModalRunCount(), runs);
    TimerTick();
    EXPECT_EQ(Field(kStatusFieldPort), "no Scanner");
}

TEST_F(TimerRoutineTest, DisplaysFollowThePollTwoTicksLater) {
    TWindow client(nullptr, "client");
    client.Create();
    DisplayWindowSlot<StatusWin> slot;
    ToggleStatusWindow(&client, slot, nullptr);
    ASSERT_NE(slot.Object, nullptr);
    // The tick finds the window through this global, while the test reads the same object through
    // its own slot.
    DisplayWindowState.Status = slot;
    TheFakeRotor().status = 0x00A9;
    TickCounter = 0;
    TimerTick();  // 1: poll
    TimerTick();  // 2
    // The poll has already fetched the status, but the window still shows its old value on tick 2.
    EXPECT_EQ(slot.Object->ShownStatus, 0);
    TimerTick();  // 3: refresh
    EXPECT_EQ(slot.Object->ShownStatus, 0x00A9);

    // Written directly, since no poll runs here. Tick 3 would show it if a rotator were present.
    MotorStatus = 0x0F0F;
    RotatorPort = 0;  // no rotator: no refresh
    TickCounter = 2;
    TimerTick();
    EXPECT_EQ(slot.Object->ShownStatus, 0x00A9);
    // The global must not keep pointing to the window once the local client goes out of scope.
    DisplayWindowState.Status = {};
}

}  // namespace
