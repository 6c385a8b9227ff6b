// Modal dialogs hold the keyboard as a dialog manager makes them: modal from the moment they
// show, the owner disabled for the run, an open list keeping the keys that close it, and the
// default border on the button that Enter presses. Keys go in as the platform sends them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/dialogs/message_box.h"
#include "tests/platform/winapi/modal_owner.h"
#include "tests/support/modal_test_hook.h"

namespace {

using modal_owner::Press;
using modal_owner::Type;

constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// As the move-to-position dialog: OK first, then Cancel, a field, a check box, two lists.
// clang-format off
const DialogControlTemplate kControls[] = {
    {"BUTTON", "OK", IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 6, 50, 14},
    {"BUTTON", "Cancel", IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 24, 50, 14},
    {"EDIT", "", 101, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 48, 6, 60, 12},
    {"BUTTON", "More", 130, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 42, 50, 14},
    {"BUTTON", "Zero", 102, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 4, 24, 60, 12},
    {"COMBOBOX", "", 120, kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 4, 40, 60, 60},
    {"COMBOBOX", "", 121, kChild | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 70, 40, 60, 60},
};
// clang-format on

DialogTemplate Template(uint32_t style) {
    return {920,
            style,
            10,
            10,
            200,
            110,
            "Position",
            "MS Sans Serif",
            8,
            kControls,
            int(std::size(kControls))};
}

// What the dialog procedure saw.
struct Record {
    std::vector<std::pair<int, int>> commands;  // (id, notification)
    std::string fieldAtOk;
    bool ownerEnabledAfterEnd = false;
    HWND owner = nullptr;
};
Record* record = nullptr;

BOOL RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG) {
        for (int combo : {120, 121}) {
            for (const char* item : {"Home", "Club", "Field Day"}) {
                SendDlgItemMessage(hwnd, combo, CB_ADDSTRING, 0, LPARAM(item));
            }
            SendDlgItemMessage(hwnd, combo, CB_SETCURSEL, 0, 0);
        }
        return TRUE;
    }
    if (msg != WM_COMMAND) return FALSE;
    int id = LOWORD(wParam);
    record->commands.emplace_back(id, HIWORD(wParam));
    if ((id == IDOK || id == IDCANCEL) && HIWORD(wParam) == BN_CLICKED) {
        char text[32];
        GetDlgItemText(hwnd, 101, text, sizeof text);
        if (id == IDOK) record->fieldAtOk = text;
        EndDialog(hwnd, id);
        record->ownerEnabledAfterEnd = IsWindowEnabled(record->owner) != FALSE;
    }
    return TRUE;
}

class ModalDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        record = &seen;
        owner = modal_owner::CreateOwner();
        ASSERT_NE(owner, nullptr);
        seen.owner = owner;
    }
    void TearDown() override {
        record = nullptr;
        if (IsWindow(owner)) DestroyWindow(owner);
    }
    int Run(ModalHandler handler, const DialogTemplate& dialog, HWND dialogOwner = nullptr) {
        ExpectModal(std::move(handler));
        return DialogBoxIndirectParam(nullptr, &dialog, dialogOwner ? dialogOwner : owner,
                                      RecordingProc, 0);
    }
    bool Saw(int id) const {
        for (const auto& c : seen.commands) {
            if (c.first == id && c.second == int(BN_CLICKED)) return true;
        }
        return false;
    }
    Record seen;
    HWND owner = nullptr;
};

TEST_F(ModalDialogTest, IsModalAndHasTheKeyboardFromTheMomentItShows) {
    // Keys reach the owner while no dialog runs.
    modal_owner::Press(Qt::Key_Return);
    ASSERT_GT(modal_owner::KeysReceived(), 0);

    for (uint32_t visible : {WS_VISIBLE, 0u}) {
        SCOPED_TRACE(visible != 0 ? "template with WS_VISIBLE" : "template without WS_VISIBLE");
        DialogTemplate dialog = Template(kDialogStyle | visible);
        seen.commands.clear();
        modal_owner::Received().clear();
        int result = Run(
            [&](ModalAccess& d) {
                EXPECT_EQ(QApplication::activeModalWidget(), d.Widget());
                EXPECT_EQ(QGuiApplication::focusWindow(), d.Widget()->windowHandle());
                // A window system that left the keyboard on the owner reaches nothing there.
                QWindow* ownerWindow = modal_owner::WindowOf(owner);
                QTest::keyClick(ownerWindow, Qt::Key_Tab);
                QTest::keyClick(ownerWindow, '7');
                QTest::keyClick(ownerWindow, Qt::Key_Return);
                EXPECT_EQ(modal_owner::KeysReceived(), 0);
                EXPECT_TRUE(d.IsOpen());
                // Tab, digits and Enter work the dialog.
                EXPECT_EQ(d.FocusedId(), IDOK);
                Press(Qt::Key_Tab);
                Press(Qt::Key_Tab);
                EXPECT_EQ(d.FocusedId(), 101);
                Type("12");
                Press(Qt::Key_Return);
            },
            dialog);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(seen.fieldAtOk, "12");
        EXPECT_EQ(modal_owner::KeysReceived(), 0);
    }
}

// When a modal run ends, its owner has the keyboard again: the frame after a dialog, the dialog
// after a box it opened, also where no window manager would hand the keyboard back.
TEST_F(ModalDialogTest, TheOwnerHasTheKeyboardAgainWhenARunEnds) {
    bool dialogHadItBack = false;
    const int result = Run(
        [&](ModalAccess& d) {
            ExpectModal([](ModalAccess& box) { box.Answer(IDOK); });
            MessageBox(d.Window(), "Inside", "Message", MB_OK);
            QCoreApplication::processEvents();
            dialogHadItBack = QGuiApplication::focusWindow() == d.Widget()->windowHandle();
            Press(Qt::Key_Return);
        },
        Template(kDialogStyle));
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(dialogHadItBack);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::focusWindow(), modal_owner::WindowOf(owner));
    modal_owner::Received().clear();
    Press(Qt::Key_A);
    EXPECT_GT(modal_owner::KeysReceived(), 0);
}

TEST_F(ModalDialogTest, TheOwnerIsDisabledForTheRunAndEnabledAgainAfter) {
    HWND child = CreateWindow("ModalOwner", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, owner, nullptr,
                              nullptr, nullptr);
    for (HWND given : {owner, child}) {
        SCOPED_TRACE(given == owner ? "owned by the frame" : "owned by a child of the frame");
        modal_owner::Received().clear();
        bool enabledDuring = true;
        bool dialogEnabled = false;
        Run(
            [&](ModalAccess& d) {
                enabledDuring = IsWindowEnabled(owner) != FALSE;
                dialogEnabled = d.Widget()->isEnabled() && d.IsEnabled(101);
                Press(Qt::Key_Return);
            },
            Template(kDialogStyle), given);
        EXPECT_FALSE(enabledDuring);
        EXPECT_TRUE(dialogEnabled);
        EXPECT_TRUE(seen.ownerEnabledAfterEnd);  // again as EndDialog returns
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(modal_owner::EnableMessages(), (std::vector<WPARAM>{FALSE, TRUE}));
    }

    // An owner that was disabled already stays so.
    EnableWindow(owner, FALSE);
    modal_owner::Received().clear();
    Run([](ModalAccess&) { Press(Qt::Key_Escape); }, Template(kDialogStyle));
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_TRUE(modal_owner::EnableMessages().empty());
    EnableWindow(owner, TRUE);
}

TEST_F(ModalDialogTest, AKeyThatClosesAnOpenListDoesOnlyThat) {
    struct Case {
        const char* name;
        int combo;
        Qt::Key key;
        int itemAfter;  // Down moved the highlight to item 1; Return takes it, Esc does not
    };
    const Case cases[] = {
        {"Return on a drop-down list", 120, Qt::Key_Return, 1},
        {"Esc on a drop-down list", 120, Qt::Key_Escape, 0},
        {"Return on a combo box with a field", 121, Qt::Key_Return, 1},
        {"Esc on a combo box with a field", 121, Qt::Key_Escape, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.commands.clear();
        int result = Run(
            [&](ModalAccess& d) {
                Press(Qt::Key_Tab);
                Press(Qt::Key_Tab);
                Type("13.5");
                while (d.FocusedId() != c.combo && d.IsOpen()) Press(Qt::Key_Tab);
                auto* combo =
                    static_cast<QComboBox*>(WidgetOfWindow(GetDlgItem(d.Window(), c.combo)));
                Press(Qt::Key_F4);
                ASSERT_TRUE(combo->view()->isVisible());
                Press(Qt::Key_Down);
                Press(c.key);
                EXPECT_FALSE(combo->view()->isVisible());
                EXPECT_TRUE(d.IsOpen());
                EXPECT_EQ(d.SelectedIndex(c.combo), c.itemAfter);
                EXPECT_EQ(d.ItemText(101), "13.5");
                Press(Qt::Key_Return);  // with the list closed Enter is the dialog's again
            },
            Template(kDialogStyle));
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(seen.fieldAtOk, "13.5");
        EXPECT_FALSE(Saw(IDCANCEL));
    }
}

TEST_F(ModalDialogTest, TheDefaultBorderIsOnTheButtonThatEnterPresses) {
    // Tab from OK through Cancel, the field, More and the check box: the border is on the
    // focused push button, else on the template's default.
    const std::vector<std::pair<int, int>> steps = {
        {IDOK, IDOK}, {IDCANCEL, IDCANCEL}, {101, IDOK}, {130, 130}, {102, IDOK}};
    std::vector<std::pair<int, int>> shown;
    Run(
        [&](ModalAccess& d) {
            for (size_t i = 0; i < steps.size(); ++i) {
                shown.emplace_back(d.FocusedId(), d.DefaultBorderId());
                if (i + 1 < steps.size()) Press(Qt::Key_Tab);
            }
            Press(Qt::Key_Tab, Qt::ShiftModifier);  // back to More
            ASSERT_EQ(d.DefaultBorderId(), 130);
            Press(Qt::Key_Return);  // presses More, which carries the border
            EXPECT_TRUE(d.IsOpen());
            Press(Qt::Key_Escape);
        },
        Template(kDialogStyle));
    EXPECT_EQ(shown, steps);
    EXPECT_TRUE(Saw(130));

    // Without a default push button only a focused push button shows the border.
    DialogControlTemplate plain[std::size(kControls)];
    std::copy(std::begin(kControls), std::end(kControls), plain);
    plain[0].style = kChild | BS_PUSHBUTTON | WS_TABSTOP;
    DialogTemplate noDefault = Template(kDialogStyle);
    noDefault.controls = plain;
    shown.clear();
    Run(
        [&](ModalAccess& d) {
            shown.emplace_back(d.FocusedId(), d.DefaultBorderId());
            Press(Qt::Key_Tab);
            Press(Qt::Key_Tab);
            shown.emplace_back(d.FocusedId(), d.DefaultBorderId());
            d.Cancel();
        },
        noDefault);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{IDOK, IDOK}, {101, 0}}));
}

TEST_F(ModalDialogTest, SpacePressesTheFocusedButton) {
    Run(
        [&](ModalAccess& d) {
            d.Click(130);  // More takes the focus
            seen.commands.clear();
            d.PressSpace();
            EXPECT_EQ(seen.commands, (std::vector<std::pair<int, int>>{{130, BN_CLICKED}}));
            Press(Qt::Key_Tab);
            ASSERT_EQ(d.FocusedId(), 102);
            d.PressSpace();
            EXPECT_TRUE(d.IsChecked(102));
            d.Cancel();
        },
        Template(kDialogStyle));
}

}  // namespace
