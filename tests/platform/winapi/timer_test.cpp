// Timers run from every active loop and never in the middle of other code.
#include "platform/winapi/windows/timer.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/winapi/dialogs/message_box.h"
#include "tests/support/modal_test_hook.h"

namespace {

// Checks that a timer without an owner window calls its procedure from whichever event loop is
// running, and not while code is busy outside one. The callback and the tests share these
// counters, which the fixture clears before each test; afterwards it kills the timer whose number
// is still in its field. The expected counts are low bounds, since ticks can come late: 150 ms at
// 20 ms would allow about 7, and 3 are enough.
int ticks = 0;
int nestedTicks = 0;
int depth = 0;
bool openNestedLoop = false;

void CountingProc(HWND owner, UINT msg, uint16_t, uint32_t) {
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(msg, 0x0113u);
    ++ticks;
    if (depth > 0) ++nestedTicks;
    if (openNestedLoop && depth == 0) {
        // The flag is cleared and the depth raised before the loop starts, so ticks inside it are
        // only counted and do not open a further loop.
        openNestedLoop = false;
        ++depth;
        QEventLoop loop;  // as a message box opened by the callback would run
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
        --depth;
    }
}

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ticks = nestedTicks = depth = 0;
        openNestedLoop = false;
    }
    void TearDown() override {
        if (id) KillTimer(nullptr, id);
    }
    UINT id = 0;
};

TEST_F(TimerTest, RunsWithoutOwnerBeforeAnyWindowExists) {
    id = SetTimer(nullptr, 0, 20, CountingProc);
    ASSERT_NE(id, 0u);
    RunFor(150);
    EXPECT_GE(ticks, 3);
}

TEST_F(TimerTest, NeverRunsWhileCodeIsBusyOutsideALoop) {
    id = SetTimer(nullptr, 0, 5, CountingProc);
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 60) {
    }
    EXPECT_EQ(ticks, 0);
    RunFor(50);
    EXPECT_GE(ticks, 1);
}

TEST_F(TimerTest, TicksGoOnInsideALoopThatTheCallbackOpens) {
    openNestedLoop = true;
    id = SetTimer(nullptr, 0, 20, CountingProc);
    RunFor(300);
    EXPECT_GE(nestedTicks, 3) << "a loop opened inside the callback dispatches further ticks";
}

TEST_F(TimerTest, RunsInsideAModalDialogLoop) {
    id = SetTimer(nullptr, 0, 20, CountingProc);
    QDialog dialog;
    QTimer::singleShot(200, &dialog, &QDialog::accept);
    dialog.exec();
    EXPECT_GE(ticks, 3);
}

TEST_F(TimerTest, RunsInsideAMessageBoxShownBeforeAnyWindowExists) {
    ClearModalHandlers();
    id = SetTimer(nullptr, 0, 20, CountingProc);
    int inBox = 0;
    ExpectModal([&](ModalAccess& box) {
        // Counts only the ticks that come while the box is open.
        const int before = ticks;
        box.Wait(200);
        inBox = ticks - before;
        box.Ok();
    });
    EXPECT_EQ(MessageBox(nullptr, "Endswitches not found !!!", "Error", MB_TASKMODAL | MB_ICONHAND),
              IDOK);
    EXPECT_GE(inBox, 3);
    EXPECT_EQ(PendingModalHandlers(), 0);
}

TEST_F(TimerTest, KilledTimerStops) {
    id = SetTimer(nullptr, 0, 10, CountingProc);
    RunFor(60);
    EXPECT_TRUE(KillTimer(nullptr, id));
    const int before = ticks;
    RunFor(60);
    EXPECT_EQ(ticks, before);
    EXPECT_FALSE(KillTimer(nullptr, id));
    // Keeps TearDown from killing the timer a second time.
    id = 0;
}

TEST_F(TimerTest, TimerWithoutOwnerNeedsACallback) {
    // With neither a window nor a callback a tick would have nowhere to go, so no timer is made.
    EXPECT_EQ(SetTimer(nullptr, 0, 10, nullptr), 0u);
}

}  // namespace
