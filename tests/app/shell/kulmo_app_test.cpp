/*
 * Starts and closes the whole program against an in-memory rotator and checks it from outside:
 * start-up and its order, tool bar, status bar, menu enablers, keys and saving on exit. The cases
 * read the globals that the program shares with its windows, such as RotatorPort, SiteSettings,
 * WindowButtons and DisplayWindowState, and change some of them to force a condition. A modal must
 * be queued with ExpectModal before the call or key that opens it. Key presses are followed by a
 * short run of the message loop before their effect is checked.
 */
#include "app/shell/kulmo_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "app/display/display_windows.h"
#include "app/shell/database_commands.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_state.h"
#include "app/tracking/status_texts.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/control_bar.h"
#include "platform/classlib/status_bar.h"
#include "platform/winapi/menus/menu.h"
#include "platform/winapi/windows/timer.h"
#include "resources/resource_ids.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/window_helpers.h"

namespace {

// 0 and 7 come back as given; the other values tried, 1 to 6, 8 and 9, all give 1, so a start with
// 3 shows the window as 1.
TEST(AdjustShowCommandTest, OnlyHiddenAndMinimisedWithoutActivationStay) {
    const std::pair<int, int> cases[] = {{0, 0}, {7, 7}, {1, 1}, {2, 1}, {3, 1},
                                         {4, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}};
    for (auto [given, shown] : cases) EXPECT_EQ(AdjustShowCommand(given), shown) << given;
}

class KulmoAppTest : public ApplicationTest {};

TEST_F(KulmoAppTest, StartsWithTheInMemoryRotatorAtItsEndSwitches) {
    const int runs = ModalRunCount();
    StartApp();
    EXPECT_EQ(RotatorPort, 5);
    EXPECT_EQ(MotorStatus, 0xA9);
    EXPECT_EQ(ModalRunCount(), runs + 0);
    EXPECT_EQ(TheFakeRotor().Count("SENDFASTLEFT"), 1);
    EXPECT_EQ(TheFakeRotor().Count("SENDFASTDOWN"), 1);
    EXPECT_NE(ProgramTimerId, 0u);
    EXPECT_STREQ(Frame()->GetCaption(), "Kulmo Version 1.0");
    EXPECT_TRUE(std::filesystem::exists("kulmoeng.hlp"));  // help contents at every start
}

TEST_F(KulmoAppTest, RotatorWithoutEndSwitchesIsReportedAndDropped) {
    // The second status has the same low byte as the good 0xA9 but its top bit set, which makes it
    // negative as int16_t; a check of the low byte alone would let it through.
    const int16_t statuses[] = {0x0000, static_cast<int16_t>(0x80A9)};
    for (int16_t status : statuses) {
        SCOPED_TRACE(status);
        ResetProgramState();
        TheFakeRotor().status = status;
        std::string text, caption;
        UINT flags = 0;
        int8_t portWhileOpen = 0;
        ExpectModal([&](ModalAccess& box) {
            text = box.Text();
            caption = box.Caption();
            flags = box.Flags();
            portWhileOpen = RotatorPort;
            box.Answer(IDOK);
        });
        StartApp();
        EXPECT_EQ(text, "Endswitches not found !!!");
        EXPECT_EQ(caption, "Error");
        EXPECT_EQ(flags, 0x2010u);
        // The port is still 5 while the box is open and becomes 0 after the answer, so timer ticks
        // during the box go on polling the rotator.
        EXPECT_EQ(portWhileOpen, 5);
        EXPECT_EQ(RotatorPort, 0);
        EXPECT_EQ(TheFakeRotor().statusPolls, 1200 + 1 + 1);  // wait, check, start-up read
        EXPECT_FALSE(Enabled(CM_TRACKING_START));
        app.reset();
        // The dropped port is 0 by now, so the end of the application must not close it; with a
        // working rotator CLOSECOM comes once.
        EXPECT_EQ(TheFakeRotor().Count("CLOSECOM"), 0);
        // The timer belongs to no window and outlives the application object; left running, it
        // would tick on into the next round.
        KillTimer(nullptr, ProgramTimerId);
        ProgramTimerId = 0;
    }
}

// While the box of a failed end-switch search is open, the timer runs already, but the site
// settings, the settings file and the help file are still to come.
TEST_F(KulmoAppTest, EndSwitchBoxComesAfterTheTimerAndBeforeTheSettings) {
    WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\nUpdatetime=5\n[End_Optionen]\n");
    TheFakeRotor().status = 0;
    // The fifth value is UpdateInterval. The file above says 5 and this says 9, so a 9 read inside
    // the box proves that the settings file has not been read yet.
    SiteSettings = {1.0, 2.0, 3.0, 4, 9, 6.0};
    // Each start value is the opposite of what is expected, so a handler that never ran is
    // noticed.
    bool timerSet = false, helpWritten = true, barBuilt = false;
    int16_t interval = 0;
    int pollsAtBox = 0;
    int16_t ticksInBox = 0;
    int pollsAfterBox = 0;
    ExpectModal([&](ModalAccess& box) {
        timerSet = ProgramTimerId != 0;
        barBuilt = FrameStatusBar != nullptr;
        interval = SiteSettings.UpdateInterval;
        helpWritten = std::filesystem::exists("kulmoeng.hlp");
        pollsAtBox = TheFakeRotor().statusPolls;
        box.Wait(250);  // ticks run inside the box, on a status bar without a window
        ticksInBox = TickCounter;
        pollsAfterBox = TheFakeRotor().statusPolls;  // the ticks poll: the port is still set
        box.Answer(IDOK);
    });
    StartApp();
    EXPECT_GT(ticksInBox, 0);
    EXPECT_TRUE(timerSet);
    EXPECT_TRUE(barBuilt);
    EXPECT_EQ(interval, 9);
    EXPECT_FALSE(helpWritten);
    // 1200 polls of the wait and one of the check; the start-up read, number 1202 when no tick
    // comes between, still lies ahead.
    EXPECT_EQ(pollsAtBox, 1201);
    EXPECT_EQ(SiteSettings.UpdateInterval, 5);
    // Longitude is missing from the file, so the start puts in the default 12.2 and does not keep
    // the 1.0 set above.
    EXPECT_DOUBLE_EQ(SiteSettings.Longitude, 12.2);
    EXPECT_TRUE(std::filesystem::exists("kulmoeng.hlp"));
    EXPECT_EQ(TheFakeRotor().statusPolls, pollsAfterBox + 1);  // the start-up's status read
}

TEST_F(KulmoAppTest, MainWindowShowCommand) {
    const std::pair<int, int> cases[] = {{3, 1}, {7, 7}, {1, 1}};
    for (auto [initial, shown] : cases) {
        // InitialCmdShow is static and would carry over into later cases, so it is put back as
        // soon as the start has used it.
        const int saved = TApplication::InitialCmdShow;
        TApplication::InitialCmdShow = initial;
        StartApp();
        TApplication::InitialCmdShow = saved;
        EXPECT_EQ(app->nCmdShow, shown);
        StopApp();
    }
}

TEST_F(KulmoAppTest, ToolBarHoldsItsGadgetsInOrder) {
    StartApp();
    TControlBar* bar = ToolBar();
    ASSERT_NE(bar, nullptr);
    // command id, or minus the separator's width
    // clang-format off
    const int expected[] = {
        CM_EXIT, -4,
        CM_FILE_NEW, CM_FILE_OPEN, CM_FILE_SAVE, -7,
        CM_SATELLITE_DATA, CM_GEOGRAPHICAL_DATA, -7,
        CM_TRACKING_START, CM_TRACKING_STOP, CM_CHOOSE_SATELLITE, -7,
        CM_MANUAL_CONTROL, CM_MOVE_TO_POSITION, CM_SET_ZEROPOINT, CM_MOVE_ZEROPOINT, -7,
        CM_SET_SYSTEMTIME, CM_LOCAL_OPTIONS, -7,
        CM_WINDOW_AZIMUT, CM_WINDOW_ELEVATION, CM_WINDOW_STATUS, -15,
        CM_HELP_CONTENTS};
    // clang-format on
    std::vector<int> got;
    // Each gadget becomes one number, so a single comparison checks order, kinds and separator
    // widths. A gadget of another kind enters as 0 and is not passed over.
    for (TGadget* g = bar->FirstGadget(); g != nullptr; g = bar->NextGadget(*g)) {
        if (auto* button = dynamic_cast<TButtonGadget*>(g)) {
            got.push_back(button->GetId());
            EXPECT_EQ(button->GetButtonType(), TButtonGadget::Command);
            EXPECT_EQ(button->GetButtonState(), TButtonGadget::Up);
        } else if (dynamic_cast<TSeparatorGadget*>(g) != nullptr) {
            got.push_back(-g->GetDesiredSize().cx);
        } else {
            got.push_back(0);
        }
    }
    EXPECT_EQ(got, std::vector<int>(std::begin(expected), std::end(expected)));
    EXPECT_EQ(bar->GadgetWithId(CM_WINDOW_AZIMUT), WindowButtons.Azimut);
    EXPECT_EQ(bar->GadgetWithId(CM_WINDOW_ELEVATION), WindowButtons.Elevation);
    EXPECT_EQ(bar->GadgetWithId(CM_WINDOW_STATUS), WindowButtons.Status);
    EXPECT_EQ(bar->GetHintMode(), TGadgetWindow::EnterHints);
}

// Columns of the status bar picture, within a field's inner rectangle, that hold text ink.
struct Ink {
    int left = -1, right = -1;
};
// Takes off one pixel on each side for the recessed border, which could otherwise pass for ink:
// bounds from 10 to 50 give columns 11 to 48, as right is exclusive.
TRect InsideBorder(const TGadget& gadget) {
    const TRect& b = gadget.GetBounds();
    return TRect(b.left + 1, b.top + 1, b.right - 1, b.bottom - 1);
}
Ink InkColumns(const QImage& image, const TRect& inner) {
    Ink ink;
    // Goes through the columns from left to right and leaves one at its first dark pixel, so left
    // is fixed by the first column with ink and right moves on to the last. Lighter pixels, with a
    // grey value of 80 or more, do not count.
    for (int x = inner.left; x < inner.right; ++x)
        for (int y = inner.top; y < inner.bottom; ++y)
            if (qGray(image.pixel(x, y)) < 80) {
                if (ink.left < 0) ink.left = x;
                ink.right = x;
                break;
            }
    return ink;
}

// Each field shows the widest texts it can receive whole: the painted ink spans the text's
// width and touches neither edge. A text wider than its field loses its end, not its start.
TEST_F(KulmoAppTest, StatusFieldsShowTheirWidestTextsWhole) {
    StartApp();
    Frame()->GetHandle();
    kulmo_test::RunLoopFor(100);
    KillTimer(nullptr, ProgramTimerId);  // the texts below stay as set
    struct Case {
        int id;
        std::vector<std::string> texts;
    };
    std::vector<std::string> position = WidestPositionTexts();
    position.push_back("GEOSTATIONARY1 A:183 E:31");
    const Case cases[] = {
        {kStatusFieldPosition, position},
        {kStatusFieldTime, WidestTimeTexts()},
        {kStatusFieldPort, WidestPortTexts()},
    };
    int shot = 0;
    for (const Case& c : cases) {
        auto* field = dynamic_cast<TTextGadget*>(FrameStatusBar->GadgetWithId(c.id));
        ASSERT_NE(field, nullptr);
        const TRect inner = InsideBorder(*field);
        for (const std::string& text : c.texts) {
            SCOPED_TRACE(text);
            field->SetText(text.c_str());
            const QImage image(kulmo_test::SaveScreenshot(FrameStatusBar->GetHandle(),
                                                          QString("status_field_%1").arg(shot++)));
            ASSERT_FALSE(image.isNull());
            const Ink ink = InkColumns(image, inner);
            // A field without ink would give -1 and make the edge checks below meaningless.
            ASSERT_GE(ink.left, 0);
            EXPECT_GT(ink.left, inner.left) << "cut at the start";
            // inner.right is exclusive, so inner.right - 1 is the last column; ink in it would
            // mean that the text may go on beyond the edge.
            EXPECT_LT(ink.right, inner.right - 1) << "cut at the end";
            // The ink covers right - left + 1 columns, so + 3 forgives two blank ones: a text 60
            // wide passes with ink from column 5 to 62, which is 58 columns.
            EXPECT_GE(ink.right - ink.left + 3, FrameStatusBar->GetTextWidth(text));
        }
    }
    auto* time = dynamic_cast<TTextGadget*>(FrameStatusBar->GadgetWithId(kStatusFieldTime));
    time->SetText("12:34:56 and a good deal more than the field can hold");
    const QImage image(
        kulmo_test::SaveScreenshot(FrameStatusBar->GetHandle(), "status_field_overlong"));
    const Ink ink = InkColumns(image, InsideBorder(*time));
    // The field is centred, and a text too wide would be cut on both sides if it were still
    // centred; starting within 4 columns of the left edge shows that only the end is lost.
    EXPECT_LE(ink.left, InsideBorder(*time).left + 4) << "the text starts at the field's left";
}

TEST_F(KulmoAppTest, StatusBarHasThreeFieldsAfterTheMessageField) {
    StartApp();
    ASSERT_NE(FrameStatusBar, nullptr);
    TGadget* g = FrameStatusBar->FirstGadget();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetId(), IDG_MESSAGE);
    const std::pair<int, unsigned> fields[] = {
        {kStatusFieldPosition, 18}, {kStatusFieldTime, 6}, {kStatusFieldPort, 11}};
    // g moves along with the loop from the message field on, so the order of the fields is checked
    // too and g ends on the last one.
    for (auto [id, chars] : fields) {
        g = FrameStatusBar->NextGadget(*g);
        auto* text = dynamic_cast<TTextGadget*>(g);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetId(), id);
        EXPECT_EQ(text->GetNumChars(), chars);
        EXPECT_EQ(text->GetAlign(), TTextGadget::Center);
        EXPECT_EQ(text->GetBorderStyle(), TGadget::Recessed);
        EXPECT_STREQ(text->GetText(), "");  // blank before the first tick
    }
    EXPECT_EQ(FrameStatusBar->NextGadget(*g), nullptr);
}

TEST_F(KulmoAppTest, WindowButtonsSurviveTheFrame) {
    StartApp();
    TButtonGadget* azimut = WindowButtons.Azimut;
    app.reset();
    EXPECT_EQ(WindowButtons.Azimut, azimut);
    // The button must let go of the destroyed tool bar, or the second frame would take over one
    // that still points to it.
    EXPECT_EQ(azimut->GetGadgetWindow(), nullptr);
    EXPECT_EQ(FrameStatusBar, nullptr);
    KillTimer(nullptr, ProgramTimerId);
    ProgramTimerId = 0;
    StartApp();  // a second frame takes the same buttons
    EXPECT_EQ(ToolBar()->GadgetWithId(CM_WINDOW_AZIMUT), azimut);
}

// Holds four conditions and the commands whose state they decide; a command in neither list is not
// judged by that row.
struct EnableCase {
    const char* what;
    bool rotator, tracking, open, satellites;
    std::vector<UINT> enabled, disabled;
};

TEST_F(KulmoAppTest, EnablersFollowTheirConditions) {
    // clang-format off
    const std::vector<UINT> always = {CM_EXIT, CM_HELP_CONTENTS, CM_HELP_ON_HELP, CM_ABOUT};
    const std::vector<UINT> withoutHandler = {CM_EDIT_CLEAR};
    const UINT kNew = CM_FILE_NEW, kOpen = CM_FILE_OPEN, kSave = CM_FILE_SAVE,
               kSaveAs = CM_FILE_SAVE_AS, kStart = CM_TRACKING_START, kStop = CM_TRACKING_STOP;
    // Read together, the rows say: New and Open need only that nothing is tracked, the saves an
    // open database as well. Start needs a rotator, satellites and no tracking, but no open
    // database; Stop needs a rotator and tracking, so both are off when the rotator is missing.
    const EnableCase cases[] = {
        // what, rotator, tracking, open, satellites, enabled, disabled
        {"idle with everything", true, false, true, true,
         {kNew, kOpen, kSave, kSaveAs, kStart}, {kStop}},
        {"tracking", true, true, true, true,
         {kStop}, {kNew, kOpen, kSave, kSaveAs, kStart}},
        {"no rotator", false, false, true, true,
         {kNew, kOpen, kSave, kSaveAs}, {kStart, kStop}},
        {"no rotator while tracking", false, true, true, true,
         {}, {kStart, kStop, kNew}},
        {"open but no satellites", true, false, true, false,
         {kSave, kSaveAs}, {kStart, kStop}},
        {"satellites, never opened", true, false, false, true,
         {kStart, kNew, kOpen}, {kSave, kSaveAs}},
    };
    // clang-format on
    StartApp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetCommandConditions(c.rotator, c.tracking, c.open, c.satellites);
        for (UINT id : c.enabled) EXPECT_TRUE(Enabled(id)) << id;
        for (UINT id : c.disabled) EXPECT_FALSE(Enabled(id)) << id;
        for (UINT id : always) EXPECT_TRUE(Enabled(id)) << id;
        for (UINT id : withoutHandler) EXPECT_FALSE(Enabled(id)) << id;
    }
}

// Settings and clock need only tracking to be inactive; the imports an open database too.
TEST_F(KulmoAppTest, SettingsAndImportEnablers) {
    struct Case {
        const char* what;
        bool tracking, open;
        bool settings, imports;
    } cases[] = {
        {"idle, open", false, true, true, true},
        {"idle, never opened", false, false, true, false},
        {"tracking, open", true, true, false, false},
        {"tracking, never opened", true, false, false, false},
    };
    StartApp();
    RotatorPort = 0;  // the rotator plays no part
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TrackSchedule.Clear();
        // A queued track point is what counts as tracking. The year 2099 keeps it from falling due
        // while the case runs.
        if (c.tracking) EnqueueTrackPoint(Moment{2099, 1, 1, 1, 2, 3}, 0, 0);
        SatelliteDatabase->Open = c.open ? 1 : 0;
        EXPECT_EQ(Enabled(CM_SET_SYSTEMTIME), c.settings);
        EXPECT_EQ(Enabled(CM_LOCAL_OPTIONS), c.settings);
        EXPECT_EQ(Enabled(CM_IMPORT_AMSAT), c.imports);
        EXPECT_EQ(Enabled(CM_IMPORT_TWO_LINE), c.imports);
    }
}

// Ctrl+L and Ctrl+T open their dialogs on the frame's client window; not while tracking.
TEST_F(KulmoAppTest, SettingsKeysOpenTheirDialogs) {
    FakeClock clock;
    StartApp();
    HWND frame = Frame()->GetHandle();
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_L, "Local Settings"},
                                                    {Qt::Key_T, "Change Systemtime/-date"}};
    for (auto [key, expected] : keys) {
        SCOPED_TRACE(expected);
        std::vector<std::string> captions;
        ExpectDialogClosedByEscape(captions);
        kulmo_test::PressKey(frame, key, Qt::ControlModifier);
        kulmo_test::RunLoopFor(50);
        EXPECT_EQ(captions, std::vector<std::string>{expected});
        EXPECT_EQ(PendingModalHandlers(), 0);

        EnqueueTrackPoint(Moment{2099, 1, 1, 1, 2, 3}, 0, 0);
        // With a point queued the command is disabled, so the same key must open nothing and the
        // count of modals stays the same.
        const int runs = ModalRunCount();
        kulmo_test::PressKey(frame, key, Qt::ControlModifier);
        kulmo_test::RunLoopFor(50);
        EXPECT_EQ(ModalRunCount(), runs);
        TrackSchedule.Clear();
    }
}

TEST_F(KulmoAppTest, WindowMenuMarksOnlyShownWindows) {
    StartApp();
    HMENU menu = Frame()->GetMenu();
    ASSERT_NE(menu, nullptr);
    // The states are set directly, without creating windows; EvInitMenu has to derive the check
    // marks from them, and hidden and not created both mean no mark.
    DisplayWindowState.Azimut.State = DisplayShown;
    DisplayWindowState.Elevation.State = DisplayHidden;
    DisplayWindowState.Status.State = DisplayNotCreated;
    app->EvInitMenu(menu);
    EXPECT_TRUE(GetMenuState(menu, CM_WINDOW_AZIMUT, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(menu, CM_WINDOW_ELEVATION, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(menu, CM_WINDOW_STATUS, MF_BYCOMMAND) & MF_CHECKED);
    // No window stands behind the shown state set above, so it is taken back before the frame is
    // torn down.
    DisplayWindowState.Azimut.State = DisplayNotCreated;
}

TEST_F(KulmoAppTest, ClosingSavesAnOpenDatabaseBeforeTheSettings) {
    StartApp();
    SatelliteDatabase->Open = 1;
    SatelliteDatabase->FileName = "mine.sdb";
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    EXPECT_TRUE(app->CanClose());
    EXPECT_TRUE(std::filesystem::exists("mine.sdb"));
    // CanClose saves only the database. The settings are written when the application object goes,
    // so the name in Kulmo.ini is that of a database already saved.
    EXPECT_FALSE(std::filesystem::exists("Kulmo.ini"));
    app.reset();
    EXPECT_EQ(TheFakeRotor().Count("CLOSECOM"), 1);
    const std::string ini = ReadWholeFile("Kulmo.ini");
    EXPECT_NE(ini.find("Database=mine.sdb"), std::string::npos);
    EXPECT_NE(ini.find("SelectedSat=ASTRA"), std::string::npos);
}

TEST_F(KulmoAppTest, ARefusedCloseStillSavesTheDatabase) {
    struct Refusing : TWindow {
        using TWindow::TWindow;
        // As a child of the client window it takes part in the question whether the frame may
        // close.
        bool CanClose() override { return false; }
    };
    StartApp();
    auto* refusing = new Refusing(Frame()->GetClientWindow(), "busy");
    refusing->Create();
    SatelliteDatabase->Open = 1;
    SatelliteDatabase->FileName = "mine.sdb";
    EXPECT_FALSE(app->CanClose());
    EXPECT_TRUE(std::filesystem::exists("mine.sdb"));
}

// A close whose save fails is refused, so that Save As can still keep the database; a close
// after a Save As that worked saves to the new name and ends the program.
TEST_F(KulmoAppTest, AFailedCloseSaveLeavesTimeForSaveAs) {
    StartApp();
    SatelliteDatabase->Open = 1;
    SatelliteDatabase->FileName = "missing/mine.sdb";  // no such folder
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    std::string text;
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        box.Answer(IDOK);
    });
    EXPECT_FALSE(app->CanClose());
    EXPECT_EQ(text, "Database could not be saved");
    ExpectModal([](ModalAccess& dialog) { dialog.ChooseFile("mine.sdb"); });
    app->CmFileSaveAs();
    // Added after Save As, so finding it in mine.sdb shows that the close itself saved once more.
    SatelliteDatabase->AddGeoSatellite("HOTBIRD", 13.0);
    EXPECT_TRUE(app->CanClose());
    // The line ends on both sides make sure that the name stands on a line of its own.
    EXPECT_NE(ReadWholeFile("mine.sdb").find("\r\nHOTBIRD\r\n"), std::string::npos);
}

TEST_F(KulmoAppTest, ClosingWithoutAnOpenDatabaseSavesNothing) {
    StartApp();
    EXPECT_TRUE(app->CanClose());
    EXPECT_FALSE(std::filesystem::exists("new.sdb"));
}

TEST_F(KulmoAppTest, StartReadsTheSettingsAndItsDatabase) {
    WriteSampleDatabase("sats.sdb");
    WriteWholeFile("Kulmo.ini",
                   "[Kulmo_Optionen]\nLongitude=7.5\nDatabase=sats.sdb\nUpdatetime=4\n"
                   "SelectedSat=ASTRA\n[End_Optionen]\n");
    StartApp();
    EXPECT_DOUBLE_EQ(SiteSettings.Longitude, 7.5);
    // Latitude is not in the file and keeps its default, while the values named there replace
    // theirs.
    EXPECT_DOUBLE_EQ(SiteSettings.Latitude, 51.2);
    EXPECT_EQ(SiteSettings.UpdateInterval, 4);
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    EXPECT_STREQ(CurrentSatelliteName, "ASTRA");
}

TEST_F(KulmoAppTest, WindowKeysToggleTheDisplayWindowsWithTheirButtons) {
    StartApp();
    HWND frame = Frame()->GetHandle();
    // The steps build on each other. Alt+A shows, then hides; Alt+Shift+A is another key and
    // changes nothing, so the fourth step shows the window again and would hide it if the third
    // had toggled.
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        uint8_t state;
        TButtonGadget::TState button;
    } steps[] = {
        {Qt::Key_A, Qt::AltModifier, DisplayShown, TButtonGadget::Down},
        {Qt::Key_A, Qt::AltModifier, DisplayHidden, TButtonGadget::Up},
        {Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, DisplayHidden, TButtonGadget::Up},
        {Qt::Key_A, Qt::AltModifier, DisplayShown, TButtonGadget::Down},
    };
    for (const auto& step : steps) {
        kulmo_test::PressKey(frame, step.key, step.modifiers);
        kulmo_test::RunLoopFor(50);
        EXPECT_EQ(DisplayWindowState.Azimut.State, step.state);
        EXPECT_EQ(WindowButtons.Azimut->GetButtonState(), step.button);
    }
    kulmo_test::PressKey(frame, Qt::Key_E, Qt::AltModifier);
    kulmo_test::PressKey(frame, Qt::Key_S, Qt::AltModifier);
    kulmo_test::RunLoopFor(50);
    EXPECT_EQ(DisplayWindowState.Elevation.State, DisplayShown);
    EXPECT_EQ(DisplayWindowState.Status.State, DisplayShown);
    kulmo_test::SaveScreenshot(frame, "main_window_with_displays");

    // Without a rotator the keys do nothing and the windows stay as they are.
    RotatorPort = 0;
    kulmo_test::PressKey(frame, Qt::Key_A, Qt::AltModifier);
    kulmo_test::RunLoopFor(50);
    EXPECT_EQ(DisplayWindowState.Azimut.State, DisplayShown);
    EXPECT_EQ(WindowButtons.Azimut->GetButtonState(), TButtonGadget::Down);
}

TEST_F(KulmoAppTest, KeysOfCommandsWithoutHandlerDoNothing) {
    StartApp();
    HWND frame = Frame()->GetHandle();
    const int runs = ModalRunCount();
    // These are customary keys for editing. Their commands have no handler, so pressing them must
    // neither open a box nor end the program.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Delete, Qt::NoModifier},
                                                              {Qt::Key_Delete, Qt::ShiftModifier},
                                                              {Qt::Key_Insert, Qt::ControlModifier},
                                                              {Qt::Key_Backspace, Qt::AltModifier}};
    for (auto [key, modifiers] : keys) kulmo_test::PressKey(frame, key, modifiers);
    kulmo_test::RunLoopFor(50);
    EXPECT_EQ(ModalRunCount(), runs);
    EXPECT_TRUE(Frame()->IsWindow());
}

TEST_F(KulmoAppTest, F9StartsTrackingOnlyWhenEnabled) {
    // Gives the same position for every call, so the expected GOTOPOS does not depend on the time
    // of the run.
    TheFakeOrbit().orbit = [](const FakeOrbitCall&) {
        return std::optional<FakeFix>(FakeFix{180.0, 45.0});
    };
    StartApp();
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    HWND frame = Frame()->GetHandle();
    // Port 0 disables the start command; F9 must then send no movement. With port 5 back, the same
    // key sends exactly one.
    RotatorPort = 0;
    kulmo_test::PressKey(frame, Qt::Key_F9);
    kulmo_test::RunLoopFor(50);
    EXPECT_TRUE(TheFakeRotor().Gotos().empty());
    RotatorPort = 5;
    std::string text;
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        box.Answer(IDOK);
    });
    kulmo_test::PressKey(frame, Qt::Key_F9);
    kulmo_test::RunLoopFor(50);
    EXPECT_EQ(TheFakeRotor().Gotos(), std::vector<std::string>{"GOTOPOS 1224 303"});
    EXPECT_EQ(text, "Scanner at Satellite-Position");
}

}  // namespace
