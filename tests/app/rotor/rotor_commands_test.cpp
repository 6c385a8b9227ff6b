// The Tools commands in the running application: their enablers, menu items, accelerators and
// tool-bar buttons, and the timer that goes on while their dialogs are open.
#include <gtest/gtest.h>

#include "app/shell/kulmo_app.h"
#include "app/shell/shell_state.h"
#include "app/tracking/command_conditions.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/control_bar.h"
#include "platform/winapi/windows/timer.h"
#include "platform/winapi/windows/window.h"
#include "tests/app/rotor/rotor_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/window_helpers.h"

namespace {

constexpr UINT kToolsCommands[] = {CM_MANUAL_CONTROL, CM_MOVE_TO_POSITION, CM_SET_ZEROPOINT,
                                   CM_MOVE_ZEROPOINT};

// Serves both as the expected dialog caption and as the trace label. The default branch stands for
// CM_MOVE_ZEROPOINT, but any other command would get its caption too, so a command added to the
// tests needs a case of its own.
const char* CaptionOf(UINT command) {
    switch (command) {
        case CM_MANUAL_CONTROL:
            return "Manual Control";
        case CM_MOVE_TO_POSITION:
            return "Move Quadrovel to Position";
        case CM_SET_ZEROPOINT:
            return "Set Zeropoint";
        default:
            return "Move Zeropoint";
    }
}

class RotorCommandsTest : public RotorDialogTest {
  protected:
    // The base class sets RotatorPort to 5, and the clock is set before StartApp, so the program
    // starts with a rotator and a known time. 10:15:00 lies before each track point used below, so
    // no point falls due until a test moves the clock.
    void SetUp() override {
        RotorDialogTest::SetUp();
        clock.Set(2026, 5, 1, 10, 15, 0);
        StartApp();
    }
    // Hides the base class's Frame, which returns the window object; the tests here need its
    // handle. The qualified call keeps this from calling itself.
    HWND Frame() const { return ApplicationTest::Frame()->GetHandle(); }
    TWindow* Client() const { return app->GetMainWindow()->GetClientWindow(); }
    // Tracking is switched through the schedule alone: an empty one means off, one waiting point
    // means on. The point at 23:00 is far ahead of the clock's 10:15, so it stays queued for the
    // whole test. Clearing first keeps repeated calls from piling up points.
    void SetTracking(bool on) {
        TrackSchedule.Clear();
        if (on) EnqueueTrackPoint(Moment{2026, 5, 1, 23, 0, 0}, 10.0, 10.0);
    }
    // Queues a handler that records the caption and the parent of the dialog that opens, and
    // ends it with Esc.
    void ExpectDialog(std::string& caption, TWindow*& parent) {
        // The lambda runs only when a dialog opens, after this function has returned, so both
        // references must name variables that live until then. Callers declare them in the scope
        // that also presses the key or clicks.
        ExpectModal([&caption, &parent](ModalAccess& dialog) {
            caption = dialog.Caption();
            TWindow* window = GetWindowPtr(dialog.Window());
            parent = window != nullptr ? window->GetParentO() : nullptr;
            dialog.PressEscape();
        });
    }

    FakeClock clock;
};

TEST_F(RotorCommandsTest, EnablersFollowRotatorAndTracking) {
    struct Case {
        bool rotator, tracking;
        // dialogs is the expected state of the first three commands, moveZeropoint that of the
        // fourth. They differ only with a rotator and tracking on, where Move Zeropoint alone
        // stays enabled.
        bool dialogs, moveZeropoint;
    } cases[] = {
        {true, false, true, true},
        {true, true, false, true},
        {false, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotator " << c.rotator << " tracking " << c.tracking);
        RotatorPort = c.rotator ? 5 : 0;
        SetTracking(c.tracking);
        EXPECT_EQ(Enabled(CM_MANUAL_CONTROL), c.dialogs);
        EXPECT_EQ(Enabled(CM_MOVE_TO_POSITION), c.dialogs);
        EXPECT_EQ(Enabled(CM_SET_ZEROPOINT), c.dialogs);
        EXPECT_EQ(Enabled(CM_MOVE_ZEROPOINT), c.moveZeropoint);
    }
}

TEST_F(RotorCommandsTest, KeysOpenTheDialogsOnTheClientWindow) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        UINT command;
    } cases[] = {
        {Qt::Key_M, Qt::ControlModifier, CM_MANUAL_CONTROL},
        {Qt::Key_Return, Qt::NoModifier, CM_MANUAL_CONTROL},
        {Qt::Key_N, Qt::ControlModifier, CM_SET_ZEROPOINT},
        {Qt::Key_P, Qt::ControlModifier, CM_MOVE_TO_POSITION},
        {Qt::Key_V, Qt::ControlModifier, CM_MOVE_ZEROPOINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CaptionOf(c.command));
        std::string caption;
        TWindow* parent = nullptr;
        ExpectDialog(caption, parent);
        kulmo_test::PressKey(Frame(), c.key, c.modifiers);
        kulmo_test::RunLoopFor(20);
        EXPECT_EQ(caption, CaptionOf(c.command));
        EXPECT_EQ(parent, Client());
        // A handler still queued means that no dialog opened; it would otherwise catch the dialog
        // of the next case.
        EXPECT_EQ(PendingModalHandlers(), 0);
    }
}

TEST_F(RotorCommandsTest, DisabledKeysOpenNothingAndMoveZeropointStaysWhileTracking) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_M, Qt::ControlModifier},
                                                              {Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_N, Qt::ControlModifier},
                                                              {Qt::Key_P, Qt::ControlModifier}};
    // Port 0 stands for no rotator, which disables Move Zeropoint as well, so Ctrl+V is pressed
    // here too. It is kept out of the key list because the same list is used again while tracking,
    // when Ctrl+V does open its dialog.
    RotatorPort = 0;
    int runs = ModalRunCount();
    for (auto [key, modifiers] : keys) kulmo_test::PressKey(Frame(), key, modifiers);
    kulmo_test::PressKey(Frame(), Qt::Key_V, Qt::ControlModifier);
    kulmo_test::RunLoopFor(20);
    EXPECT_EQ(ModalRunCount(), runs) << "no rotator";

    RotatorPort = 5;
    SetTracking(true);
    for (auto [key, modifiers] : keys) kulmo_test::PressKey(Frame(), key, modifiers);
    kulmo_test::RunLoopFor(20);
    // The count taken at the start still serves, as no dialog has opened since. The handler for
    // Ctrl+V is queued only after this check, so none of the disabled keys can use it up.
    EXPECT_EQ(ModalRunCount(), runs) << "tracking";
    std::string caption;
    TWindow* parent = nullptr;
    ExpectDialog(caption, parent);
    kulmo_test::PressKey(Frame(), Qt::Key_V, Qt::ControlModifier);
    kulmo_test::RunLoopFor(20);
    EXPECT_EQ(caption, "Move Zeropoint");
}

TEST_F(RotorCommandsTest, ToolsMenuItemsOpenTheirDialogs) {
    // The numbers are indices into the popup's action list. They skip 2, so adding or moving a
    // menu entry means changing them here and in the checks at the end of the test.
    const std::pair<int, UINT> items[] = {{0, CM_MANUAL_CONTROL},
                                          {1, CM_MOVE_TO_POSITION},
                                          {3, CM_SET_ZEROPOINT},
                                          {4, CM_MOVE_ZEROPOINT}};
    for (auto [position, command] : items) {
        SCOPED_TRACE(CaptionOf(command));
        QMenu* tools = kulmo_test::OpenMenuPopup(Frame(), 3);
        ASSERT_NE(tools, nullptr);
        ASSERT_EQ(tools->title().toStdString(), "&Tools");
        QAction* action = tools->actions()[position];
        EXPECT_TRUE(action->isEnabled());
        std::string caption;
        TWindow* parent = nullptr;
        ExpectDialog(caption, parent);
        action->trigger();
        kulmo_test::CloseMenus(Frame());
        kulmo_test::RunLoopFor(20);
        EXPECT_EQ(caption, CaptionOf(command));
        EXPECT_EQ(parent, Client());
    }
    // While tracking, only Move Zeropoint can be chosen.
    SetTracking(true);
    QMenu* tools = kulmo_test::OpenMenuPopup(Frame(), 3);
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->actions()[0]->isEnabled());
    EXPECT_FALSE(tools->actions()[1]->isEnabled());
    EXPECT_FALSE(tools->actions()[3]->isEnabled());
    EXPECT_TRUE(tools->actions()[4]->isEnabled());
    kulmo_test::CloseMenus(Frame());
}

TEST_F(RotorCommandsTest, ToolBarButtonsOpenTheirDialogs) {
    TControlBar* bar = ToolBar();
    ASSERT_NE(bar, nullptr);
    kulmo_test::RunLoopFor(30);  // idle time enables the buttons
    for (UINT command : kToolsCommands) {
        SCOPED_TRACE(CaptionOf(command));
        // The cast gives null both for a missing gadget and for one that is not a button, so the
        // assertion below covers both.
        auto* button = dynamic_cast<TButtonGadget*>(bar->GadgetWithId(command));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetEnabled());
        std::string caption;
        TWindow* parent = nullptr;
        ExpectDialog(caption, parent);
        const TRect b = button->GetBounds();
        // Clicks the middle of the button: with a left edge of 30 and a width of 24, x is 42.
        kulmo_test::Click(bar->GetHandle(), b.left + b.Width() / 2, b.top + b.Height() / 2);
        kulmo_test::RunLoopFor(20);
        EXPECT_EQ(caption, CaptionOf(command));
        EXPECT_EQ(parent, Client());
    }
    SetTracking(true);
    // The buttons follow the schedule only in idle time, so without this run they would still show
    // the state from before tracking began.
    kulmo_test::RunLoopFor(30);
    EXPECT_FALSE(dynamic_cast<TButtonGadget*>(bar->GadgetWithId(CM_MANUAL_CONTROL))->GetEnabled());
    EXPECT_TRUE(dynamic_cast<TButtonGadget*>(bar->GadgetWithId(CM_MOVE_ZEROPOINT))->GetEnabled());
}

// With tracking on and Move Zeropoint open, the timer sends the scheduled point with the zero
// point of that moment; that move counts in the shift that Close adds, and the next point is
// converted with the shifted zero point.
TEST_F(RotorCommandsTest, TimerTracksWhileMoveZeropointIsOpen) {
    PlaceRotor({1000, 200});
    ZeroPoint = {50, 10};
    EnqueueTrackPoint(Moment{2026, 5, 1, 10, 16, 30}, 180.0, 45.0);
    EnqueueTrackPoint(Moment{2026, 5, 1, 10, 17, 30}, 190.0, 46.0);
    std::vector<std::string> sentWhileOpen;
    int16_t ticksAtOpen = 0, ticksAtClose = 0;
    ExpectModal([&](ModalAccess& dialog) {
        ticksAtOpen = TickCounter;
        // Exactly the time of the first point, which makes it due while the second, a minute
        // later, keeps waiting.
        clock.Set(2026, 5, 1, 10, 16, 30);
        // Waits in steps of 50 ms, at most 40 of them or about two seconds, and stops at the first
        // GOTOPOS. If none comes, the checks after the dialog fail instead of the test hanging.
        for (int i = 0; i < 40 && TheFakeRotor().Gotos().empty(); ++i) dialog.Wait(50);
        // Copied before Close is clicked, so that the list holds only what was sent with the
        // dialog open.
        sentWhileOpen = TheFakeRotor().Gotos();
        ticksAtClose = TickCounter;
        dialog.Click(IDC_JOG_CLOSE);
    });
    kulmo_test::PressKey(Frame(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_GT(ticksAtClose, ticksAtOpen);
    // 180 * 2550 / 375 + 50 and 45 * 675 / 100 + 10
    EXPECT_EQ(sentWhileOpen, std::vector<std::string>{"GOTOPOS 1274 313"});
    // The shift is the distance the rotator moved from its place at opening: 1274 - 1000 = 274 and
    // 313 - 200 = 113. The new zero point is therefore 324 and 123. The vertical target is 313
    // because the fraction of 303.75 + 10 is dropped.
    EXPECT_EQ(Steps(ZeroPoint), (std::vector<int>{50 + 274, 10 + 113}));
    // The point that was sent has left the schedule; the one for 10:17:30 remains.
    EXPECT_EQ(TrackSchedule.Count, 1);

    clock.Set(2026, 5, 1, 10, 17, 30);
    for (int i = 0; i < 40 && TheFakeRotor().Gotos().size() < 2; ++i) kulmo_test::RunLoopFor(50);
    // 190 * 2550 / 375 + 324 and 46 * 675 / 100 + 123
    EXPECT_EQ(TheFakeRotor().Gotos(),
              (std::vector<std::string>{"GOTOPOS 1274 313", "GOTOPOS 1616 433"}));
}

// The timer polls the rotator while a dialog is open; the move-to-position dialog still shows
// the position of the last poll before it opened.
TEST_F(RotorCommandsTest, TimerPollsWhileADialogIsOpen) {
    // Lets the timer run for some ticks with the rotator at its old position, so that the last
    // poll before the dialog opens does not yet know the place set on the next line.
    for (int i = 0; i < 40 && TickCounter < 6; ++i) kulmo_test::RunLoopFor(50);
    PlaceRotor({680, 135});
    std::string azimuth;
    RotatorSteps polled{};
    ExpectModal([&](ModalAccess& dialog) {
        const int16_t ticks = TickCounter;
        // Five more ticks inside the dialog give the timer time to poll the new position; the loop
        // gives up after 40 waits.
        for (int i = 0; i < 40 && TickCounter < ticks + 5; ++i) dialog.Wait(50);
        polled = LastRotatorPosition;
        azimuth = dialog.ItemText(IDC_GOTO_AZIMUTH);
        dialog.Cancel();
    });
    kulmo_test::PressKey(Frame(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Steps(polled), (std::vector<int>{680, 135}));
    // By the conversion used above, 680 steps are 680 * 375 / 2550 = 100 degrees with a zero point
    // of 0. A dialog that followed the polls would show that instead of 0.0.
    EXPECT_EQ(azimuth, "0.0");
}

// A rotator dialog is modal on the frame: the frame takes no input while it is open, and takes
// it again once it has ended.
TEST_F(RotorCommandsTest, FrameIsDisabledWhileADialogIsOpen) {
    const std::pair<Qt::Key, UINT> opens[] = {{Qt::Key_M, CM_MANUAL_CONTROL},
                                              {Qt::Key_N, CM_SET_ZEROPOINT},
                                              {Qt::Key_V, CM_MOVE_ZEROPOINT},
                                              {Qt::Key_P, CM_MOVE_TO_POSITION}};
    for (auto [key, command] : opens) {
        SCOPED_TRACE(CaptionOf(command));
        // Starts as true so that the test also fails when the handler never runs.
        bool frameEnabledInside = true;
        ExpectModal([&](ModalAccess& dialog) {
            frameEnabledInside = IsWindowEnabled(Frame());
            dialog.PressEscape();
        });
        kulmo_test::PressKey(Frame(), key, Qt::ControlModifier);
        kulmo_test::RunLoopFor(20);
        EXPECT_FALSE(frameEnabledInside);
        EXPECT_TRUE(IsWindowEnabled(Frame()));
    }
}

}  // namespace
