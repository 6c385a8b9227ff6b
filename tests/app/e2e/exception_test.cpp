// A failure that escapes the application as an xmsg: the program shows it in an "Exception"
// box and ends with -1, and the timer, still running in that box, finds no status bar.
#include <gtest/gtest.h>

#include "app/shell/kulmo_app.h"
#include "app/shell/shell_state.h"
#include "platform/classlib/owl_main.h"
#include "platform/winapi/windows/timer.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(KulmoProgramFailureTest, AnEscapingFailureEndsInTheExceptionBox) {
    TempWorkingFolder folder;
    // The status read of the start-up, after the frame and the timer exist, fails.
    ResetFakeRotor();
    TheFakeRotor().failAtStatusPoll = 3;

    std::string text, caption;
    UINT flags = 0xFFFF;
    bool statusBarGone = false;
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        caption = box.Caption();
        flags = box.Flags();
        box.Wait(300);  // timer ticks run inside the box
        statusBarGone = FrameStatusBar == nullptr;
        box.Answer(IDOK);
    });
    char name[] = "kulmo";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(OwlMain(1, argv), -1);
    if (ProgramTimerId != 0) KillTimer(nullptr, ProgramTimerId);
    EXPECT_EQ(caption, "Exception");
    EXPECT_EQ(text, "Rotator status could not be read");
    EXPECT_EQ(flags, 0u);
    EXPECT_TRUE(statusBarGone);
    // The application ended normally before the box: its settings file was written.
    EXPECT_TRUE(std::filesystem::exists("Kulmo.ini"));
}

}  // namespace
