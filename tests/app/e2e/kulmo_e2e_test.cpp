// The whole program, headless, against the real rotator and orbit libraries: it starts in a
// working folder with a Kulmo.ini and a database, tracks a satellite on F9 with a fake clock,
// and closes with Alt+F4.
#include <gtest/gtest.h>

#include <QTimer>

#include "app/data/program_state.h"
#include "app/shell/kulmo_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_state.h"
#include "app/shell/timer_routine.h"
#include "app/tracking/moment.h"
#include "app/tracking/step_conversion.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/owl_main.h"
#include "platform/classlib/status_bar.h"
#include "platform/classlib/text_gadget.h"
#include "platform/elements/elements.h"
#include "platform/winapi/timer.h"
#include "rotorlib/azelcom.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

namespace {

// A low orbit with a short pass over the default site.
const KeplerElements kLowOrbit = {325.0,     247.46, 130.54,   51.64, 0.0006703, 15.5,
                                  0.0000167, 0,      0.000031, 120.5, 26};

struct Look {
    bool visible;
    double azimuth, elevation;
};

Look LookAt(const Moment& m) {
    const KeplerElements& e = kLowOrbit;
    const double* p = ORBITPOSITION(
        e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee, e.Inclination, e.Eccentricity,
        e.MeanMotion, e.Decay, e.BallisticCoefficient, e.Bstar, e.EpochYear, e.EpochDay, m.year,
        m.month, m.day, m.hour, m.minute, m.second, 12.2, 51.2, 100.0, -1);
    if (p == nullptr) return {false, 0, 0};
    return {true, p[0], p[1]};
}

// A moment, on a whole half-minute, at which the satellite stands above 10 degrees and does
// for the next three minutes.
Moment FindPass() {
    Moment m{2026, 5, 1, 0, 0, 0};
    for (int i = 0; i < 2 * 24 * 60 * 3; ++i, m = AdvanceMoment(m, 30)) {
        bool good = true;
        for (int k = 0; k <= 3 && good; ++k) {
            Look l = LookAt(AdvanceMoment(m, 60L * k));
            good = l.visible && l.elevation >= 10.0 && l.azimuth >= 0.0 && l.azimuth < 360.0;
        }
        if (good) return m;
    }
    return Moment{};
}

std::string ExpectedGoto(const Moment& m) {
    Look l = LookAt(m);
    RotatorSteps s = DegreesToSteps(l.azimuth, l.elevation, RotatorSteps{0, 0});
    return std::to_string(s.Horizontal) + " " + std::to_string(s.Vertical);
}

// Lets the program run until the condition holds, at most about three seconds.
template <typename Condition>
bool RunUntil(Condition condition) {
    for (int i = 0; i < 60 && !condition(); ++i) kulmo_test::RunLoopFor(50);
    return condition();
}

std::string RotatorAt() {
    return std::to_string(GETHORZPOS()) + " " + std::to_string(GETVERTPOS());
}

TEST(KulmoProgramTest, TracksOnF9AndWritesItsFilesOnAltF4) {
    TempWorkingFolder folder;
    const Moment pass = FindPass();
    ASSERT_NE(pass.year, 0) << "no pass found";

    {
        Satellitendatenbank sample;
        const KeplerElements& e = kLowOrbit;
        sample.AddOrbitSatellite("LOW-1", e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee,
                                 e.Inclination, e.Eccentricity, e.MeanMotion, e.Decay,
                                 e.BallisticCoefficient, e.Bstar, e.EpochDay, e.EpochYear);
        sample.AddGeoSatellite("ASTRA", 19.2);
        sample.AddLocation("HOME", 12.2, 51.2, 100.0);
        sample.FileName = "track.sdb";
        ASSERT_TRUE(sample.Save());
    }
    const std::string database = ReadWholeFile("track.sdb");
    WriteWholeFile("Kulmo.ini",
                   "[Kulmo_Optionen]\nLongitude=12.2\nLattitude=51.2\nAttitude=100\n"
                   "Timeoffset=-1\nDatabase=track.sdb\nUpdatetime=2\nMinelevation=3\n"
                   "SelectedSat=LOW-1\n[End_Optionen]\n");

    FakeClock clock;
    auto setClock = [&](const Moment& m) {
        clock.Set(m.year, m.month, m.day, m.hour, m.minute, m.second);
    };
    setClock(pass);

    std::string movedNow, firstPointTime, movedAtFirst, movedAtSecond, trackingText;
    int pointsAfterStart = 0, pointsAfterFirst = -1;
    QTimer::singleShot(0, [&] {
        RunUntil([] { return TickCounter > 3; });
        HWND frame = GetApplicationObject()->GetMainWindow()->GetHandle();
        kulmo_test::PressKey(frame, Qt::Key_F9);
        RunUntil([] { return !TrackSchedule.Empty(); });
        movedNow = RotatorAt();
        pointsAfterStart = TrackSchedule.Count;
        if (const TrackPoint* head = TrackSchedule.Head()) {
            char text[32];
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", head->Hour, head->Minute,
                          head->Second);
            firstPointTime = text;
        }
        const int16_t ticks = TickCounter;
        RunUntil([ticks] { return TickCounter > ticks + 2; });
        trackingText = static_cast<TTextGadget*>(FrameStatusBar->GadgetWithId(kStatusFieldPosition))
                           ->GetText();
        setClock(AdvanceMoment(pass, 60));
        RunUntil([&] { return TrackSchedule.Count < pointsAfterStart; });
        movedAtFirst = RotatorAt();
        pointsAfterFirst = TrackSchedule.Count;
        setClock(AdvanceMoment(pass, 120));
        RunUntil([&] { return TrackSchedule.Count < pointsAfterFirst; });
        movedAtSecond = RotatorAt();
        kulmo_test::SaveScreenshot(frame, "e2e_tracking");
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
    });
    char name[] = "kulmo";
    char* argv[] = {name, nullptr};
    const int exitCode = OwlMain(1, argv);
    if (ProgramTimerId != 0) KillTimer(nullptr, ProgramTimerId);
    ProgramTimerId = 0;

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(movedNow, ExpectedGoto(pass));
    Moment first = AdvanceMoment(pass, 60);
    char expectedTime[32];
    std::snprintf(expectedTime, sizeof expectedTime, "%02d:%02d:%02d", first.hour, first.minute,
                  first.second);
    EXPECT_EQ(firstPointTime, expectedTime);
    EXPECT_GE(pointsAfterStart, 4);
    EXPECT_EQ(trackingText.rfind("LOW-1 A:", 0), 0u) << trackingText;
    EXPECT_EQ(movedAtFirst, ExpectedGoto(first));
    EXPECT_EQ(pointsAfterFirst, pointsAfterStart - 1);
    EXPECT_EQ(movedAtSecond, ExpectedGoto(AdvanceMoment(pass, 120)));

    EXPECT_EQ(ReadWholeFile("track.sdb"), database);
    EXPECT_EQ(ReadWholeFile("Kulmo.ini"),
              "[Kulmo_Optionen]\r\nLongitude=12.200\r\nLattitude=51.200\r\nAttitude=100.00\r\n"
              "Timeoffset=-1\r\nDatabase=track.sdb\r\nUpdatetime=2\r\nMinelevation=3.0\r\n"
              "SelectedSat=LOW-1\r\n[End_Optionen]\r\n");
    EXPECT_TRUE(std::filesystem::exists("kulmoeng.hlp"));
}

}  // namespace
