/*
 * Runs the start and stop commands of tracking against fake orbit, rotator and clock objects.
 * StartTracking picks a satellite, computes its position now, moves the rotator if that position
 * can be reached, and for an elliptical orbit fills the shared TrackSchedule with later points.
 * The tests read the outcome from the recorded fake calls, the messages collected in the fixture
 * and the queued points. Because these records and the schedule are global, a test that starts
 * tracking more than once resets what it counts in between.
 */
#include "app/tracking/tracking_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/data/program_state.h"
#include "app/tracking/command_conditions.h"
#include "app/tracking/track_schedule.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_elements.h"
#include "tests/support/program_state_reset.h"

namespace {

// One message passed to the callback of StartTracking, copied into strings so that it can be
// checked after the call.
struct Shown {
    std::string text, caption;
};

class TrackingCommandsTest : public ProgramStateTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, so the values written after it are the ones a test starts
        // with. A port other than 0 is needed for the start and stop conditions to hold.
        ProgramStateTest::SetUp();
        SatelliteDatabase->Open = 1;
        RotatorPort = 5;
    }

    void AddOrbit(const char* name, double meanAnomaly = 10.0) {
        // The elements differ from one another, so a pair swapped on the way to the orbit
        // calculation shows up where the recorded arguments are compared.
        SatelliteDatabase->AddOrbitSatellite(name, meanAnomaly, 20, 30, 40, 0.5, 2.0, 1e-4, 0, 1e-5,
                                             123.5, 26);
    }
    void SetCurrent(const char* name) { std::strcpy(CurrentSatelliteName, name); }
    void Start() {
        StartTracking([this](const char* text, const char* caption) {
            shown.push_back({text, caption});
        });
    }
    // Elliptical orbits are visible at elevation `elevation` until `setsAfterCalls` calls.
    void OrbitVisibleFor(int calls, double azimuth = 100.0, double elevation = 20.0) {
        // The values are captured by copy because the function outlives this helper. The current
        // call is already in orbitCalls when the function runs, so n counts from 1. Call 1 is the
        // position now and call 2 the first schedule point: with calls = 3, two points are visible
        // and the third is at -5 degrees.
        TheFakeOrbit().orbit = [calls, azimuth, elevation](const FakeOrbitCall&) {
            int n = static_cast<int>(TheFakeOrbit().orbitCalls.size());
            return std::optional<FakeFix>(FakeFix{azimuth, n <= calls ? elevation : -5.0});
        };
    }
    // Lists the queued points from head to tail by time of day alone; the date is not part of the
    // text.
    std::vector<std::string> PointTimes() const {
        std::vector<std::string> out;
        char buffer[16];
        for (const TrackPoint* p = TrackSchedule.Head(); p != nullptr; p = p->Next) {
            std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", p->Hour, p->Minute, p->Second);
            out.push_back(buffer);
        }
        return out;
    }

    FakeClock clock;
    std::vector<Shown> shown;
};

// An exact name match is kept. Without one the first satellite in name order is taken and its name
// is written back to CurrentSatelliteName, so the global always names the satellite returned here.
// An empty database gives null.
TEST_F(TrackingCommandsTest, ChoiceOfSatellite) {
    AddOrbit("ZETA");
    AddOrbit("AO-13");
    AddOrbit("BETA");
    SetCurrent("ZETA");
    EXPECT_STREQ(ChooseTrackingSatellite()->Name, "ZETA");
    EXPECT_STREQ(CurrentSatelliteName, "ZETA");

    SetCurrent("zeta");  // letter case counts
    EXPECT_STREQ(ChooseTrackingSatellite()->Name, "AO-13");
    EXPECT_STREQ(CurrentSatelliteName, "AO-13");

    // With AO-13 gone the fallback is BETA, although ZETA was added earlier: the order of adding
    // does not count.
    SatelliteDatabase->DeleteSatellite("AO-13");
    SetCurrent("GONE");
    EXPECT_STREQ(ChooseTrackingSatellite()->Name, "BETA");  // first in name order
    EXPECT_STREQ(CurrentSatelliteName, "BETA");

    SatelliteDatabase->Clear();
    EXPECT_EQ(ChooseTrackingSatellite(), nullptr);
}

// A geosynchronous satellite needs one move and no schedule. Success is reported in a message
// here, while an elliptical satellite that is in range moves the rotator silently.
TEST_F(TrackingCommandsTest, GeosynchronousInRangeMovesOnceAndReports) {
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    ZeroPoint = {10, 20};
    Start();
    ASSERT_EQ(TheFakeOrbit().geoCalls.size(), 1u);
    EXPECT_DOUBLE_EQ(TheFakeOrbit().geoCalls[0].satelliteLongitude, 19.2);
    EXPECT_DOUBLE_EQ(TheFakeOrbit().geoCalls[0].siteLongitude, 12.2);
    EXPECT_DOUBLE_EQ(TheFakeOrbit().geoCalls[0].siteLatitude, 51.2);
    EXPECT_EQ(TheFakeRotor().Gotos(), std::vector<std::string>{"GOTOPOS 1234 323"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Scanner at Satellite-Position");
    EXPECT_EQ(shown[0].caption, "Message");
    // Since nothing was queued, tracking does not count as running and can be started again at
    // once.
    EXPECT_TRUE(TrackSchedule.Empty());
    EXPECT_TRUE(TrackingStartAvailable());
    EXPECT_TRUE(TheFakeOrbit().orbitCalls.empty());
}

// A position that must be refused; an empty geo stands for a calculation that gives no position.
struct NotVisibleCase {
    const char* what;
    std::optional<FakeFix> geo;
};

// The range is judged in steps after truncation. With a zero point of 0, 376 degrees give 2556
// steps against a limit of 2550, and 100.2 degrees of elevation give 676 against 675.
TEST_F(TrackingCommandsTest, GeosynchronousNotVisible) {
    const NotVisibleCase cases[] = {
        {"no position", std::nullopt},
        {"below the minimum", FakeFix{180.0, 2.9}},
        {"beyond the horizontal range", FakeFix{376.0, 45.0}},
        {"beyond the vertical range", FakeFix{180.0, 100.2}},
    };
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves and messages add up over the cases, so both are emptied before each start.
        ResetFakeRotor();
        shown.clear();
        TheFakeOrbit().geo = c.geo;
        Start();
        EXPECT_TRUE(TheFakeRotor().Gotos().empty());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Satellite not visible");
        EXPECT_EQ(shown[0].caption, "Error");
        EXPECT_TRUE(TrackSchedule.Empty());
    }
}

// An elevation just under the minimum ends the command after the first calculation: one orbit
// call, no move and no schedule.
TEST_F(TrackingCommandsTest, EllipticalBelowMinimumNowBuildsNothing) {
    AddOrbit("AO-10");
    TheFakeOrbit().orbit = [](const FakeOrbitCall&) {
        return std::optional<FakeFix>(FakeFix{100.0, 2.99});
    };
    Start();
    EXPECT_TRUE(TheFakeRotor().Gotos().empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Satellite not visible");
    EXPECT_TRUE(TrackSchedule.Empty());
    EXPECT_EQ(TheFakeOrbit().orbitCalls.size(), 1u);
}

// Being out of the rotator's range is treated differently from being too low. 380 degrees give
// 2584 steps, so the move is dropped and the message shown, yet the later points are still
// computed and queued.
TEST_F(TrackingCommandsTest, EllipticalOutOfRangeNowStillBuildsTheSchedule) {
    AddOrbit("AO-10");
    OrbitVisibleFor(3, 380.0, 20.0);  // 380 degrees are beyond 2550 steps
    Start();
    EXPECT_TRUE(TheFakeRotor().Gotos().empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Satellite not visible");
    EXPECT_EQ(TrackSchedule.Count, 3);  // calls 2 and 3 visible, call 4 below and still queued
    EXPECT_TRUE(TrackingStopAvailable());
    EXPECT_FALSE(TrackingStartAvailable());
}

// The fix of 180 and 45 degrees gives 1224 and 303.75 steps. Adding the zero point of -4 and 2
// makes 1220 and 305.75, and truncation sends 305.
TEST_F(TrackingCommandsTest, EllipticalInRangeMovesAndPassesItsArguments) {
    AddOrbit("AO-10", 11.5);
    SiteSettings = {-7.5, 45.25, 321.0, 3, 2, 3.0};
    ZeroPoint = {-4, 2};
    OrbitVisibleFor(1, 180.0, 45.0);
    clock.Set(2026, 5, 1, 10, 15, 30);
    Start();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(TheFakeRotor().Gotos(), std::vector<std::string>{"GOTOPOS 1220 305"});
    ASSERT_GE(TheFakeOrbit().orbitCalls.size(), 1u);
    const FakeOrbitCall& c = TheFakeOrbit().orbitCalls[0];
    EXPECT_DOUBLE_EQ(c.meanAnomaly, 11.5);
    EXPECT_DOUBLE_EQ(c.rightAscension, 20);
    EXPECT_DOUBLE_EQ(c.argumentOfPerigee, 30);
    EXPECT_DOUBLE_EQ(c.inclination, 40);
    EXPECT_DOUBLE_EQ(c.eccentricity, 0.5);
    EXPECT_DOUBLE_EQ(c.meanMotion, 2.0);
    EXPECT_DOUBLE_EQ(c.decay, 1e-4);
    EXPECT_DOUBLE_EQ(c.bstar, 1e-5);
    EXPECT_EQ(c.epochYear, 26);
    EXPECT_DOUBLE_EQ(c.epochDay, 123.5);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.month, 5);
    EXPECT_EQ(c.day, 1);
    EXPECT_EQ(c.hour, 10);
    EXPECT_EQ(c.minute, 15);
    EXPECT_EQ(c.second, 30);
    EXPECT_DOUBLE_EQ(c.siteLongitude, -7.5);
    EXPECT_DOUBLE_EQ(c.siteLatitude, 45.25);
    EXPECT_DOUBLE_EQ(c.siteAltitude, 321.0);
    EXPECT_EQ(c.utcOffset, 3);
}

struct ScheduleCase {
    int interval;
    int hour, minute, second;
    std::vector<std::string> times;
};

// One interval unit is 30 seconds, and the first point lies one full step after the second
// reading. Interval 9 is 270 seconds, so 10:15:30 leads to 10:20:00, 10:24:30 and 10:29:00.
TEST_F(TrackingCommandsTest, PointsEveryUpdateIntervalFromTheSecondClockReading) {
    const ScheduleCase cases[] = {
        {2, 10, 15, 30, {"10:16:30", "10:17:30", "10:18:30"}},
        {9, 10, 15, 30, {"10:20:00", "10:24:30", "10:29:00"}},
        {1, 23, 59, 40, {"00:00:10", "00:00:40", "00:01:10"}},
    };
    AddOrbit("AO-10");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        // Each case needs an empty schedule and an orbit call count of zero, because
        // OrbitVisibleFor decides by the number of calls made so far.
        TrackSchedule.Clear();
        ResetFakeOrbit();
        OrbitVisibleFor(3);
        SiteSettings.UpdateInterval = static_cast<int16_t>(c.interval);
        // the position now is read at 10:15:00; the schedule starts from the second reading
        clock.Set(2026, 5, 1, 10, 15, 0);
        clock.QueueTimes({PcTime{10, 15, 0, 0},
                          PcTime{static_cast<uint8_t>(c.hour), static_cast<uint8_t>(c.minute),
                                 static_cast<uint8_t>(c.second), 0}});
        Start();
        EXPECT_EQ(PointTimes(), c.times);
    }
}

TEST_F(TrackingCommandsTest, MomentsPastMidnightAreComputedForTheNextDay) {
    AddOrbit("AO-10");
    OrbitVisibleFor(3);
    clock.Set(2026, 12, 31, 23, 59, 10);
    Start();
    EXPECT_EQ(PointTimes(), (std::vector<std::string>{"00:00:10", "00:01:10", "00:02:10"}));
    ASSERT_EQ(TheFakeOrbit().orbitCalls.size(), 4u);
    // Call 0 is the position now, still on 31 December; call 1 is the first schedule point and
    // must carry the new date into the calculation.
    const FakeOrbitCall& first = TheFakeOrbit().orbitCalls[1];
    EXPECT_EQ(first.year, 2027);
    EXPECT_EQ(first.month, 1);
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(first.hour, 0);
    EXPECT_EQ(first.minute, 0);
    EXPECT_EQ(first.second, 10);
}

// The two ways a schedule ends differ by one point. A position below the minimum is queued as the
// last point, while a missing position ends the schedule without adding anything.
TEST_F(TrackingCommandsTest, LastPointBelowMinimumIsQueuedAndNoPositionEndsWithoutOne) {
    AddOrbit("AO-10");
    OrbitVisibleFor(2, 100.0, 20.0);
    Start();
    ASSERT_EQ(TrackSchedule.Count, 2);
    const TrackPoint* last = TrackSchedule.Head()->Next;
    EXPECT_DOUBLE_EQ(last->Elevation, -5.0);

    TrackSchedule.Clear();
    ResetFakeOrbit();
    // Calls 1 to 3 give a position and call 4 none, so the points from calls 2 and 3 are all that
    // is queued.
    TheFakeOrbit().orbit = [](const FakeOrbitCall&) -> std::optional<FakeFix> {
        if (TheFakeOrbit().orbitCalls.size() <= 3) return FakeFix{100.0, 20.0};
        return std::nullopt;
    };
    Start();
    EXPECT_EQ(TrackSchedule.Count, 2);
    for (const TrackPoint* p = TrackSchedule.Head(); p != nullptr; p = p->Next)
        EXPECT_DOUBLE_EQ(p->Elevation, 20.0);
}

// An orbit that stays above the minimum would never end the schedule by itself, so its length is
// bounded by a day.
TEST_F(TrackingCommandsTest, SatelliteThatNeverSetsStopsAtADay) {
    AddOrbit("MOLNIYA");
    TheFakeOrbit().orbit = [](const FakeOrbitCall&) {
        return std::optional<FakeFix>(FakeFix{100.0, 50.0});
    };
    const int intervals[] = {2, 7, 3000};
    for (int interval : intervals) {
        SCOPED_TRACE(interval);
        TrackSchedule.Clear();
        SiteSettings.UpdateInterval = static_cast<int16_t>(interval);
        Start();
        const long step = interval * 30L;
        // This rounds 86400 / step up. Interval 7 has a step of 210 seconds and gives 412 points,
        // with 86310 seconds from first to last. Interval 3000 has a step longer than a day and
        // gives a single point.
        const long expected = (86400L + step - 1) / step;  // points spanning under 24 hours
        EXPECT_EQ(TrackSchedule.Count, expected);
        std::vector<std::string> times = PointTimes();
        // Points that span less than a day cannot share a time of day, so the set must be as large
        // as the list.
        EXPECT_EQ(std::set<std::string>(times.begin(), times.end()).size(), times.size());
    }
}

TEST_F(TrackingCommandsTest, StopDiscardsTheScheduleWithoutRotatorCommands) {
    AddOrbit("AO-10");
    OrbitVisibleFor(5);
    Start();
    ASSERT_GT(TrackSchedule.Count, 0);
    // Starting has already moved the rotator; clearing the record leaves only what StopTracking
    // itself would send.
    ResetFakeRotor();
    StopTracking();
    EXPECT_EQ(TrackSchedule.Count, 0);
    EXPECT_TRUE(TheFakeRotor().calls.empty());
    EXPECT_TRUE(TrackingStartAvailable());
}

// Both commands need a port and at least one satellite. The schedule then decides between them:
// empty allows start, filled allows stop, so the two are never available together.
TEST_F(TrackingCommandsTest, EnablerConditions) {
    struct Case {
        int8_t port;
        bool satellites, tracking;
        bool start, stop;
    } cases[] = {
        {5, true, false, true, false},   {5, true, true, false, true},
        {0, true, false, false, false},  {0, true, true, false, false},
        {5, false, false, false, false}, {5, false, true, false, false},
    };
    for (const auto& c : cases) {
        SatelliteDatabase->Clear();
        TrackSchedule.Clear();
        if (c.satellites) AddOrbit("AO-10");
        // The point is queued directly, which makes tracking count as running without a start or
        // an orbit calculation.
        if (c.tracking) EnqueueTrackPoint(Moment{2099, 1, 1, 1, 2, 3}, 4.0, 5.0);
        RotatorPort = c.port;
        EXPECT_EQ(TrackingStartAvailable(), c.start);
        EXPECT_EQ(TrackingStopAvailable(), c.stop);
    }
    // the open flag plays no part
    SatelliteDatabase->Clear();
    AddOrbit("AO-10");
    SatelliteDatabase->Open = 0;
    TrackSchedule.Clear();
    RotatorPort = 5;
    EXPECT_TRUE(TrackingStartAvailable());
}

}  // namespace
