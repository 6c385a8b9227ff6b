// The modal test hook fails loudly: an action that the window in front cannot perform reports
// the action and the window, and handlers that no window took are counted for the check after
// each test.
#include "tests/support/modal_test_hook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/dialogs/common_dialog.h"
#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/styles.h"

namespace {

// The styles shared by all the probe's controls. Control 102 and button 104 add WS_DISABLED, which
// gives the cases below something to refuse.
constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;

// clang-format off
const DialogControlTemplate kControls[] = {
    {"BUTTON", "OK", IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 120, 6, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP, 120, 24, 50, 14},
    {"EDIT", "", 101, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 4, 6, 80, 12},
    {"EDIT", "", 102, kChild | WS_BORDER | WS_TABSTOP | WS_DISABLED, 4, 22, 80, 12},
    {"BUTTON", "Zero", 103, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 4, 38, 60, 12},
    {"BUTTON", "More", 104, kChild | BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 120, 42, 50, 14},
    {"LISTBOX", "", 110, kChild | LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 4, 52, 80, 30},
};
// clang-format on
const DialogTemplate kDialog = {
    910,       WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 180, 90, "Probe", "MS Sans Serif", 8,
    kControls, int(std::size(kControls))};

// The list gets two items, so 0 and 1 are its valid indexes and Select(110, 2) is the first one
// past the end.
BOOL ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) {
        for (const char* item : {"AO-10", "AO-13"}) {
            SendDlgItemMessage(hwnd, 110, LB_ADDSTRING, 0, LPARAM(item));
        }
        return TRUE;
    }
    // Other messages and other notifications, such as a change in a field or a list, go back as
    // not handled.
    if (msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    // The button's id becomes the dialog's result, so OK makes DialogBoxIndirectParam return IDOK.
    // A click on another button, such as check box 103, is handled but leaves the dialog open.
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(hwnd, LOWORD(wParam));
    return TRUE;
}

// At namespace scope because a reporter is a plain function pointer and cannot capture a fixture's
// member.
std::vector<std::string> failures;
void Record(const std::string& message) { failures.push_back(message); }

class ModalHookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        failures.clear();
        // Record returns, unlike the default reporter, so a handler goes on after a mistake and
        // the test can examine the whole list.
        previous_ = SetModalFailureReporter(&Record);
    }
    // Puts back the reporter that was there before, so mistakes in later tests reach it and do not
    // end up in this list.
    void TearDown() override { SetModalFailureReporter(previous_); }

  private:
    ModalFailureReporter previous_ = nullptr;
};

// One mistake and the complete message it must produce; name only labels the case in a failed
// check.
struct FailureCase {
    const char* name;
    std::function<void(ModalAccess&)> act;
    std::string message;
};

TEST_F(ModalHookTest, ADialogNamesTheActionItCannotPerform) {
    const FailureCase cases[] = {
        {"a message box's text", [](ModalAccess& d) { d.Text(); },
         "Text() on dialog \"Probe\": not possible in a dialog"},
        {"a file dialog's choice", [](ModalAccess& d) { d.ChooseFile("a.sdb"); },
         "ChooseFile(\"a.sdb\") on dialog \"Probe\": not possible in a dialog"},
        {"a control it lacks", [](ModalAccess& d) { d.Click(999); },
         "Click(999) on dialog \"Probe\": it has no control 999"},
        {"a click on a field", [](ModalAccess& d) { d.Click(101); },
         "Click(101) on dialog \"Probe\": control 101 is an edit field, not a button"},
        {"typing into a button", [](ModalAccess& d) { d.SetItemText(IDOK, "5"); },
         "SetItemText(1, \"5\") on dialog \"Probe\": control 1 is a push button, not an edit "
         "field or a combo box with a field"},
        {"typing into a disabled field", [](ModalAccess& d) { d.SetItemText(102, "5"); },
         "SetItemText(102, \"5\") on dialog \"Probe\": control 102 is disabled"},
        {"the mark of a push button", [](ModalAccess& d) { d.IsChecked(IDCANCEL); },
         "IsChecked(2) on dialog \"Probe\": control 2 is a push button, not a check box or radio "
         "button"},
        {"the items of a check box", [](ModalAccess& d) { d.ItemCount(103); },
         "ItemCount(103) on dialog \"Probe\": control 103 is a check box, not a list box or combo "
         "box"},
        {"a list item in a field", [](ModalAccess& d) { d.SelectText(101, "AO-10"); },
         "SelectText(101, \"AO-10\") on dialog \"Probe\": control 101 is an edit field, not a "
         "list box or combo box"},
        {"an item past the end", [](ModalAccess& d) { d.Select(110, 2); },
         "Select(110, 2) on dialog \"Probe\": control 110 has 2 items"},
        {"an action once it has closed",
         [](ModalAccess& d) {
             // Cancel ends the run while the handler is still going, so Ok finds the window
             // closed. Cancel itself is allowed and must add no message.
             d.Cancel();
             d.Ok();
         },
         "Ok() on dialog \"Probe\": the window has closed already"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is emptied for each case, since SetUp runs once for the whole table.
        failures.clear();
        // Has to come before the dialog opens, because the next call blocks until the run is over.
        // Most of these handlers never close the dialog; the hook then ends it as Cancel and the
        // loop moves on.
        ExpectModal(c.act);
        DialogBoxIndirectParam(nullptr, &kDialog, nullptr, ProbeProc, 0);
        // Comparing whole vectors also fails if a mistake is reported twice or brings a second
        // message with it.
        EXPECT_EQ(failures, std::vector<std::string>{c.message});
    }
}

TEST_F(ModalHookTest, WhatADialogCanDoReportsNothing) {
    std::string typed;
    // Capturing by reference works because the handler runs, and returns, before
    // DialogBoxIndirectParam does.
    ExpectModal([&](ModalAccess& d) {
        d.SetItemText(101, "12.5");
        d.Click(103);
        // Picks the second item, AO-13, so the later SelectText of AO-10 has to change the
        // selection.
        d.Select(110, 1);
        EXPECT_TRUE(d.IsChecked(103));
        EXPECT_FALSE(d.IsEnabled(102));
        EXPECT_EQ(d.ItemTextAt(110, 1), "AO-13");
        EXPECT_TRUE(d.SelectText(110, "AO-10"));
        EXPECT_FALSE(d.SelectText(110, "AO-7"));  // no such item: an answer, not a mistake
        d.Click(104);  // the mouse can click a disabled button; nothing follows
        // Where the focus goes is not checked, only that the key is accepted without a report.
        d.PressTab();
        d.Ok();
        typed = d.ItemText(101);  // a closed dialog's controls can still be read
    });
    // The result shows that Ok went through the dialog procedure's EndDialog; a run ended as
    // Cancel would not give IDOK.
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &kDialog, nullptr, ProbeProc, 0), IDOK);
    EXPECT_EQ(typed, "12.5");
    // Also covers the refused selection and the click on disabled button 104: neither may count as
    // a mistake.
    EXPECT_EQ(failures, std::vector<std::string>{});
}

TEST_F(ModalHookTest, AMessageBoxNamesTheActionItCannotPerform) {
    // As FailureCase, with the box's flags added, since they decide which buttons, and so which
    // answers, exist.
    struct BoxCase {
        const char* name;
        UINT flags;
        std::function<void(ModalAccess&)> act;
        std::string message;
    };
    // An MB_YESNO box answers IDYES (6) or IDNO (7), so both IDOK (1) and IDCANCEL (2) are
    // refused, and the message lists 6 and 7.
    const BoxCase cases[] = {
        {"a dialog's button", MB_OK, [](ModalAccess& b) { b.Click(IDOK); },
         "Click(1) on message box \"Note\": not possible in a message box"},
        {"a control's text", MB_OK, [](ModalAccess& b) { b.ItemText(5); },
         "ItemText(5) on message box \"Note\": not possible in a message box"},
        {"an answer it lacks", MB_YESNO, [](ModalAccess& b) { b.Answer(IDOK); },
         "Answer(1) on message box \"Note\": it has no button that answers 1 (its answers: 6, 7)"},
        {"Cancel without a Cancel button", MB_YESNO, [](ModalAccess& b) { b.Cancel(); },
         "Cancel() on message box \"Note\": it has no button that answers 2 (its answers: 6, 7)"},
        {"an answer once it has closed", MB_OKCANCEL,
         [](ModalAccess& b) {
             b.Ok();
             // An MB_OKCANCEL box does have a button for IDCANCEL, so the report can come only
             // from the box being closed.
             b.Answer(IDCANCEL);
         },
         "Answer(2) on message box \"Note\": the window has closed already"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        ExpectModal(c.act);
        // The answer is not checked. Cases that leave the box open rely on the hook to end it,
        // even where the box has no Cancel button.
        MessageBox(nullptr, "Text", "Note", c.flags);
        EXPECT_EQ(failures, std::vector<std::string>{c.message});
    }
}

TEST_F(ModalHookTest, AFileDialogNamesTheActionItCannotPerform) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Kept in a named string because the structure holds just a pointer into it, which must stay
    // valid until the dialog returns.
    std::string dir = folder.path().toStdString();
    char file[260] = "";
    OPENFILENAME ofn;
    // The filter is a list of description and pattern pairs that ends with an empty string; the
    // literal's own terminating zero supplies that end.
    ofn.lpstrFilter = "All Files\0*.*\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = dir.c_str();
    // The two refused actions leave the dialog open, so Cancel can still close it properly and
    // must add no third message.
    ExpectModal([](ModalAccess& d) {
        d.Click(IDOK);
        d.PressEnter();
        d.Cancel();
    });
    // A cancelled file dialog answers FALSE.
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(failures,
              (std::vector<std::string>{
                  "Click(1) on file dialog \"Open\": not possible in a file dialog",
                  "PressEnter() on file dialog \"Open\": not possible in a file dialog"}));
}

TEST_F(ModalHookTest, WithoutAReporterAMistakeEndsTheProgram) {
    // This style starts the test program anew for the child process instead of continuing from a
    // fork, which matters once Qt may have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            SetModalFailureReporter(nullptr);
            ReportModalFailure("Click(1) on message box \"Note\": not possible in a message box");
        },
        "Click\\(1\\) on message box");
}

// Uses no fixture, as it checks counts and not messages, so the reporter already installed stays
// in force.
TEST(ModalHandlerCount, HandlersThatNoWindowTookAreCountedOnce) {
    // Starts the count at zero, whatever ran before.
    TakeUnusedModalHandlers();
    ExpectModal([](ModalAccess& box) { box.Ok(); });
    // This box takes the first handler, which therefore does not count as unused.
    MessageBox(nullptr, "Taken", "Note", MB_OK);
    ExpectModal([](ModalAccess& box) { box.Ok(); });
    ExpectModal([](ModalAccess& box) { box.Ok(); });
    ClearModalHandlers();  // as a fixture's tear-down does: still never used
    ExpectModal([](ModalAccess& box) { box.Ok(); });
    // Two handlers dropped by ClearModalHandlers and one still queued make 3.
    EXPECT_EQ(TakeUnusedModalHandlers(), 3);
    EXPECT_EQ(PendingModalHandlers(), 0);
    EXPECT_EQ(TakeUnusedModalHandlers(), 0);
}

}  // namespace
