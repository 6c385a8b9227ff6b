// The whole program, headless, against the real rotator and orbit libraries: it starts in a
// working folder with a Kulmo.ini and a database, tracks a satellite on F9 with a fake clock,
// and closes with Alt+F4.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/data/program_state.h"
#include "app/dialogs/visible_satellites_rules.h"
#include "app/shell/kulmo_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_state.h"
#include "app/tracking/moment.h"
#include "app/tracking/step_conversion.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/owl_main.h"
#include "platform/classlib/status_bar.h"
#include "platform/classlib/text_gadget.h"
#include "platform/elements/elements.h"
#include "platform/winapi/windows/timer.h"
#include "resources/resource_ids.h"
#include "rotorlib/azelcom.h"
#include "tests/app/e2e/run_program.h"
#include "tests/support/element_files.h"
#include "tests/support/fake_clock.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

namespace {

// A low orbit with a short pass over the default site.
const KeplerElements kLowOrbit = {325.0,     247.46, 130.54,   51.64, 0.0006703, 15.5,
                                  0.0000167, 0,      0.000031, 120.5, 26};

// The angles hold a position only while visible is true; LookAt fills them with 0 otherwise.
struct Look {
    bool visible;
    double azimuth, elevation;
};

Look LookAt(const Moment& m) {
    const KeplerElements& e = kLowOrbit;
    // The site 12.2, 51.2, 100.0 and the offset -1 repeat Longitude, Lattitude, Attitude and
    // Timeoffset of the Kulmo.ini that the tracking test writes. If one side changes, the expected
    // rotator steps no longer match those of the program. The epoch year is passed before the
    // epoch day here, the reverse of AddOrbitSatellite.
    const double* p = ORBITPOSITION(
        e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee, e.Inclination, e.Eccentricity,
        e.MeanMotion, e.Decay, e.BallisticCoefficient, e.Bstar, e.EpochYear, e.EpochDay, m.year,
        m.month, m.day, m.hour, m.minute, m.second, 12.2, 51.2, 100.0, -1);
    // A null result counts as a satellite that is not visible, so FindPass skips such a moment
    // instead of reading through the pointer.
    if (p == nullptr) return {false, 0, 0};
    return {true, p[0], p[1]};
}

// A moment, on a whole half-minute, at which the satellite stands above 10 degrees and does
// for the next three minutes.
Moment FindPass() {
    Moment m{2026, 5, 1, 0, 0, 0};
    // Two half-minutes a minute over three days make 2 * 24 * 60 * 3 = 8640 starting moments, each
    // 30 seconds after the one before.
    for (int i = 0; i < 2 * 24 * 60 * 3; ++i, m = AdvanceMoment(m, 30)) {
        bool good = true;
        // Four samples are taken, at 0, 60, 120 and 180 seconds, and the first bad one ends the
        // loop. The tracking test later puts its clock at the first three of them.
        for (int k = 0; k <= 3 && good; ++k) {
            Look l = LookAt(AdvanceMoment(m, 60L * k));
            // The floor of 10 degrees stays well above the Minelevation=3 of the tracking test, so
            // the sampled moments do not sit near the limit at which the program may drop a point.
            good = l.visible && l.elevation >= 10.0 && l.azimuth >= 0.0 && l.azimuth < 360.0;
        }
        if (good) return m;
    }
    // A year of 0 tells the caller that no moment qualified; the tracking test stops on it before
    // it starts the program.
    return Moment{};
}

// The expectation goes through the same ORBITPOSITION and DegreesToSteps as declared for the
// program, so a match shows that the right moment, site and satellite were used, not that the
// orbit calculation itself is right. The text has the form of RotatorAt, horizontal steps, a
// blank, vertical steps, so that both compare as strings.
std::string ExpectedGoto(const Moment& m) {
    Look l = LookAt(m);
    RotatorSteps s = DegreesToSteps(l.azimuth, l.elevation, RotatorSteps{0, 0});
    return std::to_string(s.Horizontal) + " " + std::to_string(s.Vertical);
}

// Lets the program run until the condition holds, at most about three seconds.
template <typename Condition>
bool RunUntil(Condition condition) {
    // 60 rounds of 50 ms give the three seconds. The condition is tested before each wait, so one
    // that already holds costs no time. The callers here ignore the result: after a timeout the
    // session goes on, and the expectations on the values it recorded show the failure.
    for (int i = 0; i < 60 && !condition(); ++i) kulmo_test::RunLoopFor(50);
    return condition();
}

std::string RotatorAt() {
    return std::to_string(GETHORZPOS()) + " " + std::to_string(GETVERTPOS());
}

// Program-wide state as loaded, should another run have come first in this process: the tick
// counter at 0, no schedule, no current satellite, the database closed and empty, and the
// rotator at its home.
void ResetProgramWideState() {
    // RunProgramWithSession waits for a count above 3. A count left by an earlier run would end
    // that wait before the new program had ticked.
    TickCounter = 0;
    TrackSchedule.Clear();
    CurrentSatelliteName[0] = '\0';
    SatelliteDatabase->Clear();
    SatelliteDatabase->Open = 0;
    SatelliteDatabase->FileName = "new.sdb";
    // Move to Position shows where the rotator stands, and its test expects "0.0 0.0", so a
    // position left by another test would show up there.
    GOTOPOS(0, 0);
}

// Runs the program (RunProgram) from a state as loaded. Once its message loop has run a few
// ticks, the session is called with the main frame; it ends the program (Alt+F4).
int RunProgramWithSession(const std::function<void(HWND frame)>& session) {
    ResetProgramWideState();
    // The timer is set before the program starts but fires once a message loop runs, so the
    // session executes inside RunProgram. Holding the session by reference is enough, because
    // RunProgram returns only after the session has closed the program.
    QTimer::singleShot(0, [&session] {
        RunUntil([] { return TickCounter > 3; });
        // The main window is looked up here and not earlier, since the application creates it
        // during its start-up.
        session(GetApplicationObject()->GetMainWindow()->GetHandle());
    });
    return RunProgram();
}

TEST(KulmoProgramTest, TracksOnF9AndWritesItsFilesOnAltF4) {
    TempWorkingFolder folder;
    const Moment pass = FindPass();
    ASSERT_NE(pass.year, 0) << "no pass found";

    {
        // The inner block ends the sample database before the program starts; what the program
        // sees of it is the saved file.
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
    // The bytes are kept to show at the end that tracking and the normal exit leave an unchanged
    // database as it was.
    const std::string database = ReadWholeFile("track.sdb");
    // The numbers are written short and with plain line feeds on purpose: the program has to read
    // this form and writes its own at exit, for example 12.2 as 12.200 and 3 as 3.0.
    WriteWholeFile("Kulmo.ini",
                   "[Kulmo_Optionen]\nLongitude=12.2\nLattitude=51.2\nAttitude=100\n"
                   "Timeoffset=-1\nDatabase=track.sdb\nUpdatetime=2\nMinelevation=3\n"
                   "SelectedSat=LOW-1\n[End_Optionen]\n");

    FakeClock clock;
    auto setClock = [&](const Moment& m) {
        clock.Set(m.year, m.month, m.day, m.hour, m.minute, m.second);
    };
    // The clock must stand at the pass before F9, because the first move and the times of the
    // schedule are computed from it.
    setClock(pass);

    std::string movedNow, firstPointTime, movedAtFirst, movedAtSecond, trackingText;
    int pointsAfterStart = 0, pointsAfterFirst = -1;
    const int exitCode = RunProgramWithSession([&](HWND frame) {
        kulmo_test::PressKey(frame, Qt::Key_F9);
        RunUntil([] { return !TrackSchedule.Empty(); });
        movedNow = RotatorAt();
        pointsAfterStart = TrackSchedule.Count;
        // The head is the next point due. Its time is copied into text now, since the point leaves
        // the schedule when the clock reaches it.
        if (const TrackPoint* head = TrackSchedule.Head()) {
            char text[32];
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", head->Hour, head->Minute,
                          head->Second);
            firstPointTime = text;
        }
        const int16_t ticks = TickCounter;
        // Waits for three more ticks, so that the status bar is refreshed with the schedule in
        // place: from a count of 10 it goes on at 13.
        RunUntil([ticks] { return TickCounter > ticks + 2; });
        // The text is copied while the program runs, because the status bar does not outlive the
        // frame. The cast relies on this field being a text gadget.
        trackingText = static_cast<TTextGadget*>(FrameStatusBar->GadgetWithId(kStatusFieldPosition))
                           ->GetText();
        // One minute on, the first point falls due; a smaller count shows that a tick has taken
        // it, and only then is the rotator read.
        setClock(AdvanceMoment(pass, 60));
        RunUntil([&] { return TrackSchedule.Count < pointsAfterStart; });
        movedAtFirst = RotatorAt();
        pointsAfterFirst = TrackSchedule.Count;
        setClock(AdvanceMoment(pass, 120));
        // The comparison is with the count after the first point. Against pointsAfterStart it
        // would hold at once and the rotator would be read too early.
        RunUntil([&] { return TrackSchedule.Count < pointsAfterFirst; });
        movedAtSecond = RotatorAt();
        kulmo_test::SaveScreenshot(frame, "e2e_tracking");
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(movedNow, ExpectedGoto(pass));
    Moment first = AdvanceMoment(pass, 60);
    char expectedTime[32];
    std::snprintf(expectedTime, sizeof expectedTime, "%02d:%02d:%02d", first.hour, first.minute,
                  first.second);
    EXPECT_EQ(firstPointTime, expectedTime);
    // The points start one minute after the pass begins, while FindPass looks no further than
    // three minutes, so four points reach beyond what it checked. Other elements in kLowOrbit can
    // upset this count.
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
    // The test did not put this file into its temporary folder, so its presence shows that the
    // program wrote it.
    EXPECT_TRUE(std::filesystem::exists("kulmoeng.hlp"));
}

// The database editors and the satellite choice by their keys: a satellite and a location added,
// saved with F2 and found in the .sdb file; the new satellite chosen from the visible list and
// tracked with F9.
TEST(KulmoProgramTest, AddsASatelliteAndALocationSavesThemAndTracksTheChosenOne) {
    TempWorkingFolder folder;
    {
        Satellitendatenbank sample;
        sample.AddGeoSatellite("ASTRA", 19.2);
        sample.FileName = "edit.sdb";
        ASSERT_TRUE(sample.Save());
    }
    // No site is given, so the program's default one applies; the expected look further down uses
    // 12.2 and 51.2 for it.
    WriteWholeFile("Kulmo.ini",
                   "[Kulmo_Optionen]\nDatabase=edit.sdb\nSelectedSat=ASTRA\n"
                   "[End_Optionen]\n");
    FakeClock clock;

    std::string saved, visibleLine, chosenByList, chosenByCombo, message, rotator;
    const int exitCode = RunProgramWithSession([&](HWND frame) {
        // The handler has to be registered before the key is pressed: the key opens the modal
        // dialog, and the handler is what fills it in and closes it.
        ExpectModal([](ModalAccess& editor) {
            editor.Click(IDC_SATEDIT_NEW);
            editor.SetItemText(IDC_SATEDIT_NAME, "E2E-GEO");
            editor.SetItemText(IDC_SATEDIT_LONGITUDE, "13");
            editor.Click(IDC_SATEDIT_OK);
            editor.Click(IDC_SATEDIT_CLOSE);
        });
        kulmo_test::PressKey(frame, Qt::Key_S, Qt::ControlModifier);
        ExpectModal([](ModalAccess& editor) {
            editor.Click(IDC_LOCEDIT_NEW);
            editor.SetItemText(IDC_LOCEDIT_NAME, "E2E-SITE");
            editor.Click(IDC_LOCEDIT_OK);
            editor.Click(IDC_LOCEDIT_CLOSE);
        });
        kulmo_test::PressKey(frame, Qt::Key_G, Qt::ControlModifier);
        kulmo_test::PressKey(frame, Qt::Key_F2);
        // Read before the program closes, so that the content is the work of F2 and not of a save
        // at exit.
        saved = ReadWholeFile("edit.sdb");

        ExpectModal([&](ModalAccess& choose) {
            choose.SelectText(IDC_CHOOSE_LIST, "ASTRA");
            choose.Ok();
        });
        kulmo_test::PressKey(frame, Qt::Key_F9, Qt::ControlModifier);
        chosenByCombo = CurrentSatelliteName;
        ExpectModal([&](ModalAccess& visible) {
            for (int i = 0; i < visible.ItemCount(IDC_VISIBLE_LIST); ++i) {
                const std::string line = visible.ItemTextAt(IDC_VISIBLE_LIST, i);
                // The blank after the name keeps a longer name with the same beginning, such as
                // E2E-GEO2, from matching.
                if (line.rfind("E2E-GEO ", 0) != 0) continue;
                visibleLine = line;
                visible.Select(IDC_VISIBLE_LIST, i);
            }
            visible.Click(IDC_VISIBLE_CHOOSE);
            visible.Ok();
        });
        kulmo_test::PressKey(frame, Qt::Key_F9, Qt::AltModifier);
        chosenByList = CurrentSatelliteName;

        // F9 on a geostationary satellite answers with a box, which this handler must close before
        // the session can go on.
        ExpectModal([&](ModalAccess& box) {
            message = box.Text();
            box.Answer(IDOK);
        });
        kulmo_test::PressKey(frame, Qt::Key_F9);
        rotator = RotatorAt();
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
    });

    EXPECT_EQ(exitCode, 0);
    // No handler is left over, so every dialog and box the session prepared for did open.
    EXPECT_EQ(PendingModalHandlers(), 0);
    EXPECT_NE(saved.find("\r\nE2E-GEO\r\nG 13.000\r\n"), std::string::npos) << saved;
    // The session typed just a name, so 10, 20 and 100 are the values the editor itself gives a
    // new location.
    EXPECT_NE(saved.find("[Locations]\r\nE2E-SITE\r\n10.000  20.000  100.000\r\n"),
              std::string::npos)
        << saved;
    EXPECT_EQ(chosenByCombo, "ASTRA");
    const double* look = GEOPOSITION(13.0, 12.2, 51.2);
    ASSERT_NE(look, nullptr);
    const double azimuth = look[0], elevation = look[1];
    EXPECT_EQ(visibleLine, VisibleSatelliteLine("E2E-GEO", azimuth, elevation));
    EXPECT_EQ(chosenByList, "E2E-GEO");
    EXPECT_EQ(message, "Scanner at Satellite-Position");
    const RotatorSteps steps = DegreesToSteps(azimuth, elevation, RotatorSteps{0, 0});
    EXPECT_EQ(rotator, std::to_string(steps.Horizontal) + " " + std::to_string(steps.Vertical));
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("SelectedSat=E2E-GEO\r\n"), std::string::npos);
    EXPECT_NE(ReadWholeFile("edit.sdb").find("E2E-GEO"), std::string::npos);
}

}  // namespace

namespace {

// A key to the open menu popup, as the user presses it while the menu is open.
void KeyToMenu(Qt::Key key) {
    // While a menu is open the key goes to the popup and not to the frame. With no popup open the
    // key is dropped, and the missing import shows in the expectations.
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, key);
    // Lets a submenu open first, so that the next key finds it as the active popup.
    QCoreApplication::processEvents();
}

// Imports a three-line element file through File, Import, Two-Line Elements by keys, saves
// with F2 and changes the site in Local Options (Ctrl+L): the satellites are in the .sdb, the
// site is in Kulmo.ini at exit.
TEST(KulmoProgramTest, ImportsSavesAndKeepsTheSiteOfLocalOptions) {
    TempWorkingFolder folder;
    {
        Satellitendatenbank sample;
        sample.AddGeoSatellite("ASTRA", 19.2);
        sample.AddLocation("BERLIN", 13.4, 52.5, 34.0);
        sample.FileName = "mine.sdb";
        ASSERT_TRUE(sample.Save());
    }
    // No satellite is selected here, yet the settings at exit name ASTRA, the one satellite in the
    // database at the start.
    WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\nDatabase=mine.sdb\n[End_Optionen]\n");
    WriteWholeFile("stations.txt", ThreeLineSet(kIssName) + ThreeLineSet("TIANHE"));

    FakeClock clock;
    std::string importCaption, settingsCaption, savedAfterImport;
    const int exitCode = RunProgramWithSession([&](HWND frame) {
        // Registered ahead of the whole key sequence, as the file dialog opens on the final
        // Return.
        ExpectModal([&](ModalAccess& dialog) {
            importCaption = dialog.Caption();
            dialog.ChooseFile("stations.txt");
        });
        kulmo_test::PressKey(frame, Qt::Key_F, Qt::AltModifier);  // File
        KeyToMenu(Qt::Key_I);                                     // Import
        KeyToMenu(Qt::Key_Down);                                  // Two-Line Elements
        KeyToMenu(Qt::Key_Return);
        kulmo_test::RunLoopFor(50);

        kulmo_test::PressKey(frame, Qt::Key_F2);  // Save
        kulmo_test::RunLoopFor(50);
        savedAfterImport = ReadWholeFile("mine.sdb");

        ExpectModal([&](ModalAccess& dialog) {
            settingsCaption = dialog.Caption();
            dialog.SelectText(IDC_LOCAL_LOCATIONS, "BERLIN");
            dialog.SetItemText(IDC_LOCAL_UTC_OFFSET, "2");
            dialog.SetItemText(IDC_LOCAL_MIN_ELEVATION, "5");
            dialog.Ok();
        });
        kulmo_test::PressKey(frame, Qt::Key_L, Qt::ControlModifier);
        kulmo_test::RunLoopFor(50);
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(importCaption, "Import Satellite-Data (Two-Line Elements)");
    // In the saved file a name is followed by its data line, which starts with M for the imported
    // element sets and with G for the geostationary ASTRA.
    EXPECT_NE(savedAfterImport.find("\r\nISS(ZARYA)\r\nM"), std::string::npos) << savedAfterImport;
    EXPECT_NE(savedAfterImport.find("\r\nTIANHE\r\nM"), std::string::npos);
    EXPECT_NE(savedAfterImport.find("\r\nASTRA\r\nG"), std::string::npos);
    EXPECT_EQ(settingsCaption, "Local Settings");
    // Choosing BERLIN fills in its 13.4, 52.5 and 34, while 2 and 5 were typed. Updatetime is in
    // neither the first file nor the session, so its 2 is the default.
    EXPECT_EQ(ReadWholeFile("Kulmo.ini"),
              "[Kulmo_Optionen]\r\nLongitude=13.400\r\nLattitude=52.500\r\nAttitude=34.00\r\n"
              "Timeoffset=2\r\nDatabase=mine.sdb\r\nUpdatetime=2\r\nMinelevation=5.0\r\n"
              "SelectedSat=ASTRA\r\n[End_Optionen]\r\n");
}

// Move to Position by its accelerator: a typed position, Enter, and the rotator stands there.
TEST(KulmoProgramTest, MovesToATypedPositionOnCtrlP) {
    TempWorkingFolder folder;
    FakeClock clock;
    std::string shown, message, movedTo;
    const int exitCode = RunProgramWithSession([&](HWND frame) {
        ExpectModal([&](ModalAccess& dialog) {
            shown = dialog.ItemText(IDC_GOTO_AZIMUTH) + " " + dialog.ItemText(IDC_GOTO_ELEVATION);
            dialog.SetItemText(IDC_GOTO_AZIMUTH, "100");
            dialog.SetItemText(IDC_GOTO_ELEVATION, "20");
            // Nested, because Enter opens the message box from within the dialog; the handler for
            // the box must be in place before PressEnter.
            ExpectModal([&](ModalAccess& box) {
                message = box.Text();
                box.Answer(IDOK);
            });
            dialog.PressEnter();
        });
        kulmo_test::PressKey(frame, Qt::Key_P, Qt::ControlModifier);
        movedTo = RotatorAt();
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shown, "0.0 0.0");
    EXPECT_EQ(message, "Quadrovel at Position");
    EXPECT_EQ(movedTo, "680 135");  // 100 * 2550 / 375 and 20 * 675 / 100
}

}  // namespace
