// The commands 106, 110, 24324 and 24329 in the program's command table: their enablers, and
// the menu items, accelerators and tool-bar buttons that open their dialogs.
#include <QMenu>

#include "app/shell/kulmo_app.h"
#include "app/tracking/command_conditions.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/control_bar.h"
#include "platform/winapi/windows/timer.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/window_helpers.h"

namespace {

// Puts the program in the state where all four commands are enabled: a rotator port, an open
// database, one satellite and an empty track schedule. Each test then takes conditions away, or
// queues a track point, to see the commands go dead.
class DatabaseDialogCommandsTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The clock is set before StartApp, so the application runs on the fake date from its
        // start.
        clock.Set(2026, 5, 1, 0, 0, 0);  // the points the tests queue lie ahead
        StartApp();
        RotatorPort = 5;
        SatelliteDatabase->Open = 1;
        SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    }
    // Members of a fixture are destroyed only after TearDown, so the fake clock outlives the
    // StopApp call made there.
    FakeClock clock;
};

// The table amounts to three rules. While tracking, nothing is enabled. Otherwise choosing a
// satellite needs satellites, the visible list needs satellites and a rotator, and both editors
// need only an open database, even an empty one.
TEST_F(DatabaseDialogCommandsTest, EnablersFollowTheirConditions) {
    struct Case {
        const char* what;
        bool rotator, tracking, open, satellites;
        bool visible, choose, editors;
    };
    // The first row meets every condition and each of the next four flips just one of them, so a
    // failing row points at the condition whose handling changed. The last row has all four off.
    const Case cases[] = {
        {"everything, not tracking", true, false, true, true, true, true, true},
        {"tracking", true, true, true, true, false, false, false},
        {"no rotator", false, false, true, true, false, true, true},
        {"open without satellites", true, false, true, false, false, false, true},
        {"satellites, never opened", true, false, false, true, true, true, false},
        {"nothing", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four conditions are passed in every round, so no row depends on the one before it.
        SetCommandConditions(c.rotator, c.tracking, c.open, c.satellites);
        EXPECT_EQ(Enabled(CM_VISIBLE_SATELLITES), c.visible);
        EXPECT_EQ(Enabled(CM_CHOOSE_SATELLITE), c.choose);
        EXPECT_EQ(Enabled(CM_SATELLITE_DATA), c.editors);
        EXPECT_EQ(Enabled(CM_GEOGRAPHICAL_DATA), c.editors);
    }
}

TEST_F(DatabaseDialogCommandsTest, AcceleratorsOpenTheDialogs) {
    HWND frame = Frame()->GetHandle();
    std::vector<std::string> captions;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_F9, Qt::AltModifier},
        {Qt::Key_F9, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier},
        {Qt::Key_G, Qt::ControlModifier},
    };
    for (auto [key, modifiers] : keys) {
        // The handler has to be queued before the key is pressed, because the dialog is modal and
        // needs someone to close it. If a key opens nothing, its handler stays queued and the
        // check in TearDown fails as well.
        ExpectDialogClosedByEscape(captions);
        kulmo_test::PressKey(frame, key, modifiers);
        kulmo_test::RunLoopFor(20);
    }
    // The captions come in the order of the key table, so this also proves which key opens which
    // dialog.
    EXPECT_EQ(captions, (std::vector<std::string>{"Vissible Satellites", "Choose Satellite",
                                                  "Satellite-Database", "Location-Database"}));

    // Disabled, the keys open nothing.
    EnqueueTrackPoint(Moment{2099, 1, 1, 1, 2, 3}, 0, 0);
    // A point in 2099 lies ahead of the fake clock and counts as tracking. No handler is queued
    // from here on, so the count of modal runs must stand still.
    const int runs = ModalRunCount();
    for (auto [key, modifiers] : keys) kulmo_test::PressKey(frame, key, modifiers);
    kulmo_test::RunLoopFor(20);
    EXPECT_EQ(ModalRunCount(), runs);
}

TEST_F(DatabaseDialogCommandsTest, MenuItemsOpenTheDialogs) {
    HWND frame = Frame()->GetHandle();
    std::vector<std::string> captions;
    struct Item {
        int popup;
        const char* text;
    };
    // The texts are compared whole, with the mnemonic ampersand and the accelerator after the tab,
    // so a change to either part of a label makes the search below come back empty.
    const Item items[] = {{1, "&Satellite-Data\tCtrl+S"},
                          {1, "&Geographical Data\tCtrl+G"},
                          {2, "Vissible Satellites\tAlt+F9"},
                          {2, "&Choose Satellite\tCtrl+F9"}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.text);
        QMenu* popup = kulmo_test::OpenMenuPopup(frame, item.popup);
        ASSERT_NE(popup, nullptr);
        QAction* action = nullptr;
        for (QAction* a : popup->actions())
            if (a->text().toStdString() == item.text) action = a;
        // ASSERT leaves the test here, before a null action could be used and before a handler is
        // queued for a dialog that cannot open.
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        ExpectDialogClosedByEscape(captions);
        action->trigger();
        // Triggering an action from code does not close its popup as a mouse click would, so the
        // menus are closed by hand before the next round opens one.
        kulmo_test::CloseMenus(frame);
        kulmo_test::RunLoopFor(20);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Satellite-Database", "Location-Database",
                                                  "Vissible Satellites", "Choose Satellite"}));
}

TEST_F(DatabaseDialogCommandsTest, ToolBarButtonsOpenTheDialogsWhenEnabled) {
    TControlBar* bar = ToolBar();
    ASSERT_NE(bar, nullptr);
    // the buttons follow their enablers at idle time
    for (int i = 0; i < 40 && !bar->GadgetWithId(CM_CHOOSE_SATELLITE)->GetEnabled(); ++i)
        kulmo_test::RunLoopFor(50);
    std::vector<std::string> captions;
    // Reuses one caption list for all three buttons; its order is checked after the loop.
    for (UINT id : {CM_SATELLITE_DATA, CM_GEOGRAPHICAL_DATA, CM_CHOOSE_SATELLITE}) {
        SCOPED_TRACE(id);
        TGadget* button = bar->GadgetWithId(id);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetEnabled());
        const TRect b = button->GetBounds();
        ExpectDialogClosedByEscape(captions);
        // The click goes to the bar's window, at the middle of the button's bounds: a button with
        // left 10 and width 24 is hit at x = 22.
        kulmo_test::Click(bar->GetHandle(), b.left + b.Width() / 2, b.top + b.Height() / 2);
        kulmo_test::RunLoopFor(20);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Satellite-Database", "Location-Database",
                                                  "Choose Satellite"}));
    EXPECT_EQ(bar->GadgetWithId(CM_VISIBLE_SATELLITES), nullptr);  // no button of its own

    // From here tracking counts as active, which turns off all three buttons whatever the database
    // holds.
    EnqueueTrackPoint(Moment{2099, 1, 1, 1, 2, 3}, 0, 0);
    // the next idle time disables them; a slow build may take a while to get there
    for (int i = 0; i < 40 && bar->GadgetWithId(CM_CHOOSE_SATELLITE)->GetEnabled(); ++i)
        kulmo_test::RunLoopFor(50);
    // The wait above watches one button and gives up after 40 rounds of 50 ms, about two seconds,
    // so a button that stays enabled fails here instead of hanging the test.
    for (UINT id : {CM_SATELLITE_DATA, CM_GEOGRAPHICAL_DATA, CM_CHOOSE_SATELLITE})
        EXPECT_FALSE(bar->GadgetWithId(id)->GetEnabled()) << id;
}

}  // namespace
