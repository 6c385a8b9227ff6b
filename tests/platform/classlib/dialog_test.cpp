// TDialog: the set-up and close steps, response tables for control notifications, control
// objects, and the file dialogs' shared data.
#include "platform/classlib/dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/classlib/file_dialog.h"
#include "platform/classlib/xmsg.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/system/resources.h"
#include "tests/support/modal_test_hook.h"

namespace {

constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;

// WS_GROUP on 103 and again on 102 encloses the two radio buttons in one group, so checking one
// clears the other. The list box needs LBS_NOTIFY to report a selection. The combo box has no sort
// style and keeps its items in the order they are added.
const DialogControlTemplate kControls[] = {
    {"BUTTON", "OK", 1, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 6, 50, 14},
    {"BUTTON", "Cancel", 2, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 24, 50, 14},
    {"EDIT", "", 101, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 48, 6, 80, 12},
    {"BUTTON", "Absolute", 103, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 4, 24, 60, 12},
    {"BUTTON", "Relative", 104, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP, 4, 38, 60, 12},
    {"BUTTON", "With zero", 102, kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 4, 52, 60, 12},
    {"LISTBOX", "", 111, kChild | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 70,
     66, 60, 40},
    {"COMBOBOX", "", 120, kChild | CBS_DROPDOWNLIST | WS_TABSTOP, 140, 44, 50, 60},
    {"BUTTON", "Stop", 130, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 90, 50, 14},
    {"BUTTON", "Left", 131, kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 106, 50, 14},
    {"STATIC", "Version", 140, kChild | SS_CENTER, 4, 110, 100, 8},
};

const DialogTemplate kDialogs[] = {
    {500, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 10, 10, 200, 124,
     "Probe", "MS Sans Serif", 8, kControls, int(std::size(kControls))},
};

// Both statics are set up on the first call, so the templates are registered once and later calls
// return the same handle.
HINSTANCE Module() {
    static const ModuleResources resources{kDialogs, {}, {}, {}, {}, {}, {}, nullptr};
    static HINSTANCE instance = RegisterModuleResources(resources);
    return instance;
}

// A dialog as the program writes them: fills its controls in the set-up, reads them back in
// the close step, and answers a few notifications.
class ProbeDialog : public TDialog {
  public:
    // This control object is made before the dialog has a window, while the combo box object is
    // made in the set-up; the tests cover both ways. The limit of 8 includes the terminating null,
    // which leaves 7 characters of text.
    explicit ProbeDialog(TModule* module) : TDialog(nullptr, 500, module) {
        version = new TStatic(this, 140, 8);
    }
    void SetupWindow() override {
        TDialog::SetupWindow();
        ++setups;
        SetDlgItemText(101, "12.200");
        CheckRadioButton(103, 104, 103);
        combo = new TComboBox(this, 120);
        for (const char* name : {"AO-10", "ao-13", "Meteosat"}) combo->AddString(name);
        // The match ignores letter case, so this selects "ao-13" at index 1. Selecting from code
        // sends no notification: the event list of the tests has no entry for it.
        combo->SetSelString("AO-13");
        version->SetText("Kulmo Version 1.0");
    }
    void CloseWindow(int retVal) override {
        // The base step ends the dialog, and the controls are read only after it. This order is
        // deliberate in the probe: it shows that the window is hidden by then but its controls can
        // still be read.
        TDialog::CloseWindow(retVal);
        ++closes;
        closedVisible = IsWindowVisible();
        fieldAtClose = GetDlgItemString(101);
        comboAtClose = combo->GetString(combo->GetSelIndex());
    }
    void CmStop() { events.push_back("stop"); }
    void CmLeft() { events.push_back("left"); }
    void EvPick() { events.push_back("pick " + combo->GetString(combo->GetSelIndex())); }
    void EvList() { events.push_back("list"); }
    void EvRelative() { events.push_back("relative"); }

    TStatic* version;
    TComboBox* combo = nullptr;
    int setups = 0;
    int closes = 0;
    // Starts as true, so that false can only come from a close step that ran.
    bool closedVisible = true;
    std::string fieldAtClose, comboAtClose;
    std::vector<std::string> events;

    DECLARE_RESPONSE_TABLE(ProbeDialog);
};

// clang-format off
DEFINE_RESPONSE_TABLE1(ProbeDialog, TDialog)
    EV_BN_CLICKED(130, CmStop),
    EV_COMMAND(131, CmLeft),
    EV_CBN_SELCHANGE(120, EvPick),
    EV_LBN_SELCHANGE(111, EvList),
    EV_BN_CLICKED(104, EvRelative),
END_RESPONSE_TABLE;
// clang-format on

class TDialogTest : public ::testing::Test {
  protected:
    // Handlers are kept outside the fixture, so any left from an earlier test are dropped before
    // this one queues its own.
    void SetUp() override { ClearModalHandlers(); }
    void TearDown() override {
        // A handler still waiting here means that an expected modal window never opened.
        EXPECT_EQ(PendingModalHandlers(), 0);
        ClearModalHandlers();
    }
    TModule module{Module()};
};

// A way to leave the dialog, the value Execute must return for it, and whether CloseWindow must
// run.
struct CloseCase {
    const char* name;
    std::function<void(ModalAccess&)> act;
    int result;
    bool closeStep;
};

// Enter counts as OK because that is the default button. The other ways out return IDCANCEL and
// skip CloseWindow, so what the user typed is not read back.
TEST_F(TDialogTest, OnlyOkRunsTheCloseStep) {
    const CloseCase cases[] = {
        {"OK", [](ModalAccess& d) { d.Click(IDOK); }, IDOK, true},
        {"Enter", [](ModalAccess& d) { d.PressEnter(); }, IDOK, true},
        {"Cancel", [](ModalAccess& d) { d.Click(IDCANCEL); }, IDCANCEL, false},
        {"Esc", [](ModalAccess& d) { d.PressEscape(); }, IDCANCEL, false},
        {"system menu Close", [](ModalAccess& d) { d.SystemClose(); }, IDCANCEL, false},
        {"Alt+F4", [](ModalAccess& d) { d.PressAltF4(); }, IDCANCEL, false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeDialog dialog(&module);
        // The handler must be queued before Execute, which does not return until the dialog has
        // ended; it runs while the dialog is open.
        ExpectModal([&](ModalAccess& d) {
            // Both values differ from those of the set-up (12.200 and index 1), so finding them
            // after the close shows that they were read at that moment.
            d.SetItemText(101, "45.5");
            d.Select(120, 2);
            c.act(d);
        });
        EXPECT_EQ(dialog.Execute(), c.result);
        EXPECT_EQ(dialog.setups, 1);
        EXPECT_EQ(dialog.closes, c.closeStep ? 1 : 0);
        if (c.closeStep) {
            // The base close step ended the dialog; its controls were still there to read.
            EXPECT_FALSE(dialog.closedVisible);
            EXPECT_EQ(dialog.fieldAtClose, "45.5");
            EXPECT_EQ(dialog.comboAtClose, "Meteosat");
        }
        EXPECT_FALSE(dialog.IsWindow());
    }
}

TEST_F(TDialogTest, TheSetUpFillsTheControlsAndTheTableAnswersNotifications) {
    ProbeDialog dialog(&module);
    ExpectModal([&](ModalAccess& d) {
        EXPECT_EQ(d.ItemText(101), "12.200");
        EXPECT_TRUE(d.IsChecked(103));
        EXPECT_EQ(d.SelectedIndex(120), 1);     // the first item that begins with the text
        EXPECT_EQ(d.ItemText(140), "Kulmo V");  // cut to the static's limit of 8
        d.Click(130);
        d.Click(131);
        // Checking 104 also clears 103, which the handler verifies further down.
        d.Click(104);
        d.Select(120, 0);
        // The set-up leaves the list box empty, so it needs an item before one can be selected.
        dialog.SendDlgItemMessage(111, LB_ADDSTRING, 0, LPARAM("x"));
        d.Select(111, 0);
        EXPECT_FALSE(d.IsChecked(103));
        d.Cancel();
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    // The events stand in the order of the actions. The combo box entry shows that the handler
    // already sees the new selection when the notification arrives.
    EXPECT_EQ(dialog.events,
              (std::vector<std::string>{"stop", "left", "relative", "pick AO-10", "list"}));
}

TEST_F(TDialogTest, AMessageBoxFromAHandlerIsOwnedByTheDialogAndAnsweredInside) {
    struct Asking : ProbeDialog {
        using ProbeDialog::ProbeDialog;
        void CloseWindow(int retVal) override {
            ProbeDialog::CloseWindow(retVal);
            // The box opens after the base step has ended the dialog, and the dialog's handle
            // still serves as its owner.
            answer = MessageBox(GetHandle(), "Quadrovel at Position", "Message", MB_OK);
        }
        int answer = 0;
    } dialog(&module);
    std::string text;
    // Two handlers are queued because two modal windows open, one inside the other: the first
    // answers the dialog, and its OK leads to the message box that the second answers.
    ExpectModal([](ModalAccess& d) { d.Ok(); });
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        box.Ok();
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(dialog.answer, IDOK);
    EXPECT_EQ(text, "Quadrovel at Position");
}

// Without a template for the id, Execute returns -1 and the count of modal runs stays the same, so
// no window waits for an answer.
TEST_F(TDialogTest, AMissingTemplateRunsNothing) {
    TDialog dialog(nullptr, 4242, &module);
    int before = ModalRunCount();
    EXPECT_EQ(dialog.Execute(), -1);
    EXPECT_EQ(ModalRunCount(), before);
}

TEST_F(TDialogTest, AnExceptionFromTheSetUpReachesTheCallerAndTakesTheWindowAlong) {
    struct Failing : TDialog {
        using TDialog::TDialog;
        void SetupWindow() override {
            // The base set-up runs before the throw, so the exception strikes a dialog whose
            // window exists and has to be removed.
            TDialog::SetupWindow();
            throw xmsg("set-up failed");
        }
    } dialog(nullptr, 500, &module);
    int before = ModalRunCount();
    EXPECT_THROW(dialog.Execute(), xmsg);
    // The exception leaves before the modal loop begins, so no handler is queued for this test.
    EXPECT_EQ(ModalRunCount(), before);
    EXPECT_FALSE(dialog.IsWindow());
    // IsWindow speaks only for the dialog object; this looks through the top-level widgets of the
    // whole application for a dialog left over.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        EXPECT_EQ(dynamic_cast<QDialog*>(top), nullptr) << "a dialog stayed behind";
    }
}

// One TData object serves three dialogs in turn, and its FileName carries the choice from each to
// the next. The test does not use the fixture, so it clears and checks the modal handlers itself.
TEST(FileDialogDataTest, TheFileNameBufferKeepsTheLastChoiceForTheNextDialog) {
    ClearModalHandlers();
    namespace fs = std::filesystem;
    std::random_device random;
    // The random suffix keeps runs that share the temporary folder apart.
    fs::path folder = fs::temp_directory_path() / ("kulmo_tdata_" + std::to_string(random()));
    fs::create_directories(folder);

    // The filter text is pairs of description and pattern, separated and ended by a bar.
    TOpenSaveDialog::TData data(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                "Satellite-Database(*.sdb)|*.sdb|All Files(*.*)|*.*|");
    EXPECT_EQ(data.MaxPath, 80);
    EXPECT_STREQ(data.FileName, "");
    data.InitialDir = folder.string();

    std::vector<std::string> filters;
    std::string caption;
    ExpectModal([&](ModalAccess& d) {
        filters = d.Filters();
        caption = d.Caption();
        d.ChooseFile((folder / "first.sdb").string());
    });
    EXPECT_EQ(TFileOpenDialog(nullptr, data, 0, "Open Satellite-Database").Execute(), IDOK);
    EXPECT_EQ(std::string(data.FileName), (folder / "first.sdb").string());
    EXPECT_EQ(caption, "Open Satellite-Database");
    // The dialog appends the pattern to each description, and *.* is shown as a plain *.
    EXPECT_EQ(filters, (std::vector<std::string>{"Satellite-Database(*.sdb) (*.sdb)",
                                                 "All Files(*.*) (*)"}));

    // The next dialog (also after the filter changed, as the importers do) offers that name;
    // Cancel leaves it.
    data.SetFilter("All Files(*.*)|*.*|");
    // FileName holds the full path, but the dialog offers only its last part, first.sdb.
    std::string offered;
    ExpectModal([&](ModalAccess& d) {
        offered = d.OfferedFileName();
        filters = d.Filters();
        d.Cancel();
    });
    EXPECT_EQ(TFileOpenDialog(nullptr, data, 0, "Import").Execute(), IDCANCEL);
    EXPECT_EQ(offered, "first.sdb");
    EXPECT_EQ(filters, std::vector<std::string>{"All Files(*.*) (*)"});
    EXPECT_EQ(std::string(data.FileName), (folder / "first.sdb").string());

    ExpectModal([&](ModalAccess& d) {
        offered = d.OfferedFileName();
        d.ChooseFile((folder / "second.sdb").string());
    });
    // The save dialog starts from the same buffer, and OK replaces the name that Cancel had left
    // in place.
    EXPECT_EQ(TFileSaveDialog(nullptr, data, 0, "Save As").Execute(), IDOK);
    EXPECT_EQ(offered, "first.sdb");
    EXPECT_EQ(std::string(data.FileName), (folder / "second.sdb").string());

    EXPECT_EQ(PendingModalHandlers(), 0);
    fs::remove_all(folder);
}

}  // namespace
