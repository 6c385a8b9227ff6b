// Pictures of the start-up window and the main window for people to look at, with the checks
// that what they show is there.
#include <gtest/gtest.h>

#include <QMenu>

#include "app/shell/kulmo_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/startup_window.h"
#include "app/shell/timer_routine.h"
#include "platform/classlib/status_bar.h"
#include "platform/winapi/timer.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/window_helpers.h"

namespace {

class ScreenshotsTest : public ApplicationTest {
  protected:
    std::string Field(int id) const {
        return static_cast<TTextGadget*>(FrameStatusBar->GadgetWithId(id))->GetText();
    }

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
    clock.Set(2026, 5, 1, 9, 5, 3);
    WriteSampleDatabase("sats.sdb");
    WriteWholeFile("Kulmo.ini",
                   "[Kulmo_Optionen]\nDatabase=sats.sdb\nSelectedSat=AO-10\n"
                   "[End_Optionen]\n");
    StartApp();
    // two refreshes after a poll, so the lamps of a shown status window would be lit too
    for (int i = 0; i < 60 && TickCounter < 6; ++i) kulmo_test::RunLoopFor(50);
    EXPECT_EQ(Field(kStatusFieldTime), "09:05:03");
    EXPECT_EQ(Field(kStatusFieldPosition), "AO-10  /  sats.sdb");
    EXPECT_EQ(Field(kStatusFieldPort), "Scanner at Com5");
    EXPECT_FALSE(kulmo_test::SaveScreenshot(Frame()->GetHandle(), "main_window").isEmpty());
}

TEST_F(ScreenshotsTest, FileMenuWithItsHint) {
    StartApp();
    kulmo_test::RunLoopFor(200);
    HWND frame = Frame()->GetHandle();
    QMenu* file = kulmo_test::OpenMenuPopup(frame, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title().toStdString(), "&File");
    EXPECT_EQ(FrameStatusBar->GetHintText().value_or("(none)"), "Database Commands");
    ASSERT_TRUE(kulmo_test::HighlightMenuItem(file, 0));
    EXPECT_EQ(FrameStatusBar->GetHintText().value_or("(none)"), "Create New Database");
    kulmo_test::SaveScreenshot(frame, "file_menu_main_window");
    kulmo_test::SaveWidgetScreenshot(file, "file_menu_popup");
    kulmo_test::CloseMenus(frame);
}

}  // namespace
