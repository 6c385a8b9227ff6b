// The program's own dialog templates worked by keys over an owner frame, as the program opens
// them: Move to Position (a template with WS_VISIBLE) and Local Settings (with its location
// list). Keys go in as the platform sends them; pictures of both are saved.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QScreen>
#include <map>
#include <string>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/system/resources.h"
#include "resources/kulmo_resources.h"
#include "resources/resource_ids.h"
#include "tests/platform/winapi/modal_owner.h"
#include "tests/support/modal_test_hook.h"

namespace {

using modal_owner::Press;
using modal_owner::Type;

// The texts of the fields when OK ended the dialog.
std::map<int, std::string> atOk;

// The set-up fills the list of this id (0: none) with two names.
BOOL ProgramLikeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) {
        // The list id comes in as the last argument of DialogBoxParam, which arrives here as
        // lParam.
        if (int list = int(lParam); list != 0) {
            for (const char* name : {"Home", "Club"}) {
                SendDlgItemMessage(hwnd, list, CB_ADDSTRING, 0, LPARAM(name));
            }
            SendDlgItemMessage(hwnd, list, CB_SETCURSEL, 0, 0);
        }
        // TRUE leaves the initial focus to the dialog manager; the tests count their Tab presses
        // from there.
        return TRUE;
    }
    // Enter and Esc arrive as WM_COMMAND with IDOK or IDCANCEL and a high word of 0, which equals
    // BN_CLICKED, so they pass like real clicks. List notifications such as a changed selection
    // stop here.
    if (msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return FALSE;
    int id = LOWORD(wParam);
    if (id == IDOK) {
        for (int field : {101, 102, 103, 104, 105, 106, 107}) {
            // Starts empty, so a field that yields no text is recorded as an empty string.
            char text[40] = "";
            GetDlgItemText(hwnd, field, text, sizeof text);
            atOk[field] = text;
        }
    }
    // Comes after the fields are read, while the dialog's controls still exist. Cancel ends the
    // dialog without touching atOk.
    if (id == IDOK || id == IDCANCEL) EndDialog(hwnd, id);
    return TRUE;
}

void SaveScreen(const char* name) {
    QDir().mkpath(QStringLiteral(KULMO_SCREENSHOT_DIR));
    // Window 0 stands for the whole screen, so the picture can show the owner frame and an open
    // list along with the dialog.
    QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    screen.save(QStringLiteral(KULMO_SCREENSHOT_DIR "/") + QString::fromLatin1(name));
}

class ProgramDialogsByKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        instance = RegisterModuleResources(KulmoResources());
        owner = modal_owner::CreateOwner();
        ASSERT_NE(owner, nullptr);
        // The map is global to the tests here, so texts from an earlier dialog must not carry
        // over.
        atOk.clear();
    }
    void TearDown() override {
        if (IsWindow(owner)) DestroyWindow(owner);
    }
    // Queues the handler and then runs the dialog, in that order because DialogBoxParam returns
    // only once the dialog has ended. The result is the id given to EndDialog; list is the id of
    // the combo box to fill, or 0 for none.
    int Open(int dialog, int list, ModalHandler handler) {
        ExpectModal(std::move(handler));
        return DialogBoxParam(instance, MAKEINTRESOURCE(dialog), owner, ProgramLikeProc, list);
    }
    HINSTANCE instance = nullptr;
    HWND owner = nullptr;
};

TEST_F(ProgramDialogsByKeys, MoveToPositionTakesTheKeyboardFromTheFrame) {
    int result = Open(IDD_GOTO, 0, [&](ModalAccess& d) {
        EXPECT_EQ(QApplication::activeModalWidget(), d.Widget());
        EXPECT_EQ(QGuiApplication::focusWindow(), d.Widget()->windowHandle());
        EXPECT_FALSE(IsWindowEnabled(owner));
        // Sent straight to the frame's window, bypassing the focus. The frame is disabled for the
        // run and must not get it, which the KeysReceived check after the run confirms.
        QTest::keyClick(modal_owner::WindowOf(owner), Qt::Key_Return);  // Manual Control there
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusedId(), IDOK);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        EXPECT_EQ(d.FocusedId(), IDC_GOTO_ELEVATION);
        Type("45");
        Press(Qt::Key_Tab);
        Type("180");
        // The focus is on an edit field, so the border stays on the default button, the one Return
        // presses below.
        EXPECT_EQ(d.DefaultBorderId(), IDOK);
        SaveScreen("dialog_2_by_keys.png");
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(atOk[IDC_GOTO_ELEVATION], "45");
    EXPECT_EQ(atOk[IDC_GOTO_AZIMUTH], "180");
    EXPECT_EQ(modal_owner::KeysReceived(), 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(ProgramDialogsByKeys, LocalSettingsKeepsWhatWasTypedWhenEscClosesTheLocationList) {
    int result = Open(IDD_LOCAL_SETTINGS, IDC_LOCAL_LOCATIONS, [&](ModalAccess& d) {
        EXPECT_EQ(QApplication::activeModalWidget(), d.Widget());
        for (int i = 0; i < 3; ++i) Press(Qt::Key_Tab);
        ASSERT_EQ(d.FocusedId(), IDC_LOCAL_LONGITUDE);
        Type("13.5");
        // One step back from the longitude field is the location list, so text has already been
        // typed when the list opens.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(d.FocusedId(), IDC_LOCAL_LOCATIONS);
        auto* list =
            static_cast<QComboBox*>(WidgetOfWindow(GetDlgItem(d.Window(), IDC_LOCAL_LOCATIONS)));
        Press(Qt::Key_F4);
        ASSERT_TRUE(list->view()->isVisible());
        SaveScreen("dialog_6_location_list_open.png");
        // With the list open, Esc may close only the list. Were it to reach the dialog, the run
        // would end with IDCANCEL and the typed 13.5 would never get into atOk.
        Press(Qt::Key_Escape);
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.ItemText(IDC_LOCAL_LONGITUDE), "13.5");
        // Still the first name, as chosen in the set-up.
        EXPECT_EQ(d.SelectedIndex(IDC_LOCAL_LOCATIONS), 0);
        // The border goes with the focus onto Cancel and back to OK.
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(d.DefaultBorderId(), IDCANCEL);
        SaveScreen("dialog_6_cancel_focused.png");
        Press(Qt::Key_Tab);
        EXPECT_EQ(d.DefaultBorderId(), IDOK);
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(atOk[IDC_LOCAL_LONGITUDE], "13.5");
    EXPECT_EQ(modal_owner::KeysReceived(), 0);
}

TEST_F(ProgramDialogsByKeys, LocationListWithNothingChosenStartsAtTheFirstName) {
    int result = Open(IDD_LOCAL_SETTINGS, IDC_LOCAL_LOCATIONS, [&](ModalAccess& d) {
        // An index of -1 clears the selection that the set-up made, so the list opens with nothing
        // chosen.
        SendDlgItemMessage(d.Window(), IDC_LOCAL_LOCATIONS, CB_SETCURSEL, WPARAM(-1), 0);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        ASSERT_EQ(d.FocusedId(), IDC_LOCAL_LOCATIONS);
        auto* list =
            static_cast<QComboBox*>(WidgetOfWindow(GetDlgItem(d.Window(), IDC_LOCAL_LOCATIONS)));
        Press(Qt::Key_F4);
        ASSERT_TRUE(list->view()->isVisible());
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        EXPECT_FALSE(list->view()->isVisible());
        // From no selection, Down goes to item 0. Had item 0 still been selected, Down would have
        // moved on to item 1, so this tells the two starts apart.
        EXPECT_EQ(d.SelectedIndex(IDC_LOCAL_LOCATIONS), 0);
        // The list is closed by now, so this Esc goes to the dialog and ends it with IDCANCEL.
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
