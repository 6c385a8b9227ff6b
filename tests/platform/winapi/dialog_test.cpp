// Dialogs built from templates: close paths, keyboard, controls, dialog units, the modal hook.
#include "platform/winapi/dialogs/dialog.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/timer.h"
#include "tests/support/modal_test_hook.h"

namespace {

// Runs dialogs from in-memory templates through their real modal loop, with a handler playing the
// user. Run queues the handler and opens the dialog; RecordingProc logs the WM_COMMAND messages
// into the fixture's Recorder, which it reaches through the global current, and ends the dialog on
// OK or Cancel. Tests then compare the returned result, the state of the controls and the logged
// notifications. Windows take handlers in the order they open, so a box raised by a command needs
// its handler queued after the dialog's.
constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The order of the rows is the tab order, and WS_GROUP starts a group: 103 and 104 form one, 105
// and 106 the next, and the flag on 102 closes it. The last four numbers are x, y, width and
// height in dialog units. Changing rows here shifts what the tab, arrow and group tests expect.
const DialogControlTemplate kControls[] = {
    {"BUTTON", "OK", 1, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 6, 50, 14},
    {"BUTTON", "Cancel", 2, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 24, 50, 14},
    {"STATIC", "Name", kNoControlId, kChild | SS_LEFT | WS_GROUP, 4, 8, 40, 8},
    {"EDIT", "", 101, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 48, 6, 80, 12},
    {"BUTTON", "Absolute", 103, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 4, 24, 60, 12},
    {"BUTTON", "Relative", 104, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP, 4, 38, 60, 12},
    {"BUTTON", "Fast", 105, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 70, 24, 50, 12},
    {"BUTTON", "Slow", 106, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP, 70, 38, 50, 12},
    {"BUTTON", "With zero", 102, kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 4, 52, 60, 12},
    {"LISTBOX", "", 110, kChild | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 4, 66, 60, 40},
    {"LISTBOX", "", 111, kChild | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 70,
     66, 60, 40},
    {"COMBOBOX", "", 120, kChild | CBS_DROPDOWNLIST | WS_TABSTOP, 140, 44, 50, 60},
    {"BUTTON", "More", 130, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 90, 50, 14},
    {"EDIT", "", 131, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, 140, 110, 16, 12},
};

const DialogTemplate kDialog = {900,
                                kDialogStyle,
                                10,
                                10,
                                200,
                                130,
                                "Test Dialog",
                                "MS Sans Serif",
                                8,
                                kControls,
                                int(std::size(kControls))};

// What the dialog procedure saw and how it answers.
struct Recorder {
    std::vector<std::pair<int, int>> commands;  // (id, notification)
    // Called after the command is logged and before the dialog is ended, so a test can open a
    // message box from it.
    std::function<void(HWND, int, int)> onCommand;
    std::function<void(HWND)> onInit;
    // When false, OK and Cancel are only logged and the test has to end the dialog itself.
    bool endOnOkCancel = true;
};

// The dialog procedure is a plain function and cannot capture the fixture. The pointer is set only
// between SetUp and TearDown, and RecordingProc uses it unchecked, so no dialog with that
// procedure may run outside a test.
Recorder* current = nullptr;

BOOL RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) {
        if (current->onInit) current->onInit(hwnd);
        // TRUE leaves the first focus to the dialog, which gives it to the first tab stop; the tab
        // and Enter tests start from there.
        return TRUE;
    }
    if (msg != WM_COMMAND) return FALSE;
    int id = LOWORD(wParam);
    int code = HIWORD(wParam);
    current->commands.emplace_back(id, code);
    if (current->onCommand) current->onCommand(hwnd, id, code);
    // The id doubles as the dialog's result, which is why Run returns IDOK or IDCANCEL. The check
    // on the code keeps other notifications from controls with these ids from closing the dialog.
    if (current->endOnOkCancel && (id == IDOK || id == IDCANCEL) && code == BN_CLICKED) {
        EndDialog(hwnd, id);
    }
    return TRUE;
}

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearModalHandlers();
        current = &recorder;
    }
    void TearDown() override {
        EXPECT_EQ(PendingModalHandlers(), 0);
        ClearModalHandlers();
        current = nullptr;
    }
    int Run(ModalHandler handler, const DialogTemplate& dialog = kDialog) {
        // Queued first because the next call does not return until the dialog has ended.
        ExpectModal(std::move(handler));
        return DialogBoxIndirectParam(nullptr, &dialog, nullptr, RecordingProc, 0);
    }
    // Tells only whether the pair occurred; tests that care about order or number read commands
    // directly.
    bool Saw(int id, int code) const {
        for (auto& c : recorder.commands) {
            if (c.first == id && c.second == code) return true;
        }
        return false;
    }
    Recorder recorder;
};

struct CloseCase {
    const char* name;
    std::function<void(ModalAccess&)> act;
    int result;
};

TEST_F(DialogTest, EveryWayOutEndsWithItsAnswer) {
    const CloseCase cases[] = {
        {"OK button", [](ModalAccess& d) { d.Click(IDOK); }, IDOK},
        {"Cancel button", [](ModalAccess& d) { d.Click(IDCANCEL); }, IDCANCEL},
        {"Enter", [](ModalAccess& d) { d.PressEnter(); }, IDOK},
        {"Esc", [](ModalAccess& d) { d.PressEscape(); }, IDCANCEL},
        {"system menu Close", [](ModalAccess& d) { d.SystemClose(); }, IDCANCEL},
        {"Alt+F4", [](ModalAccess& d) { d.PressAltF4(); }, IDCANCEL},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One recorder serves all the cases, so the log is emptied for the count below to hold for
        // this case alone.
        recorder.commands.clear();
        bool wasOpen = false;
        int result = Run([&](ModalAccess& d) {
            wasOpen = d.IsOpen() && d.Widget()->isVisible();
            c.act(d);
            // Checked inside the handler: the way out must have ended the dialog by the time the
            // action returns.
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_TRUE(wasOpen);
        EXPECT_EQ(result, c.result);
        // Exactly one command is allowed, so a way out that reported its answer twice would fail
        // here.
        ASSERT_EQ(recorder.commands.size(), 1u);
        EXPECT_EQ(recorder.commands[0].first, c.result);
    }
}

TEST_F(DialogTest, ClosingTheWindowWithoutACancelHandlerKeepsItOpen) {
    // The dialog procedure decides: a close it does not end leaves the dialog running.
    recorder.endOnOkCancel = false;
    int result = Run([&](ModalAccess& d) {
        d.SystemClose();
        EXPECT_TRUE(d.IsOpen());
        // 77 is neither IDOK nor IDCANCEL, so getting it back shows that the value given to
        // EndDialog reaches the caller.
        EndDialog(d.Window(), 77);
    });
    EXPECT_EQ(result, 77);
    EXPECT_TRUE(Saw(IDCANCEL, BN_CLICKED));
}

TEST_F(DialogTest, EnterPressesTheDefaultOrTheFocusedPushButton) {
    const DialogControlTemplate controls[] = {
        {"EDIT", "", 101, kChild | WS_BORDER | WS_TABSTOP, 4, 4, 60, 12},
        {"BUTTON", "Go", 105, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 4, 40, 14},
        {"BUTTON", "Other", 106, kChild | BS_PUSHBUTTON | WS_TABSTOP, 70, 24, 40, 14},
    };
    const DialogTemplate dialog = {901,     kDialogStyle,    0, 0,        120, 50,
                                   "Enter", "MS Sans Serif", 8, controls, 3};
    Run(
        [&](ModalAccess& d) {
            // The edit field is the first tab stop; the two tabs below go from 101 by way of 105
            // to 106.
            EXPECT_EQ(d.FocusedId(), 101);
            d.PressEnter();  // from the edit field: the default button
            d.PressTab();
            d.PressTab();
            EXPECT_EQ(d.FocusedId(), 106);
            d.PressEnter();  // a focused push button takes Enter itself
            EXPECT_TRUE(d.IsOpen());
            d.Cancel();
        },
        dialog);
    // Only the first two entries matter here, since ending the dialog may add to the log.
    ASSERT_GE(recorder.commands.size(), 2u);
    EXPECT_EQ(recorder.commands[0], std::make_pair(105, int(BN_CLICKED)));
    EXPECT_EQ(recorder.commands[1], std::make_pair(106, int(BN_CLICKED)));

    // Without a default push button Enter sends IDOK.
    const DialogControlTemplate plain[] = {
        {"EDIT", "", 101, kChild | WS_BORDER | WS_TABSTOP, 4, 4, 60, 12},
        {"BUTTON", "Close", 1, kChild | BS_PUSHBUTTON | WS_TABSTOP, 70, 4, 40, 14},
    };
    // The Close button has id 1 but not the default style, and focus starts in the edit field, so
    // IDOK has to come from Enter itself.
    const DialogTemplate noDefault = {902,     kDialogStyle,    0, 0,     120, 30,
                                      "Plain", "MS Sans Serif", 8, plain, 2};
    recorder.commands.clear();
    EXPECT_EQ(Run([](ModalAccess& d) { d.PressEnter(); }, noDefault), IDOK);
}

TEST_F(DialogTest, EnterDoesNotPressADefaultButtonThatIsHiddenOrDisabled) {
    // An editor that swaps its button sets hides the default one; Enter from a field must not
    // press a button the user cannot see or use.
    const DialogControlTemplate controls[] = {
        {"BUTTON", "Close", 1, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 4, 40, 14},
        {"EDIT", "", 101, kChild | WS_BORDER | WS_TABSTOP, 4, 4, 60, 12},
    };
    const DialogTemplate dialog = {903,      kDialogStyle,    0, 0,        120, 30,
                                   "Hidden", "MS Sans Serif", 8, controls, 2};
    struct Case {
        const char* name;
        std::function<void(HWND)> put;
    };
    const Case cases[] = {
        {"hidden", [](HWND button) { ShowWindow(button, SW_HIDE); }},
        {"disabled", [](HWND button) { EnableWindow(button, FALSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.commands.clear();
        int result = Run(
            [&](ModalAccess& d) {
                // The button is the first tab stop and holds the focus at the start. It is hidden
                // or disabled first, then the focus is moved to the field so that Enter comes from
                // there.
                c.put(GetDlgItem(d.Window(), 1));
                SetFocus(GetDlgItem(d.Window(), 101));
                EXPECT_EQ(d.FocusedId(), 101);
                d.PressEnter();
                EXPECT_TRUE(d.IsOpen());
                d.Cancel();
            },
            dialog);
        // IDCANCEL shows that the later Cancel ended the dialog and not the Enter before it.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(Saw(1, BN_CLICKED));
    }
}

TEST_F(DialogTest, AutomaticRadioButtonsAreExclusiveWithinTheirGroupOnly) {
    Run([&](ModalAccess& d) {
        d.Click(103);
        d.Click(105);
        EXPECT_TRUE(d.IsChecked(103));
        EXPECT_TRUE(d.IsChecked(105));
        d.Click(104);
        EXPECT_FALSE(d.IsChecked(103));
        EXPECT_TRUE(d.IsChecked(104));
        EXPECT_TRUE(d.IsChecked(105));  // the other group keeps its mark
        d.Click(104);                   // clicking the marked one keeps it marked
        EXPECT_TRUE(d.IsChecked(104));
        // The program's own marks do not clear the others (that is CheckRadioButton's job).
        CheckDlgButton(d.Window(), 106, BST_CHECKED);
        EXPECT_TRUE(d.IsChecked(105));
        // The arguments are the first and last id of the range and the one to mark: 106 gets the
        // mark and 105 loses it.
        CheckRadioButton(d.Window(), 105, 106, 106);
        EXPECT_FALSE(d.IsChecked(105));
        EXPECT_EQ(IsDlgButtonChecked(d.Window(), 106), BST_CHECKED);
        d.Cancel();
    });
    EXPECT_TRUE(Saw(104, BN_CLICKED));
    // 106 was marked only by calls from the program, and those must not send a click notification.
    EXPECT_FALSE(Saw(106, BN_CLICKED));
}

TEST_F(DialogTest, ArrowKeysMoveWithinAGroupAndMarkTheRadioButton) {
    Run([&](ModalAccess& d) {
        d.Click(103);
        ASSERT_EQ(d.FocusedId(), 103);
        // True steps forward: 103 to 104, and from 104 back round to 103.
        d.PressArrow(true);
        EXPECT_EQ(d.FocusedId(), 104);
        EXPECT_TRUE(d.IsChecked(104));
        EXPECT_FALSE(d.IsChecked(103));
        d.PressArrow(true);  // wraps inside the group, never into the next one
        EXPECT_EQ(d.FocusedId(), 103);
        EXPECT_FALSE(d.IsChecked(105));
        d.Cancel();
    });
}

TEST_F(DialogTest, TabFollowsTheTemplateOrderOfTabStops) {
    std::vector<int> order;
    Run([&](ModalAccess& d) {
        // The starting focus is logged too, so twelve tabs give thirteen ids. The static text has
        // no tab stop and does not appear, while both buttons of a radio group do because each
        // carries WS_TABSTOP.
        order.push_back(d.FocusedId());
        for (int i = 0; i < 12; ++i) {
            d.PressTab();
            order.push_back(d.FocusedId());
        }
        d.Cancel();
    });
    const std::vector<int> expected = {1, 2, 101, 103, 104, 105, 106, 102, 110, 111, 120, 130, 131};
    EXPECT_EQ(order, expected);
}

TEST_F(DialogTest, ComboSelectsTheFirstItemBeginningWithTheTextIgnoringCase) {
    struct Case {
        int startAfter;
        const char* text;
        LRESULT index;
    };
    // The search starts after the given index and wraps; -1 starts at the top. With AO-10, ao-13,
    // Meteosat, AO-13 in the list, "ao" after 1 finds 3, and after 3 it wraps to 0. "AO-13 " with
    // its trailing space is longer than the items it resembles, so it finds nothing.
    const Case cases[] = {
        {-1, "ao-1", 0}, {-1, "AO-13", 1},    {-1, "met", 2},         {1, "ao", 3},
        {3, "ao", 0},    {-1, "xyz", CB_ERR}, {-1, "AO-13 ", CB_ERR},
    };
    Run([&](ModalAccess& d) {
        HWND hwnd = d.Window();
        for (const char* item : {"AO-10", "ao-13", "Meteosat", "AO-13"}) {
            SendDlgItemMessage(hwnd, 120, CB_ADDSTRING, 0, LPARAM(item));
        }
        EXPECT_EQ(SendDlgItemMessage(hwnd, 120, CB_GETCURSEL, 0, 0), CB_ERR);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // Each case starts from item 2, so a failed search can be seen to leave the selection
            // where it was.
            SendDlgItemMessage(hwnd, 120, CB_SETCURSEL, 2, 0);
            LRESULT index = SendDlgItemMessage(hwnd, 120, CB_SELECTSTRING, WPARAM(c.startAfter),
                                               LPARAM(c.text));
            EXPECT_EQ(index, c.index);
            EXPECT_EQ(SendDlgItemMessage(hwnd, 120, CB_GETCURSEL, 0, 0),
                      c.index == CB_ERR ? 2 : c.index);
        }
        char text[32] = {};
        // The returned length leaves out the terminator.
        EXPECT_EQ(SendDlgItemMessage(hwnd, 120, CB_GETLBTEXT, 1, LPARAM(text)), 5);
        EXPECT_STREQ(text, "ao-13");
        d.Select(120, 3);  // the user's pick notifies, the program's selections do not
        d.Cancel();
    });
    // Select is the single user pick in this test; the many CB_SETCURSEL and CB_SELECTSTRING calls
    // must add nothing to the count.
    EXPECT_EQ(std::count(recorder.commands.begin(), recorder.commands.end(),
                         std::make_pair(120, int(CBN_SELCHANGE))),
              1);
}

TEST_F(DialogTest, SortedListBoxesKeepTheirItemsInOrderUnsortedOnesInInsertionOrder) {
    Run([&](ModalAccess& d) {
        HWND hwnd = d.Window();
        std::vector<LRESULT> sortedAt;
        for (const char* item : {"UO-11", "ao-10", "Meteosat", "AO-13"}) {
            SendDlgItemMessage(hwnd, 110, LB_ADDSTRING, 0, LPARAM(item));
            sortedAt.push_back(SendDlgItemMessage(hwnd, 111, LB_ADDSTRING, 0, LPARAM(item)));
        }
        // UO-11 goes in at 0, ao-10 before it at 0, Meteosat between them at 1, and AO-13 after
        // ao-10 at 1.
        EXPECT_EQ(sortedAt, (std::vector<LRESULT>{0, 0, 1, 1}));
        std::vector<std::string> unsorted, sorted;
        for (int i = 0; i < d.ItemCount(110); ++i) unsorted.push_back(d.ItemTextAt(110, i));
        for (int i = 0; i < d.ItemCount(111); ++i) sorted.push_back(d.ItemTextAt(111, i));
        EXPECT_EQ(unsorted, (std::vector<std::string>{"UO-11", "ao-10", "Meteosat", "AO-13"}));
        EXPECT_EQ(sorted, (std::vector<std::string>{"ao-10", "AO-13", "Meteosat", "UO-11"}));
        EXPECT_EQ(SendDlgItemMessage(hwnd, 111, LB_GETCURSEL, 0, 0), LB_ERR);
        // Index 9 lies beyond the four items, so the call reports an error.
        EXPECT_EQ(SendDlgItemMessage(hwnd, 111, LB_SETCURSEL, 9, 0), LB_ERR);
        // The result is the number of items left. Removing ao-10 moves the rest up, which is why
        // the next search finds Meteosat at 1 and no longer at 2.
        EXPECT_EQ(SendDlgItemMessage(hwnd, 111, LB_DELETESTRING, 0, 0), 3);
        EXPECT_EQ(SendDlgItemMessage(hwnd, 111, LB_FINDSTRING, WPARAM(-1), LPARAM("met")), 1);
        d.Select(111, 2);
        EXPECT_EQ(SendDlgItemMessage(hwnd, 111, LB_GETCURSEL, 0, 0), 2);
        d.Cancel();
    });
    EXPECT_TRUE(Saw(111, LBN_SELCHANGE));
    EXPECT_FALSE(Saw(110, LBN_SELCHANGE));
}

TEST_F(DialogTest, SortedListBoxesPlaceEqualItemsAfterTheOnesThatCameFirst) {
    Run([&](ModalAccess& d) {
        HWND hwnd = d.Window();
        std::vector<LRESULT> at;
        // Letter case is ignored: "AO", "ao" and "Ao" are equal lines.
        for (const char* item :
             {"b", "AO", "ao", "MOLNIYA 3-50", "B", "c", "Ao", "MOLNIYA 1-91", ""})
            at.push_back(SendDlgItemMessage(hwnd, 111, LB_ADDSTRING, 0, LPARAM(item)));
        // "ao" lands behind AO at 1, B behind b at 3, and the late Ao behind both of its equals at
        // 2. MOLNIYA 1-91 then goes in front of 3-50 at 6, and the empty line sorts before
        // everything at 0.
        EXPECT_EQ(at, (std::vector<LRESULT>{0, 0, 1, 3, 3, 4, 2, 6, 0}));
        std::vector<std::string> sorted;
        for (int i = 0; i < d.ItemCount(111); ++i) sorted.push_back(d.ItemTextAt(111, i));
        EXPECT_EQ(sorted, (std::vector<std::string>{"", "AO", "ao", "Ao", "b", "B", "c",
                                                    "MOLNIYA 1-91", "MOLNIYA 3-50"}));
        d.Cancel();
    });
}

TEST_F(DialogTest, DeletingTheSelectedItemLeavesNoSelectionOthersKeepItsItemSelected) {
    struct Case {
        const char* what;
        int selected, deleted;
        LRESULT selectedAfter;  // LB_ERR: none
    };
    // Indices refer to the sorted order ALPHA, BETA, DELTA, GAMMA. With DELTA selected at 2,
    // deleting ALPHA at 0 leaves DELTA selected, now at 1; deleting below the selection changes no
    // index. A selected value of -1 means that nothing is picked.
    const Case cases[] = {
        {"the selected one", 1, 1, LB_ERR}, {"the selected last one", 3, 3, LB_ERR},
        {"one above it", 2, 0, 1},          {"one below it", 1, 2, 1},
        {"none selected", -1, 0, LB_ERR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder.commands.clear();
        std::string selectedText;
        Run([&](ModalAccess& d) {
            HWND hwnd = d.Window();
            for (const char* item : {"ALPHA", "BETA", "GAMMA", "DELTA"})
                SendDlgItemMessage(hwnd, 111, LB_ADDSTRING, 0, LPARAM(item));
            if (c.selected >= 0) d.Select(111, c.selected);
            // The pick above has just logged a selection change; without this the check after the
            // dialog would find it and blame the deletion.
            recorder.commands.clear();
            EXPECT_EQ(SendDlgItemMessage(hwnd, 111, LB_DELETESTRING, WPARAM(c.deleted), 0), 3);
            EXPECT_EQ(SendDlgItemMessage(hwnd, 111, LB_GETCURSEL, 0, 0), c.selectedAfter);
            EXPECT_EQ(d.SelectedIndex(111), int(c.selectedAfter));
            if (c.selectedAfter >= 0) selectedText = d.ItemTextAt(111, int(c.selectedAfter));
            d.Cancel();
        });
        const char* const sorted[] = {"ALPHA", "BETA", "DELTA", "GAMMA"};
        // The index from before the deletion names the item, so this proves that the same text is
        // still selected and not just a plausible position.
        if (c.selectedAfter >= 0) EXPECT_EQ(selectedText, sorted[c.selected]);
        EXPECT_FALSE(Saw(111, LBN_SELCHANGE));  // deleting is the program's, not a pick
    }
}

TEST_F(DialogTest, FieldsKeepTheirTextLimitWhileTyping) {
    Run([&](ModalAccess& d) {
        HWND hwnd = d.Window();
        SendDlgItemMessage(hwnd, 101, EM_LIMITTEXT, 5, 0);
        // This stands for typing, so the limit of 5 applies and only "abcde" is taken.
        d.SetItemText(101, "abcdefgh");
        EXPECT_EQ(d.ItemText(101), "abcde");
        // A narrow field without automatic scrolling takes only what it shows ...
        d.SetItemText(131, "1234567890123456");
        // How many characters fit depends on the font, so only the bounds are checked: some, but
        // fewer than the 16 offered.
        EXPECT_LT(d.ItemText(131).size(), 16u);
        EXPECT_FALSE(d.ItemText(131).empty());
        // ... while the program may put in more.
        SetDlgItemText(hwnd, 131, "1234567890123456");
        char text[40];
        EXPECT_EQ(GetDlgItemText(hwnd, 131, text, sizeof text), 16u);
        // A buffer of 5 has room for four characters and the terminator, and the result counts
        // only the characters.
        EXPECT_EQ(GetDlgItemText(hwnd, 131, text, 5), 4u);
        EXPECT_STREQ(text, "1234");
        d.Cancel();
    });
    EXPECT_TRUE(Saw(101, EN_CHANGE));
}

TEST_F(DialogTest, ControlsCanBeHiddenDisabledAndFoundByTheirWindows) {
    Run([&](ModalAccess& d) {
        HWND hwnd = d.Window();
        HWND edit = GetDlgItem(hwnd, 101);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(GetDlgCtrlID(edit), 101);
        ShowWindow(edit, SW_HIDE);
        EXPECT_FALSE(d.IsVisible(101));
        ShowWindow(edit, SW_SHOW);
        EXPECT_TRUE(d.IsVisible(101));
        EnableWindow(GetDlgItem(hwnd, 130), FALSE);
        EXPECT_FALSE(d.IsEnabled(130));
        d.Click(130);  // a disabled button does nothing
        // Text is carried in both directions here: set through the window and read from the field,
        // then typed into the field and read through the window. Either half alone would miss two
        // copies drifting apart.
        SendMessage(edit, WM_SETTEXT, 0, LPARAM("via window"));
        EXPECT_EQ(d.ItemText(101), "via window");
        d.SetItemText(101, "typed");
        char text[16];
        GetWindowText(edit, text, sizeof text);  // the window's own text follows the field
        EXPECT_STREQ(text, "typed");
        SetWindowText(edit, "set on the window");  // and the field follows the window's text
        EXPECT_EQ(d.ItemText(101), "set on the window");
        SetWindowText(GetDlgItem(hwnd, 130), "Less");
        EXPECT_EQ(d.ItemText(130), "Less");
        d.Cancel();
    });
    EXPECT_FALSE(Saw(130, BN_CLICKED));
}

TEST_F(DialogTest, DialogUnitsFollowTheMetricsOfTheMappedFont) {
    struct Case {
        const char* face;
        int points;
        const char* family;
        int pixelSize;
    };
    // The pixel sizes match the point sizes at 96 dots per inch: 8 points are 10.67 pixels,
    // rounded to 11, and 10 points are 13.33, rounded to 13.
    const Case cases[] = {{"MS Sans Serif", 8, "Liberation Sans", 11},
                          {"Courier", 10, "Liberation Mono", 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // Units are measured one pixel above the text's size.
        QFont expectedFont(QString::fromLatin1(c.family));
        expectedFont.setPixelSize(c.pixelSize + 1);
        QFontMetrics metrics(expectedFont);
        // The 52 letters divided by 26 give twice the average width; adding 1 and halving rounds
        // it. A total of 338 pixels gives 13, then 14 / 2 = 7 for an average of 6.5.
        int across = (metrics.horizontalAdvance(
                          QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                          26 +
                      1) /
                     2;
        int down = metrics.height();

        QFont font = DialogFont(c.face, c.points);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        SIZE units = DialogBaseUnits(font);
        EXPECT_EQ(units.cx, across);
        EXPECT_EQ(units.cy, down);

        const DialogControlTemplate field[] = {
            {"EDIT", "", 101, kChild | WS_BORDER | WS_TABSTOP, 48, 9, 50, 12}};
        const DialogTemplate dialog = {903,     kDialogStyle, 0,        0,     207, 108,
                                       "Units", c.face,       c.points, field, 1};
        Run(
            [&](ModalAccess& d) {
                // Adding half the divisor rounds to the nearest pixel: with 6 across, 207 units
                // are 1242 / 4 = 310.5 and become 311.
                EXPECT_EQ(d.Widget()->width(), (207 * across + 2) / 4);
                EXPECT_EQ(d.Widget()->height(), (108 * down + 4) / 8);
                QWidget* edit = WidgetOfWindow(GetDlgItem(d.Window(), 101));
                ASSERT_NE(edit, nullptr);
                // The edges are rounded and the size is their difference. With 13 down, the top at
                // 9 units is pixel 15 and the bottom at 21 is pixel 34, a height of 19, while
                // rounding the 12 units on their own would give 20.
                EXPECT_EQ(edit->geometry(), QRect((48 * across + 2) / 4, (9 * down + 4) / 8,
                                                  (98 * across + 2) / 4 - (48 * across + 2) / 4,
                                                  (21 * down + 4) / 8 - (9 * down + 4) / 8));
                // Four units across and eight down are exactly one base unit each, so the mapped
                // rectangle must return the two measures without rounding.
                RECT r{4, 8, 4, 8};
                MapDialogRect(d.Window(), &r);
                EXPECT_EQ(r.left, across);
                EXPECT_EQ(r.top, down);
                d.Cancel();
            },
            dialog);
    }
}

TEST_F(DialogTest, BorlandControlClassesMapOntoTheStandardKinds) {
    struct Case {
        const char* cls;
        uint32_t style;
        ControlKind kind;
    };
    // The style decides where one class covers several kinds, as STATIC does for icons and frames.
    // The rows "button" and "ComboBox" differ in letter case from the names in the templates above
    // and must be recognised all the same.
    const Case cases[] = {
        {"BorBtn", BS_DEFPUSHBUTTON, ControlKind::PushButton},
        {"BorCheck", BS_AUTOCHECKBOX, ControlKind::CheckBox},
        {"BorRadio", BS_AUTORADIOBUTTON, ControlKind::RadioButton},
        {"BorStatic", SS_LEFT, ControlKind::Text},
        {"BorShade", 0, ControlKind::Frame},
        {"button", BS_AUTORADIOBUTTON, ControlKind::RadioButton},
        {"STATIC", SS_ICON, ControlKind::Icon},
        {"STATIC", SS_BLACKFRAME, ControlKind::Frame},
        {"ComboBox", CBS_DROPDOWNLIST, ControlKind::ComboBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        EXPECT_EQ(ControlKindOf(c.cls, c.style), c.kind);
    }
}

TEST_F(DialogTest, AHandlerThatLeavesTheDialogOpenEndsItAsCancel) {
    // The handler does nothing, so the dialog must be ended for it, or the modal loop would wait
    // forever for a user.
    EXPECT_EQ(Run([](ModalAccess&) {}), IDCANCEL);
}

TEST_F(DialogTest, AnUnexpectedBoxInsideAHandlerIsEndedInsteadOfWaiting) {
    int boxAnswer = 0;
    recorder.onCommand = [&](HWND hwnd, int id, int) {
        if (id == 130) boxAnswer = MessageBox(hwnd, "Sure?", "Confirmation", MB_OKCANCEL);
    };
    // The counter is not reset for each test, so only its growth is compared.
    int before = UnexpectedModalRuns();
    EXPECT_EQ(Run([](ModalAccess& dialog) {
                  // The box opens inside this click with no handler left for it. It has to end
                  // before the click returns, or the Ok on the next line would never be reached.
                  dialog.Click(130);
                  dialog.Ok();
              }),
              IDOK);
    EXPECT_EQ(boxAnswer, IDCANCEL);
    EXPECT_EQ(UnexpectedModalRuns(), before + 1);
}

TEST_F(DialogTest, WindowsOpenedInsideADialogTakeTheNextHandler) {
    int boxAnswer = 0;
    recorder.onCommand = [&](HWND hwnd, int id, int) {
        if (id == 130) boxAnswer = MessageBox(hwnd, "Sure?", "Confirmation", MB_OKCANCEL);
    };
    ExpectModal([](ModalAccess& dialog) {
        dialog.Click(130);
        // Cancelling the box answers only the box; the dialog beneath it must still be running.
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Ok();
    });
    ExpectModal([](ModalAccess& box) {
        EXPECT_EQ(box.Kind(), ModalKind::MessageBox);
        EXPECT_EQ(box.Text(), "Sure?");
        box.Answer(IDCANCEL);
    });
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &kDialog, nullptr, RecordingProc, 0), IDOK);
    EXPECT_EQ(boxAnswer, IDCANCEL);
}

// The timer callback has no parameter that leads to the test, so the count lives outside it. It is
// never reset, and tests read differences.
int ticks = 0;
void CountTick(HWND, UINT, uint16_t, uint32_t) { ++ticks; }

TEST_F(DialogTest, TheTimerKeepsRunningInsideADialogAndAMessageBox) {
    // Without a window the returned value is the only handle on the timer, and KillTimer needs it
    // afterwards.
    UINT timer = SetTimer(nullptr, 0, 10, CountTick);
    ASSERT_NE(timer, 0u);
    int inDialog = 0;
    int inBox = 0;
    recorder.onCommand = [&](HWND hwnd, int id, int) {
        if (id == 130) MessageBox(hwnd, "Wait", "Message", MB_OK);
    };
    ExpectModal([&](ModalAccess& d) {
        // The count is taken anew in each handler, so ticks from the dialog cannot pass for ticks
        // inside the box.
        int before = ticks;
        d.Wait(150);
        inDialog = ticks - before;
        d.Click(130);
        d.Ok();
    });
    ExpectModal([&](ModalAccess& box) {
        int before = ticks;
        box.Wait(150);
        inBox = ticks - before;
        box.Ok();
    });
    DialogBoxIndirectParam(nullptr, &kDialog, nullptr, RecordingProc, 0);
    // Stopped before the checks, as the timer belongs to no window that would end it and would go
    // on counting into later tests.
    KillTimer(nullptr, timer);
    // 150 ms at a 10 ms period allow about 15 ticks; asking for 3 leaves room for a slow machine.
    EXPECT_GE(inDialog, 3);
    EXPECT_GE(inBox, 3);
}

TEST_F(DialogTest, InitialisationFillsTheControlsBeforeTheDialogShows) {
    // Runs during WM_INITDIALOG, before the handler gets the dialog, so the handler must find
    // every one of these settings in place.
    recorder.onInit = [](HWND hwnd) {
        SetDlgItemText(hwnd, 101, "12.200");
        CheckDlgButton(hwnd, 103, BST_CHECKED);
        SendDlgItemMessage(hwnd, 120, CB_ADDSTRING, 0, LPARAM("Home"));
        ShowWindow(GetDlgItem(hwnd, 130), SW_HIDE);
    };
    Run([&](ModalAccess& d) {
        EXPECT_EQ(d.Caption(), "Test Dialog");
        EXPECT_EQ(d.ItemText(101), "12.200");
        EXPECT_TRUE(d.IsChecked(103));
        EXPECT_EQ(d.ItemCount(120), 1);
        // Adding an item selects nothing, so the combo box holds one item and still reports no
        // selection.
        EXPECT_EQ(d.SelectedIndex(120), -1);
        EXPECT_FALSE(d.IsVisible(130));
        d.Cancel();
    });
    // Filling the fields is not the user's doing: only the edit field reports its change.
    for (auto& c : recorder.commands) EXPECT_TRUE(c.first == 101 || c.first == IDCANCEL);
}

}  // namespace
