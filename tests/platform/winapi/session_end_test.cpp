// The end of the session by a signal: open modal runs end as cancelled, innermost first, runs
// that begin afterwards end at once, and the main message loop calls the handler once nothing
// runs above it, then ends. The signals go to this process, which a CaughtSignals guards.
#include "platform/winapi/windows/session_end.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <csignal>
#include <string>
#include <vector>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/windows/message_loop.h"
#include "tests/support/caught_signals.h"
#include "tests/support/modal_test_hook.h"

namespace {

constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;

// clang-format off
const DialogControlTemplate kControls[] = {
    {"BUTTON", "OK", IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 6, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 24, 50, 14},
    {"EDIT", "", 101, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 8, 6, 60, 12},
};
// clang-format on

const DialogTemplate kDialog = {0,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                10,
                                10,
                                200,
                                60,
                                "Settings",
                                "MS Sans Serif",
                                8,
                                kControls,
                                int(std::size(kControls))};

// What the dialog's OK would apply.
std::string applied;

BOOL EndingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    const int id = LOWORD(wParam);
    if (id == IDOK) {
        char text[32];
        GetDlgItemText(hwnd, 101, text, sizeof text);
        applied = text;
    }
    if (id == IDOK || id == IDCANCEL) EndDialog(hwnd, id);
    return TRUE;
}

// Lets the loop run until the window has closed, at most about two seconds.
void WaitUntilClosed(ModalAccess& window) {
    for (int i = 0; i < 40 && window.IsOpen(); ++i) window.Wait(50);
}

class SessionEndTest : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override { SetSessionEndHandler(nullptr); }
    CaughtSignals guard;
};

// A settings dialog with a question box over it is open when the signal comes: the box ends as
// Cancel, then the dialog, with nothing it holds applied; a box that opens after that ends at
// once; the handler comes last, from the main loop, which then ends with the handler's code.
TEST_P(SessionEndTest, OpenRunsEndAsCancelledThenTheMainLoopCallsTheHandler) {
    const int signal = GetParam();
    std::vector<std::string> events;
    applied.clear();
    SetSessionEndHandler([&] {
        events.push_back("handler");
        PostQuitMessage(3);
    });
    bool boxEndedBySignal = false;
    QTimer::singleShot(0, [&] {
        ExpectModal([&](ModalAccess& dialog) {
            dialog.SetItemText(101, "99");
            ExpectModal([&](ModalAccess& box) {
                CaughtSignals::Send(signal);
                WaitUntilClosed(box);
                boxEndedBySignal = !box.IsOpen();
            });
            events.push_back("box " + std::to_string(MessageBox(dialog.Window(), "Apply?",
                                                                "Confirmation", MB_OKCANCEL)));
            events.push_back("late box " + std::to_string(MessageBox(dialog.Window(), "Sure?",
                                                                     "Confirmation", MB_YESNO)));
            events.push_back(dialog.IsOpen() ? "dialog open" : "dialog ended");
        });
        events.push_back("dialog " + std::to_string(DialogBoxIndirectParam(
                                         nullptr, &kDialog, nullptr, EndingProc, 0)));
        events.push_back("command done");
    });
    EXPECT_EQ(RunMessageLoop(), 3);
    EXPECT_TRUE(boxEndedBySignal);
    EXPECT_EQ(events, (std::vector<std::string>{"box 2", "late box 7", "dialog ended", "dialog 2",
                                                "command done", "handler"}));
    EXPECT_EQ(applied, "");
    EXPECT_TRUE(SessionEnding());
    EXPECT_EQ(CaughtSignals::Counted(), 0);
}

// A signal that comes while no loop runs (a long start-up) is taken by the first loop; the main
// loop ends with 0 when the handler posted no quit.
TEST_P(SessionEndTest, ASignalBeforeTheLoopIsTakenByIt) {
    int calls = 0;
    SetSessionEndHandler([&] { ++calls; });
    CaughtSignals::Send(GetParam());
    EXPECT_FALSE(SessionEnding());
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CaughtSignals::Counted(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// Without a handler the signals are as they were; removing the handler gives them back and
// forgets the signal taken, so that the next handler's first signal counts as a first one.
TEST(SessionEndHandlerTest, RemovingTheHandlerRestoresTheSignals) {
    CaughtSignals guard;
    SetSessionEndHandler([] { PostQuitMessage(0); });
    struct sigaction taken {};
    sigaction(SIGTERM, nullptr, &taken);
    CaughtSignals::Send(SIGTERM);
    RunMessageLoop();
    EXPECT_TRUE(SessionEnding());
    SetSessionEndHandler(nullptr);
    EXPECT_FALSE(SessionEnding());
    for (int signal : CaughtSignals::kSignals) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_NE(now.sa_handler, taken.sa_handler) << sigabbrev_np(signal);
    }
    CaughtSignals::Send(SIGHUP);
    EXPECT_EQ(CaughtSignals::Counted(), 1);

    int calls = 0;
    SetSessionEndHandler([&] { ++calls; });
    CaughtSignals::Send(SIGTERM);
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_EQ(calls, 1);
    SetSessionEndHandler(nullptr);
    EXPECT_EQ(CaughtSignals::Counted(), 1);
}

}  // namespace
