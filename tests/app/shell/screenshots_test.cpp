// Pictures of the start-up window and the main window for people to look at, with the checks
// that what they show is there.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QTest>

#include "app/shell/kulmo_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_state.h"
#include "app/shell/startup_window.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/status_bar.h"
#include "platform/winapi/windows/timer.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/window_helpers.h"

namespace {

// Each test builds a window, lets the message loop or key clicks bring it to a known state, checks
// the visible text and then saves the picture. An empty result from SaveScreenshot fails the tests
// that check it.
class ScreenshotsTest : public ApplicationTest {
  protected:
    std::string Field(int id) const {
        // The cast is unchecked, so the id must belong to a text gadget, and FrameStatusBar must
        // already exist: call this only after the application has started.
        return static_cast<TTextGadget*>(FrameStatusBar->GadgetWithId(id))->GetText();
    }

    // The time field is read from this clock, which stands still between Set calls, so the
    // expected time holds however many ticks have run.
    FakeClock clock;
};

TEST_F(ScreenshotsTest, StartupWindow) {
    Startupwindow window(nullptr, "Init");
    window.Create();
    window.Show(SW_SHOW);
    window.UpdateWindow();
    EXPECT_TRUE(window.IsWindowVisible());
    TRect r = window.GetWindowRect();
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 150);
    EXPECT_EQ(r.Width(), 400);
    EXPECT_EQ(r.Height(), 300);
    EXPECT_FALSE(kulmo_test::SaveScreenshot(window.GetHandle(), "startup_window").isEmpty());
}

TEST_F(ScreenshotsTest, MainWindowAfterSomeTicks) {
    // Clock, database and ini file all come before StartApp, because the ini names the database
    // and the satellite that the position field must show.
    clock.Set(2026, 5, 1, 9, 5, 3);
    WriteSampleDatabase("sats.sdb");
    WriteWholeFile("Kulmo.ini",
                   "[Kulmo_Optionen]\nDatabase=sats.sdb\nSelectedSat=AO-10\n"
                   "[End_Optionen]\n");
    StartApp();
    // two refreshes after a poll, so the lamps of a shown status window would be lit too
    for (int i = 0; i < 60 && TickCounter < 6; ++i) kulmo_test::RunLoopFor(50);
    // The loop above waits at most 60 x 50 ms = 3 s and stops early once six ticks are counted.
    EXPECT_EQ(Field(kStatusFieldTime), "09:05:03");
    EXPECT_EQ(Field(kStatusFieldPosition), "AO-10  /  sats.sdb");
    EXPECT_EQ(Field(kStatusFieldPort), "Scanner at Com5");
    EXPECT_FALSE(kulmo_test::SaveScreenshot(Frame()->GetHandle(), "main_window").isEmpty());
}

TEST_F(ScreenshotsTest, StatusBarWhileTrackingAFourteenCharacterName) {
    clock.Set(2026, 5, 1, 9, 5, 3);
    app = std::make_unique<kulmoApp>();
    app->InitInstance();
    std::snprintf(CurrentSatelliteName, CurrentSatelliteNameSize, "GEOSTATIONARY1");
    // The point is due 57 seconds after the fake clock's time, so it stays queued and its angles
    // show in the field. Half a degree is added before formatting without decimals: 182.6 becomes
    // 183.1 and shows as 183, 30.6 becomes 31.1 and shows as 31.
    EnqueueTrackPoint(Moment{2026, 5, 1, 9, 6, 0}, 182.6, 30.6);
    for (int i = 0; i < 20 && TickCounter < 4; ++i) kulmo_test::RunLoopFor(50);
    EXPECT_EQ(Field(kStatusFieldPosition), "GEOSTATIONARY1 A:183 E:31");
    EXPECT_FALSE(
        kulmo_test::SaveScreenshot(app->GetMainWindow()->GetHandle(), "main_window_tracking")
            .isEmpty());
    // The queued point was never due, so it is removed here and does not stay behind in the shared
    // schedule.
    TrackSchedule.Clear();
}

TEST_F(ScreenshotsTest, FileMenuWithItsHint) {
    StartApp();
    kulmo_test::RunLoopFor(200);
    HWND frame = Frame()->GetHandle();
    QMenu* file = kulmo_test::OpenMenuPopup(frame, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title().toStdString(), "&File");
    // With the popup open and no item highlighted yet, the hint is the one of the File menu
    // itself; highlighting item 0 replaces it.
    EXPECT_EQ(FrameStatusBar->GetHintText().value_or("(none)"), "Database Commands");
    ASSERT_TRUE(kulmo_test::HighlightMenuItem(file, 0));
    EXPECT_EQ(FrameStatusBar->GetHintText().value_or("(none)"), "Create New Database");
    kulmo_test::SaveScreenshot(frame, "file_menu_main_window");
    kulmo_test::SaveWidgetScreenshot(file, "file_menu_popup");
    kulmo_test::CloseMenus(frame);
}

// With no database, Save, Save As and Import are grey; the arrow keys stop on them as on the
// others, and each shows its hint. Choosing a grey item does nothing.
TEST_F(ScreenshotsTest, GreyFileItemsAreHighlightedByKeysAndShowTheirHints) {
    app = std::make_unique<kulmoApp>();
    app->InitInstance();
    kulmo_test::RunLoopFor(200);
    HWND frame = app->GetMainWindow()->GetHandle();
    QMenu* file = kulmo_test::OpenMenuPopup(frame, 0);
    ASSERT_NE(file, nullptr);
    // What must hold after one press of the Down key.
    struct Step {
        const char* item;
        bool enabled;
        const char* hint;
    };
    // The rows follow the menu from top to bottom, since each press moves one item on. Save and
    // Save As are the two rows expected to be disabled.
    const Step steps[] = {
        {"&New\tAlt+N", true, "Create New Database"},
        {"&Open\tF3", true, "Open A Database from Disk"},
        {"&Save\tF2", false, "Save Database to Disk"},
        {"Save &As\tShft+F2", false, "Save Database to Disk with a new Name"},
        {"&Import", true, "Import Satellite-Data from a File"},
        {"&Exit\tAlt+F4", true, "Exit Kulmo "},
        {"&New\tAlt+N", true, "Create New Database"},  // round again past the end
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        QTest::keyClick(file, Qt::Key_Down);
        QCoreApplication::processEvents();
        // Stops here if nothing is highlighted, because the checks below dereference the active
        // action.
        ASSERT_NE(file->activeAction(), nullptr);
        EXPECT_EQ(file->activeAction()->text().toStdString(), step.item);
        EXPECT_EQ(file->activeAction()->isEnabled(), step.enabled);
        EXPECT_EQ(FrameStatusBar->GetHintText().value_or("(none)"), step.hint);
        // the highlight bar shows on grey items too
        const QImage popup = file->grab().toImage();
        const QRect row = file->actionGeometry(file->activeAction());
        // Samples three pixels in from the row's left edge at half its height, to hit the bar's
        // background and not the item's text.
        EXPECT_EQ(QColor(popup.pixel(row.left() + 3, row.center().y())),
                  file->palette().color(QPalette::Active, QPalette::Highlight));
        // The pictures are taken once, at the first grey item.
        if (std::string(step.item) == "&Save\tF2") {
            kulmo_test::SaveScreenshot(frame, "file_menu_grey_item_main_window");
            kulmo_test::SaveWidgetScreenshot(file, "file_menu_grey_item_popup");
        }
    }
    // Up and back to Save As, then Enter: the menu stays open on a grey item, nothing runs
    QTest::keyClick(file, Qt::Key_Up);
    // The loop ended on New after wrapping round, so three presses of Up go to Exit, Import and
    // then Save As.
    QTest::keyClick(file, Qt::Key_Up);
    QTest::keyClick(file, Qt::Key_Up);
    EXPECT_EQ(FrameStatusBar->GetHintText().value_or("(none)"),
              "Save Database to Disk with a new Name");
    // The count is compared before and after, so a dialog run by the grey item would show up as a
    // difference.
    const int runsBefore = ModalRunCount();
    QTest::keyClick(file, Qt::Key_Return);
    // Gives a command that was only posted by the key time to arrive before the count is read.
    kulmo_test::RunLoopFor(100);
    EXPECT_EQ(ModalRunCount(), runsBefore);
    kulmo_test::CloseMenus(frame);
}

}  // namespace
