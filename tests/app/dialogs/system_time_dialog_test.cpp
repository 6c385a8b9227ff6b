// The system time dialog, driven through its 28 buttons, OK, Cancel and the keys, on a clock
// that only records: no test here reaches the machine's clock.
#include "app/dialogs/system_time_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/system/resources.h"
#include "resources/kulmo_resources.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/window_helpers.h"

namespace {

// A key as the user presses it, to the control of the dialog that has the focus.
void KeyOnFocus(ModalAccess& dialog, Qt::Key key) {
    // focusWidget() gives the child that has, or would get, the focus inside this window, so the
    // key reaches it even when the window is not the active one. It is null when the dialog has no
    // widget or nothing has taken the focus; then no key is sent.
    QWidget* focus = dialog.Widget() != nullptr ? dialog.Widget()->focusWidget() : nullptr;
    if (focus != nullptr) QTest::keyClick(focus, key);
    // Events that the key press has posted are handled here, so the caller can read the fields
    // straight afterwards.
    QCoreApplication::processEvents();
}

// Reads give the date and time set here, or first the readings queued, one each; sets are
// recorded in order and answered as told.
class RecordingClock : public PcClock {
  public:
    // The clock puts itself in place of the current one for its own lifetime and keeps what was
    // there before, which the destructor puts back. Several of these must therefore end in the
    // reverse order of their creation.
    RecordingClock() { previous_ = SetPcClockSeam(this); }
    ~RecordingClock() override { SetPcClockSeam(previous_); }

    // A queued reading overwrites date and time before it is handed out, so the last one stays the
    // answer once the queue is empty. With two readings queued, a third call gives the second
    // again.
    void Read(PcDate& d, PcTime& t) override {
        if (!readings.empty()) {
            date = readings.front().first;
            time = readings.front().second;
            readings.pop_front();
        }
        d = date;
        t = time;
    }
    // The call is recorded before it is answered, so a refused set leaves its entry too. The date
    // that Read gives stays as it was. Numbers are padded with zeros: 29 February 1996 becomes
    // "date 1996-02-29".
    bool SetDate(const PcDate& d) override {
        char text[32];
        std::snprintf(text, sizeof text, "date %04d-%02d-%02d", d.year, d.month, d.day);
        sets.push_back(text);
        return accept;
    }
    // Works as SetDate and writes to the same list, which is how a test sees the order of the two
    // calls. The default time gives "time 09:05:07.42".
    bool SetTime(const PcTime& t) override {
        char text[32];
        std::snprintf(text, sizeof text, "time %02d:%02d:%02d.%02d", t.hour, t.minute, t.second,
                      t.hundredths);
        sets.push_back(text);
        return accept;
    }

    // A leap day and single-digit hour, minute and second, so that missing zeros or a wrong
    // February limit would show. Several tests spell these values out in their expected texts and
    // must change with them.
    PcDate date{1996, 2, 29};
    PcTime time{9, 5, 7, 42};
    std::deque<std::pair<PcDate, PcTime>> readings;
    // The answer of both setters; false plays a clock that refuses.
    bool accept = true;
    std::vector<std::string> sets;

  private:
    PcClock* previous_;
};

// The nine fields left to right: hour, minute, second, day, month, the four year digits.
constexpr int kFields[] = {
    IDC_SYSTIME_HOUR,          IDC_SYSTIME_MINUTE,    IDC_SYSTIME_SECOND,
    IDC_SYSTIME_DAY,           IDC_SYSTIME_MONTH,     IDC_SYSTIME_YEAR_THOUSANDS,
    IDC_SYSTIME_YEAR_HUNDREDS, IDC_SYSTIME_YEAR_TENS, IDC_SYSTIME_YEAR_UNITS};

// "hh:mm:ss dd.mm.yyyy" as the fields show it.
std::string Shown(ModalAccess& dialog) {
    std::string s;
    // One separator follows each entry of kFields, so both arrays must keep the same length and
    // order. The last four are empty because the year digits stand side by side.
    const char* separators[] = {":", ":", " ", ".", ".", "", "", "", ""};
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        s += dialog.ItemText(kFields[i]) + separators[i];
    return s;
}

class SystemTimeTest : public ApplicationTest {
  protected:
    // Opens the dialog, lets the handler act on it and returns the dialog's result, such as IDOK
    // or IDCANCEL. The handlers here close the dialog themselves as their last act.
    int Run(ModalHandler act) { return RunDialog<SystimeDlg>(IDD_SYSTEM_TIME, std::move(act)); }
    // Opens the dialog on the date and time, clicks the buttons and answers what it shows.
    std::string AfterClicks(PcDate date, PcTime time, std::vector<int> buttons) {
        // The clock must be set before Run, because the dialog takes its fields from it on
        // opening.
        clock.date = date;
        clock.time = time;
        std::string shown;
        Run([&](ModalAccess& dialog) {
            for (int id : buttons) dialog.Click(id);
            // The fields are read while the dialog is still open; Cancel then leaves without
            // setting the clock.
            shown = Shown(dialog);
            dialog.Cancel();
        });
        return shown;
    }

    // GoogleTest builds a new fixture for each test, so the recording starts empty and accepting
    // every time. Within one test it is shared by all the runs of the dialog.
    RecordingClock clock;
};

TEST_F(SystemTimeTest, SetUpShowsTheClock) {
    std::string caption;
    // 1 December shows that the day stands before the month, and the year 987 that all four digit
    // fields are filled: it appears as 0987. The time is the clock's default throughout.
    const std::pair<PcDate, const char*> cases[] = {
        {{1996, 2, 29}, "09:05:07 29.02.1996"},
        {{2026, 12, 1}, "09:05:07 01.12.2026"},
        {{987, 1, 31}, "09:05:07 31.01.0987"},
    };
    for (auto [date, expected] : cases) {
        clock.date = date;
        std::string shown;
        Run([&](ModalAccess& dialog) {
            caption = dialog.Caption();
            shown = Shown(dialog);
            dialog.Cancel();
        });
        EXPECT_EQ(shown, expected);
    }
    EXPECT_EQ(caption, "Change Systemtime/-date");
    // Opening and cancelling three times has set nothing.
    EXPECT_TRUE(clock.sets.empty());
}

// One row of the button tables: the dialog opens on date and time, the buttons are clicked in
// their order, and the fields must then read as shown. An empty time in a row stands for midnight.
struct ButtonCase {
    const char* what;
    PcDate date;
    PcTime time;
    std::vector<int> buttons;
    const char* shown;
};

// The clock passes midnight, here the new year, between two readings: the dialog shows and sets
// one moment, not the old day with the new day's time.
TEST_F(SystemTimeTest, DateAndTimeComeFromOneReadingAsMidnightPasses) {
    // A dialog that read the clock once for the date and again for the time would take 31 December
    // from the first entry and 00:00:00 from the second, a moment almost a day too early.
    clock.readings = {{{2026, 12, 31}, {23, 59, 59, 99}}, {{2027, 1, 1}, {0, 0, 0, 0}}};
    std::string shown;
    Run([&](ModalAccess& dialog) {
        shown = Shown(dialog);
        dialog.Ok();
    });
    EXPECT_EQ(shown, "23:59:59 31.12.2026");
    // The hundredths also belong to the first reading: 99, where the second would give 00.
    EXPECT_EQ(clock.sets, (std::vector<std::string>{"date 2026-12-31", "time 23:59:59.99"}));
}

// A step that would pass the end of the range stops at the end and does not wrap or carry. Hour 20
// +5 would be 25 and becomes 23; minute 5 under a step of 10 would become 0 in the same way. A
// year digit moves alone: tens up turns 2026 into 2036, and units up leaves 1999 as it is.
TEST_F(SystemTimeTest, ButtonsStepTheirFieldsToTheEndsOfTheRange) {
    const PcDate day{2026, 5, 1};
    // clang-format off
    const ButtonCase cases[] = {
        {"hour 18 +5", day, {18, 0, 0}, {IDC_SYSTIME_HOUR_UP_5}, "23:00:00 01.05.2026"},
        {"hour 20 +5", day, {20, 0, 0}, {IDC_SYSTIME_HOUR_UP_5}, "23:00:00 01.05.2026"},
        {"hour 23 +1", day, {23, 0, 0}, {IDC_SYSTIME_HOUR_UP_1}, "23:00:00 01.05.2026"},
        {"hour 22 +1", day, {22, 0, 0}, {IDC_SYSTIME_HOUR_UP_1}, "23:00:00 01.05.2026"},
        {"hour 7 -5", day, {7, 0, 0}, {IDC_SYSTIME_HOUR_DOWN_5}, "02:00:00 01.05.2026"},
        {"hour 3 -5", day, {3, 0, 0}, {IDC_SYSTIME_HOUR_DOWN_5}, "00:00:00 01.05.2026"},
        {"hour 0 -1", day, {0, 0, 0}, {IDC_SYSTIME_HOUR_DOWN_1}, "00:00:00 01.05.2026"},
        {"minute 49 +10", day, {0, 49, 0}, {IDC_SYSTIME_MINUTE_UP_10}, "00:59:00 01.05.2026"},
        {"minute 55 +10", day, {0, 55, 0}, {IDC_SYSTIME_MINUTE_UP_10}, "00:59:00 01.05.2026"},
        {"minute 59 +1", day, {0, 59, 0}, {IDC_SYSTIME_MINUTE_UP_1}, "00:59:00 01.05.2026"},
        {"minute 11 -10", day, {0, 11, 0}, {IDC_SYSTIME_MINUTE_DOWN_10}, "00:01:00 01.05.2026"},
        {"minute 10 -10", day, {0, 10, 0}, {IDC_SYSTIME_MINUTE_DOWN_10}, "00:00:00 01.05.2026"},
        {"minute 0 -1", day, {0, 0, 0}, {IDC_SYSTIME_MINUTE_DOWN_1}, "00:00:00 01.05.2026"},
        {"second 52 +10", day, {0, 0, 52}, {IDC_SYSTIME_SECOND_UP_10}, "00:00:59 01.05.2026"},
        {"second 58 +1 +1", day, {0, 0, 58}, {IDC_SYSTIME_SECOND_UP_1, IDC_SYSTIME_SECOND_UP_1},
         "00:00:59 01.05.2026"},
        {"second 5 -10", day, {0, 0, 5}, {IDC_SYSTIME_SECOND_DOWN_10}, "00:00:00 01.05.2026"},
        {"second 1 -1 -1", day, {0, 0, 1}, {IDC_SYSTIME_SECOND_DOWN_1, IDC_SYSTIME_SECOND_DOWN_1},
         "00:00:00 01.05.2026"},
        {"day 11 -10", {2026, 5, 11}, {}, {IDC_SYSTIME_DAY_DOWN_10}, "00:00:00 01.05.2026"},
        {"day 5 -10", {2026, 5, 5}, {}, {IDC_SYSTIME_DAY_DOWN_10}, "00:00:00 01.05.2026"},
        {"day 2 -1", {2026, 5, 2}, {}, {IDC_SYSTIME_DAY_DOWN_1}, "00:00:00 01.05.2026"},
        {"day 1 -1", {2026, 5, 1}, {}, {IDC_SYSTIME_DAY_DOWN_1}, "00:00:00 01.05.2026"},
        {"month 9 +3", {2026, 9, 1}, {}, {IDC_SYSTIME_MONTH_UP_3}, "00:00:00 01.12.2026"},
        {"month 11 +3", {2026, 11, 1}, {}, {IDC_SYSTIME_MONTH_UP_3}, "00:00:00 01.12.2026"},
        {"month 12 +1", {2026, 12, 1}, {}, {IDC_SYSTIME_MONTH_UP_1}, "00:00:00 01.12.2026"},
        {"month 4 -3", {2026, 4, 1}, {}, {IDC_SYSTIME_MONTH_DOWN_3}, "00:00:00 01.01.2026"},
        {"month 5 -3", {2026, 5, 1}, {}, {IDC_SYSTIME_MONTH_DOWN_3}, "00:00:00 01.02.2026"},
        {"month 1 -1", {2026, 1, 1}, {}, {IDC_SYSTIME_MONTH_DOWN_1}, "00:00:00 01.01.2026"},
        // the year digits, each alone, without carry
        {"units 9 up", {1999, 1, 1}, {}, {IDC_SYSTIME_YEAR_UNITS_UP}, "00:00:00 01.01.1999"},
        {"units 0 down", {2000, 1, 1}, {}, {IDC_SYSTIME_YEAR_UNITS_DOWN}, "00:00:00 01.01.2000"},
        {"tens up", {2026, 1, 1}, {}, {IDC_SYSTIME_YEAR_TENS_UP}, "00:00:00 01.01.2036"},
        {"tens 0 down", {2006, 1, 1}, {}, {IDC_SYSTIME_YEAR_TENS_DOWN}, "00:00:00 01.01.2006"},
        {"hundreds up", {2026, 1, 1}, {}, {IDC_SYSTIME_YEAR_HUNDREDS_UP}, "00:00:00 01.01.2126"},
        {"hundreds 9 up", {1999, 1, 1}, {}, {IDC_SYSTIME_YEAR_HUNDREDS_UP}, "00:00:00 01.01.1999"},
        {"thousands down", {2026, 1, 1}, {}, {IDC_SYSTIME_YEAR_THOUSANDS_DOWN}, "00:00:00 01.01.1026"},
        {"thousands 9 up", {9026, 1, 1}, {}, {IDC_SYSTIME_YEAR_THOUSANDS_UP}, "00:00:00 01.01.9026"},
        {"hundreds 0 down", {2026, 1, 1}, {}, {IDC_SYSTIME_YEAR_HUNDREDS_DOWN}, "00:00:00 01.01.2026"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Adds the row's name to a failure message, since all rows share the same check.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AfterClicks(c.date, c.time, c.buttons), c.shown);
    }
    EXPECT_TRUE(clock.sets.empty());
}

// The step comes first and the clamp to the length of the month after it: 31 April, day -1, gives
// 30, where clamping first would give 29. Changes of month and year clamp as well, so 31 December,
// month -3, becomes 30 September. The clamp only lowers the day: 30 April, month +1, stays on the
// 30th in May.
TEST_F(SystemTimeTest, TheDayIsClampedToTheMonthAndTheLastTwoYearDigits) {
    // clang-format off
    const ButtonCase cases[] = {
        {"day 20 +10 in May", {2026, 5, 20}, {}, {IDC_SYSTIME_DAY_UP_10}, "00:00:00 30.05.2026"},
        {"day 25 +10 in January", {2026, 1, 25}, {}, {IDC_SYSTIME_DAY_UP_10}, "00:00:00 31.01.2026"},
        {"day 25 +10 in April", {2026, 4, 25}, {}, {IDC_SYSTIME_DAY_UP_10}, "00:00:00 30.04.2026"},
        {"day 25 +10 in February 1996", {1996, 2, 25}, {}, {IDC_SYSTIME_DAY_UP_10}, "00:00:00 29.02.1996"},
        {"day 25 +10 in February 1997", {1997, 2, 25}, {}, {IDC_SYSTIME_DAY_UP_10}, "00:00:00 28.02.1997"},
        {"day 30 +1 in June", {2026, 6, 30}, {}, {IDC_SYSTIME_DAY_UP_1}, "00:00:00 30.06.2026"},
        {"day 28 +1 in February 1997", {1997, 2, 28}, {}, {IDC_SYSTIME_DAY_UP_1}, "00:00:00 28.02.1997"},
        {"day 28 +1 in February 2000", {2000, 2, 28}, {}, {IDC_SYSTIME_DAY_UP_1}, "00:00:00 29.02.2000"},
        {"day 28 +1 in February 1900", {1900, 2, 28}, {}, {IDC_SYSTIME_DAY_UP_1}, "00:00:00 29.02.1900"},
        {"31 January 1996, month +1", {1996, 1, 31}, {}, {IDC_SYSTIME_MONTH_UP_1}, "00:00:00 29.02.1996"},
        {"31 January 1997, month +1", {1997, 1, 31}, {}, {IDC_SYSTIME_MONTH_UP_1}, "00:00:00 28.02.1997"},
        {"31 May, month +1", {2026, 5, 31}, {}, {IDC_SYSTIME_MONTH_UP_1}, "00:00:00 30.06.2026"},
        {"30 April, month +1", {2026, 4, 30}, {}, {IDC_SYSTIME_MONTH_UP_1}, "00:00:00 30.05.2026"},
        {"31 December, month -3", {2026, 12, 31}, {}, {IDC_SYSTIME_MONTH_DOWN_3}, "00:00:00 30.09.2026"},
        {"31 May, month -3", {2026, 5, 31}, {}, {IDC_SYSTIME_MONTH_DOWN_3}, "00:00:00 28.02.2026"},
        {"31 March, month -1", {2024, 3, 31}, {}, {IDC_SYSTIME_MONTH_DOWN_1}, "00:00:00 29.02.2024"},
        {"31 August, month +3", {2026, 8, 31}, {}, {IDC_SYSTIME_MONTH_UP_3}, "00:00:00 30.11.2026"},
        {"29 February 1996, units up", {1996, 2, 29}, {}, {IDC_SYSTIME_YEAR_UNITS_UP}, "00:00:00 28.02.1997"},
        {"29 February 1996, thousands up", {1996, 2, 29}, {}, {IDC_SYSTIME_YEAR_THOUSANDS_UP}, "00:00:00 29.02.2996"},
        {"29 February 2000, tens up", {2000, 2, 29}, {}, {IDC_SYSTIME_YEAR_TENS_UP}, "00:00:00 28.02.2010"},
        {"29 February 2004, units down", {2004, 2, 29}, {}, {IDC_SYSTIME_YEAR_UNITS_DOWN}, "00:00:00 28.02.2003"},
        {"29 February 2004, tens down", {2004, 2, 29}, {}, {IDC_SYSTIME_YEAR_TENS_DOWN}, "00:00:00 29.02.2004"},
        // only the digits shown decide, and the clamp runs also when the digit did not move
        {"29 February 1999 (as read), units up stays 9", {1999, 2, 29}, {}, {IDC_SYSTIME_YEAR_UNITS_UP}, "00:00:00 28.02.1999"},
        {"29 February 1999 (as read), hundreds up", {1999, 2, 29}, {}, {IDC_SYSTIME_YEAR_HUNDREDS_UP}, "00:00:00 29.02.1999"},
        {"31 April (as read), day +1", {2026, 4, 31}, {}, {IDC_SYSTIME_DAY_UP_1}, "00:00:00 30.04.2026"},
        {"31 April (as read), day -1", {2026, 4, 31}, {}, {IDC_SYSTIME_DAY_DOWN_1}, "00:00:00 30.04.2026"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AfterClicks(c.date, c.time, c.buttons), c.shown);
    }
}

// The second row starts from 09:05:07 on 29 February 1996: hour 9+5=14, minute 5-1=4, second
// 7+10=17, month 2+3=5, day 29-10=19, and the thousands digit goes from 1 to 2. The month is
// clicked before the day, and May is long enough for both values.
TEST_F(SystemTimeTest, OkSetsTheDateThenTheTimeWithTheHundredthsOfTheOpening) {
    struct Case {
        const char* what;
        std::vector<int> buttons;
        std::vector<std::string> sets;
    } cases[] = {
        {"no change: back to the moment of opening", {}, {"date 1996-02-29", "time 09:05:07.42"}},
        {"what the fields show",
         {IDC_SYSTIME_HOUR_UP_5, IDC_SYSTIME_MINUTE_DOWN_1, IDC_SYSTIME_SECOND_UP_10,
          IDC_SYSTIME_MONTH_UP_3, IDC_SYSTIME_DAY_DOWN_10, IDC_SYSTIME_YEAR_THOUSANDS_UP},
         {"date 2996-05-19", "time 14:04:17.42"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one clock, so the entries of the previous row have to go first.
        clock.sets.clear();
        const int result = Run([&](ModalAccess& dialog) {
            for (int id : c.buttons) dialog.Click(id);
            // Changed while the dialog is open: if OK read the clock again, the recorded time
            // would end in .99 and not in .42.
            clock.time.hundredths = 99;  // the clock runs on; the opening's hundredths count
            dialog.Ok();
        });
        // Put back so that the next row opens on 42 hundredths again.
        clock.time.hundredths = 42;
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(clock.sets, c.sets);
    }
}

TEST_F(SystemTimeTest, ARefusedClockIsNotReported) {
    clock.accept = false;
    // Counted before the dialog opens, so that the difference afterwards covers this test alone.
    const int runs = ModalRunCount();
    const int result = Run([](ModalAccess& dialog) { dialog.Ok(); });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(clock.sets.size(), 2u);  // both asked, neither result looked at
    // The one additional run is the dialog itself; a message box about the refusal would make it
    // two.
    EXPECT_EQ(ModalRunCount(), runs + 1);
    EXPECT_EQ(UnexpectedModalRuns(), 0);
}

TEST_F(SystemTimeTest, EveryWayOutButOkLeavesTheClockAlone) {
    for (const auto& [what, leave] : kWaysOutButOk) {
        SCOPED_TRACE(what);
        // Starts as true so that the check below fails if the handler does not get as far as
        // reading the state.
        bool open = true;
        const int result = Run([&](ModalAccess& dialog) {
            // A changed field gives the way out something to discard; without it, a wrongly kept
            // change could not be told from none.
            dialog.Click(IDC_SYSTIME_HOUR_UP_5);
            leave(dialog);
            open = dialog.IsOpen();
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(result, IDCANCEL);
        // The list is not cleared between the ways out, so an entry made by one would fail this
        // check for the later ones too.
        EXPECT_TRUE(clock.sets.empty());
    }
}

TEST_F(SystemTimeTest, WorksByKeysAlone) {
    std::vector<int> order;
    std::string afterSpace, afterEnter;
    Run([&](ModalAccess& dialog) {
        order.push_back(dialog.FocusedId());
        // The focus at opening and 30 tabs give 31 entries: OK, Cancel, the 28 buttons and OK
        // again, which proves that the tab order closes into a ring. The count must grow with each
        // new button.
        for (int i = 0; i < 30; ++i) {
            dialog.PressTab();
            order.push_back(dialog.FocusedId());
        }
        // the third tab stop, hour +5: Space and Enter press the focused button
        dialog.PressTab();
        // The loop ended on OK, so these two tabs pass Cancel and reach the first button.
        dialog.PressTab();
        KeyOnFocus(dialog, Qt::Key_Space);
        afterSpace = Shown(dialog);
        // Enter must act on the focused button and not on OK. The fields read next show hour
        // 14+5=19 with the dialog still open.
        dialog.PressEnter();
        afterEnter = Shown(dialog);
        dialog.PressTab(true);
        // Two steps back, over Cancel to OK.
        dialog.PressTab(true);
        dialog.PressEnter();  // on OK
    });
    std::vector<int> expected = {IDOK, IDCANCEL};
    // Expects the button ids to be consecutive and to rise in tab order, so renumbering them
    // affects this test.
    for (int id = IDC_SYSTIME_FIRST_BUTTON; id <= IDC_SYSTIME_LAST_BUTTON; ++id)
        expected.push_back(id);
    expected.push_back(IDOK);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(afterSpace, "14:05:07 29.02.1996");
    EXPECT_EQ(afterEnter, "19:05:07 29.02.1996");
    EXPECT_EQ(clock.sets, (std::vector<std::string>{"date 1996-02-29", "time 19:05:07.42"}));
}

TEST_F(SystemTimeTest, Screenshot) {
    // A fixed date and time keep the picture the same from run to run.
    clock.date = {2026, 5, 1};
    clock.time = {9, 5, 7, 0};
    Run([](ModalAccess& dialog) {
        // An empty result means that no picture was saved and fails the test.
        EXPECT_FALSE(kulmo_test::SaveScreenshot(dialog.Window(), "system_time_dialog").isEmpty());
        dialog.Cancel();
    });
    EXPECT_TRUE(clock.sets.empty());
}

}  // namespace
