// The decorated frame with menu, accelerators, tool bar and status bar, driven by real key and
// mouse input: the command chain, enablers, hints, idle enabling and the status-bar fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <map>
#include <vector>

#include "platform/classlib/application.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/control_bar.h"
#include "platform/classlib/dc.h"
#include "platform/classlib/decorated_frame.h"
#include "platform/classlib/status_bar.h"
#include "platform/classlib/text_gadget.h"
#include "platform/classlib/xmsg.h"
#include "platform/winapi/drawing/gdi_objects.h"
#include "platform/winapi/menus/menu.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "tests/platform/winapi/test_resources.h"
#include "tests/support/window_helpers.h"

using namespace test_resources;

namespace {

// Carries state both ways between a test body and the handlers of TestApp. Tests set the flags
// that the enablers and EvInitMenu read, and the handlers write back the commands in the order
// they ran, the number of times each enabler was asked, and the number of menu initialisations.
// Tests mostly take a count before an action and compare afterwards, because idle time also asks
// the enablers.
struct Record {
    std::vector<int> commands;
    std::map<int, int> asks;
    bool manualEnabled = true;
    bool elevationEnabled = true;
    bool elevationShown = false;
    bool buttonPressedAtCommand = false;
    int initMenus = 0;
};
// The handlers reach the running test's Record through this pointer and use it without a null
// check. It must therefore be set before InitInstance and stay set until the application object is
// gone.
Record* record = nullptr;
TButtonGadget* manualButton = nullptr;

class TestClient : public TWindow {
  public:
    TestClient() : TWindow(nullptr) {}
    void Paint(TDC& dc, bool, TRect&) override {
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(10, 10, "Client window of the test frame");
    }
};

// Handles the commands at application level, not in the frame, so each recorded command has
// travelled the whole command chain. kDelete is deliberately absent from the response table: it
// stands for a command with neither handler nor enabler.
class TestApp : public TApplication {
  public:
    TestApp() : TApplication("Test App") {}
    // Builds the frame before any window exists: position, icon, menu and accelerator table are
    // stored on the object and take effect on creation. The gadget order here is the order on
    // screen, which the status-bar test checks.
    void InitMainWindow() override {
        frame = new TDecoratedFrame(nullptr, GetName(), new TestClient, true);
        frame->Attr.X = 20;
        frame->Attr.Y = 20;
        frame->Attr.W = 560;
        frame->Attr.H = 360;
        frame->SetIcon(nullptr, 1001);
        frame->AssignMenu(100);
        frame->Attr.AccelTable = 100;
        bar = new TControlBar(frame);
        // With EnterHints a button's hint appears as soon as the mouse moves onto it, without a
        // press; the mouse hint test depends on this.
        bar->SetHintMode(TGadgetWindow::EnterHints);
        manualButton = new TButtonGadget(kManual, kManual);
        bar->Insert(*manualButton);
        bar->Insert(*new TSeparatorGadget(4));
        bar->Insert(*new TButtonGadget(kContents, kContents));
        bar->Insert(*new TButtonGadget(kDelete, kDelete));
        bar->Insert(*new TSeparatorGadget(15));
        // Unlike the other buttons, this one starts disabled and in the Down state.
        bar->Insert(
            *new TButtonGadget(kNew, kNew, TButtonGadget::Command, false, TButtonGadget::Down));
        frame->Insert(*bar, TDecoratedFrame::Top);
        status = new TStatusBar(frame, TGadget::Recessed);
        // The last argument is the field width in average characters: 18 here gives at least 18
        // times the font's average width, as the status-bar test measures.
        status->Insert(*new TTextGadget(20002, TGadget::Recessed, TTextGadget::Center, 18));
        status->Insert(*new TTextGadget(20000, TGadget::Recessed, TTextGadget::Center, 6));
        status->Insert(*new TTextGadget(20001, TGadget::Recessed, TTextGadget::Center, 11));
        frame->Insert(*status, TDecoratedFrame::Bottom);
        SetMainWindow(frame);
        frame->SetMenuDescr(TMenuDescr(100));
    }
    // While allowClose is false the base class is not even asked, so a refusal comes from the flag
    // alone.
    bool CanClose() override { return allowClose && TApplication::CanClose(); }

    void Cmd(int id) { record->commands.push_back(id); }
    // Samples the button at the moment the command runs. A click must already have let the button
    // come back up by then, so the sample is expected to be false.
    void CmManual() {
        Cmd(kManual);
        record->buttonPressedAtCommand = manualButton && manualButton->IsPressed();
    }
    // Counts the question even when the answer is no, so a test can tell "asked and refused" from
    // "never asked".
    void CeManual(TCommandEnabler& ce) {
        ++record->asks[kManual];
        ce.Enable(record->manualEnabled);
    }
    void CmElevation() { Cmd(kElevation); }
    void CeElevation(TCommandEnabler& ce) {
        ++record->asks[kElevation];
        ce.Enable(record->elevationEnabled);
    }
    // From here on the commands have a handler but no enabler. Their menu items and buttons must
    // be enabled merely because a handler exists.
    void CmNew() { Cmd(kNew); }
    void CmOpen() { Cmd(kOpen); }
    void CmSaveAs() { Cmd(kSaveAs); }
    void CmSatData() { Cmd(kSatData); }
    void CmSetZero() { Cmd(kSetZero); }
    void CmChoose() { Cmd(kChoose); }
    void CmContents() { Cmd(kContents); }
    // Runs each time the menu is about to be used and overwrites the check mark from the record. A
    // mark stored in the menu resource is thus replaced before the user can see it.
    void EvInitMenu(HMENU menu) {
        ++record->initMenus;
        CheckMenuItem(menu, kElevation,
                      MF_BYCOMMAND | (record->elevationShown ? MF_CHECKED : MF_UNCHECKED));
    }

    TDecoratedFrame* frame = nullptr;
    TControlBar* bar = nullptr;
    TStatusBar* status = nullptr;
    bool allowClose = true;

    DECLARE_RESPONSE_TABLE(TestApp);
};

// clang-format off
DEFINE_RESPONSE_TABLE1(TestApp, TApplication)
    EV_COMMAND(kManual, CmManual),
    EV_COMMAND_ENABLE(kManual, CeManual),
    EV_COMMAND(kElevation, CmElevation),
    EV_COMMAND_ENABLE(kElevation, CeElevation),
    EV_COMMAND(kNew, CmNew),
    EV_COMMAND(kOpen, CmOpen),
    EV_COMMAND(kSaveAs, CmSaveAs),
    EV_COMMAND(kSatData, CmSatData),
    EV_COMMAND(kSetZero, CmSetZero),
    EV_COMMAND(kChoose, CmChoose),
    EV_COMMAND(kContents, CmContents),
    EV_WM_INITMENU,
END_RESPONSE_TABLE;
// clang-format on

bool AnyPopupVisible(HWND frame) {
    QWidget* bar = kulmo_test::MenuBarOf(frame);
    if (!bar) return false;
    // findChildren searches recursively, so an open nested popup counts as well as one opened from
    // the bar.
    for (QMenu* m : bar->findChildren<QMenu*>())
        if (m->isVisible()) return true;
    return false;
}

// Gives each test a fresh application with its frame on screen. Run is never called here; the
// tests turn the message loop themselves for a few milliseconds with RunLoopFor.
class FrameTest : public ::testing::Test {
  protected:
    // The order matters: InitMainWindow loads menu, icon and bitmaps from the registered
    // resources, and the handlers need the record as soon as messages flow. The short loop at the
    // end lets the first paints and idle work finish before the test starts.
    void SetUp() override {
        RegisterModuleResources(test_resources::Module());
        record = &rec;
        app = std::make_unique<TestApp>();
        app->InitInstance();
        frame = app->frame->GetHandle();
        ASSERT_NE(frame, nullptr);
        kulmo_test::RunLoopFor(30);
    }
    // Menus are closed while the frame still exists, and the application goes before the record is
    // cleared, since handlers may still run during its destruction. Events left in the queue are
    // then drained so that they do not reach the next test.
    void TearDown() override {
        kulmo_test::CloseMenus(frame);
        app.reset();
        manualButton = nullptr;
        record = nullptr;
        QApplication::processEvents();
    }
    // Keeps two states apart that look alike: an empty hint that covers the fields returns "",
    // while no hint at all, with the fields visible, returns "<fields>".
    std::string Hint() const {
        auto h = app->status->GetHintText();
        return h ? *h : std::string("<fields>");
    }
    Record rec;
    std::unique_ptr<TestApp> app;
    HWND frame = nullptr;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int command;  // 0: nothing may happen
};

// Shift counts differently by kind of entry. Ctrl+N and Ctrl+Shift+N both run kSetZero, but Alt+e
// runs kElevation while Alt+Shift+E runs nothing, and F3 runs kOpen while Shift+F3 runs nothing.
// The editing keys at the end of the table must not produce a command either.
TEST_F(FrameTest, AcceleratorsOfBothKinds) {
    const KeyCase cases[] = {
        {"Ctrl+M", Qt::Key_M, Qt::ControlModifier, kManual},
        {"Enter", Qt::Key_Return, Qt::NoModifier, kManual},
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, kSetZero},
        {"Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, kSetZero},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, kSatData},
        {"Alt+n", Qt::Key_N, Qt::AltModifier, kNew},
        {"Alt+e", Qt::Key_E, Qt::AltModifier, kElevation},
        {"Alt+Shift+E", Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, 0},
        {"Alt+Shift+N", Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, 0},
        {"F3", Qt::Key_F3, Qt::NoModifier, kOpen},
        {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier, 0},
        {"Shift+F2", Qt::Key_F2, Qt::ShiftModifier, kSaveAs},
        {"F2", Qt::Key_F2, Qt::NoModifier, 0},
        {"Ctrl+F9", Qt::Key_F9, Qt::ControlModifier, kChoose},
        {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, kContents},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, 0},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, 0},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, 0},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier, 0},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        rec.commands.clear();
        kulmo_test::PressKey(frame, c.key, c.mods);
        // Gives a command that was posted rather than sent time to arrive, and an unwanted one
        // time to show up.
        kulmo_test::RunLoopFor(5);
        if (c.command) {
            // Exactly one command: a keystroke handled both as an accelerator and as a menu key
            // would be caught here. The assertion ends the test, because the next line reads
            // element 0.
            ASSERT_EQ(rec.commands.size(), 1u);
            EXPECT_EQ(rec.commands[0], c.command);
        } else {
            EXPECT_TRUE(rec.commands.empty());
        }
        // An Alt combination that is no accelerator may have activated the menu, which would take
        // the key of the next case.
        kulmo_test::CloseMenus(frame);
    }
}

// The letter e is also the mnemonic of "&Edit", so the accelerator and the menu bar compete for
// the same keystroke. The accelerator must win, and it must use up the key even when its command
// is disabled.
TEST_F(FrameTest, AltLetterAcceleratorDoesNotOpenThePopup) {
    kulmo_test::PressKey(frame, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(AnyPopupVisible(frame)) << "Alt+e runs the command, the Edit popup stays shut";
    ASSERT_EQ(rec.commands.size(), 1u);
    rec.elevationEnabled = false;
    rec.commands.clear();
    kulmo_test::PressKey(frame, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(rec.commands.empty());
    EXPECT_FALSE(AnyPopupVisible(frame)) << "disabled, the keystroke does nothing at all";
}

// Without Alt the letter is no accelerator, so once F10 has activated the bar it works as a
// mnemonic: "&Edit" becomes the active entry and kElevation does not run.
TEST_F(FrameTest, F10ThenTheLetterOpensThePopup) {
    kulmo_test::PressKey(frame, Qt::Key_F10);
    EXPECT_FALSE(AnyPopupVisible(frame));
    kulmo_test::PressKey(frame, Qt::Key_E);
    auto* bar = qobject_cast<QMenuBar*>(kulmo_test::MenuBarOf(frame));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text().toStdString(), "&Edit");
    EXPECT_TRUE(rec.commands.empty());
}

TEST_F(FrameTest, DisabledAcceleratorAsksItsEnablerAndDoesNothing) {
    rec.manualEnabled = false;
    const int before = rec.asks[kManual];
    kulmo_test::PressKey(frame, Qt::Key_M, Qt::ControlModifier);
    kulmo_test::PressKey(frame, Qt::Key_Return);
    EXPECT_TRUE(rec.commands.empty());
    // Two keystrokes, Ctrl+M and Enter, must each ask at least once: from 3 the count must reach 5
    // or more. More is allowed because idle time may ask too.
    EXPECT_GE(rec.asks[kManual], before + 2) << "the enabler is asked before the command";
    rec.manualEnabled = true;
    // The new answer counts at once, with no idle time in between, because the enabler is asked
    // again for each keystroke.
    kulmo_test::PressKey(frame, Qt::Key_Return);
    EXPECT_EQ(rec.commands, std::vector<int>{kManual});
}

TEST_F(FrameTest, MenuDescriptorDropsTopLevelSeparators) {
    HMENU bar = app->frame->GetMenu();
    ASSERT_EQ(GetMenuItemCount(bar), 5);
    for (int i = 0; i < 5; ++i) EXPECT_NE(GetSubMenu(bar, i), nullptr) << i;
    const TMenuDescr* descr = app->frame->GetMenuDescr();
    ASSERT_NE(descr, nullptr);
    // Top-level entries per menu group. They add up to 5, the number of entries left on the bar; a
    // separator that merely divides groups must not be counted or shown. The list needs one number
    // for each of the NumGroups groups.
    const int groups[] = {1, 1, 1, 1, 0, 1};
    for (int g = 0; g < TMenuDescr::NumGroups; ++g)
        EXPECT_EQ(descr->GetGroupCount(g), groups[g]) << g;
    auto* qbar = qobject_cast<QMenuBar*>(kulmo_test::MenuBarOf(frame));
    ASSERT_NE(qbar, nullptr);
    EXPECT_EQ(qbar->actions().size(), 5);
    // Only the top level loses its separators, so the one at position 3 of the first popup must
    // still be there.
    HMENU file = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR))
        << "separators inside popups stay";
}

// Covers the three ways an item gets its state: an enabler decides, a handler without an enabler
// enables, and neither disables.
TEST_F(FrameTest, EnablersAskedWhenAPopupOpens) {
    rec.manualEnabled = false;
    const int before = rec.asks[kManual];
    QMenu* tools = kulmo_test::OpenMenuPopup(frame, 2);
    ASSERT_NE(tools, nullptr);
    EXPECT_GT(rec.asks[kManual], before);
    EXPECT_FALSE(tools->actions()[0]->isEnabled());
    EXPECT_TRUE(tools->actions()[2]->isEnabled()) << "no enabler, but a handler";
    kulmo_test::CloseMenus(frame);
    // The state is worked out when a popup opens, so the popup has to be closed and opened again
    // for the changed answer to show.
    rec.manualEnabled = true;
    tools = kulmo_test::OpenMenuPopup(frame, 2);
    EXPECT_TRUE(tools->actions()[0]->isEnabled());
    kulmo_test::CloseMenus(frame);
    QMenu* edit = kulmo_test::OpenMenuPopup(frame, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->actions()[0]->isEnabled());
    EXPECT_FALSE(edit->actions()[1]->isEnabled()) << "no enabler and no handler: disabled";
}

TEST_F(FrameTest, MenuInitialisationReachesTheApplicationAndSetsCheckMarks) {
    // The first round shows that a stored mark is cleared, the second that one is set, and the
    // third that a mark from the round before does not linger.
    for (bool shown : {false, true, false}) {
        SCOPED_TRACE(shown);
        rec.elevationShown = shown;
        const int before = rec.initMenus;
        QMenu* window = kulmo_test::OpenMenuPopup(frame, 3);
        ASSERT_NE(window, nullptr);
        // Exactly one initialisation for each opening, not one for each popup on the bar.
        EXPECT_EQ(rec.initMenus, before + 1);
        EXPECT_EQ(window->actions()[0]->isChecked(), shown)
            << "the stored check mark is never seen";
        kulmo_test::CloseMenus(frame);
    }
}

// Triggers the item while its popup is open, then closes the menu and turns the loop so that the
// command can arrive. The comparison with a one-element list also rules out a second run.
TEST_F(FrameTest, ChosenMenuItemRunsItsCommandAfterTheMenuCloses) {
    QMenu* file = kulmo_test::OpenMenuPopup(frame, 0);
    ASSERT_NE(file, nullptr);
    file->actions()[0]->trigger();
    kulmo_test::CloseMenus(frame);
    kulmo_test::RunLoopFor(10);
    EXPECT_EQ(rec.commands, std::vector<int>{kNew});
}

TEST_F(FrameTest, MenuHintsCoverTheStatusBarUntilTheMenuCloses) {
    EXPECT_EQ(Hint(), "<fields>");
    QMenu* file = kulmo_test::OpenMenuPopup(frame, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Hint(), "File popup") << "the string below the first item's number";
    struct Case {
        int position;
        std::string hint;
    };
    // Positions count separators and nested popups too. The empty strings are real expectations:
    // the hint still covers the fields, otherwise Hint would return "<fields>".
    const Case cases[] = {
        {0, "New hint"},
        {1, ""},              // an item without a string
        {3, ""},              // a separator
        {4, "Import popup"},  // a nested popup: below its first item
        {6, "Exit hint "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_TRUE(kulmo_test::HighlightMenuItem(file, c.position));
        EXPECT_EQ(Hint(), c.hint);
    }
    kulmo_test::CloseMenus(frame);
    EXPECT_EQ(Hint(), "<fields>");
    // -2 means that no hint is shown. It differs from -1, which PopupHintId returns for a popup
    // with no usable first item.
    EXPECT_EQ(app->frame->GetShownHint(), -2);
    QMenu* edit = kulmo_test::OpenMenuPopup(frame, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Hint(), "Edit popup");
}

// Buttons follow the same three rules as menu items, but they are brought up to date in idle time,
// so each change of a flag needs a turn of the loop before it can be seen.
TEST_F(FrameTest, IdleTimeEnablesToolBarButtonsThroughTheEnablers) {
    auto* contents = dynamic_cast<TButtonGadget*>(app->bar->GadgetWithId(kContents));
    auto* del = dynamic_cast<TButtonGadget*>(app->bar->GadgetWithId(kDelete));
    ASSERT_TRUE(manualButton && contents && del);
    rec.manualEnabled = true;
    kulmo_test::RunLoopFor(30);
    EXPECT_TRUE(manualButton->GetEnabled());
    EXPECT_TRUE(contents->GetEnabled()) << "a handler and no enabler";
    EXPECT_FALSE(del->GetEnabled()) << "no handler";
    rec.manualEnabled = false;
    const int before = rec.asks[kManual];
    kulmo_test::RunLoopFor(30);
    EXPECT_FALSE(manualButton->GetEnabled());
    EXPECT_GT(rec.asks[kManual], before);
}

TEST_F(FrameTest, ButtonClickPostsItsCommandAfterComingBackUp) {
    // Idle time must have enabled the button first; a click on a disabled one would send nothing.
    kulmo_test::RunLoopFor(30);
    const TRect b = manualButton->GetBounds();
    HWND bar = app->bar->GetHandle();
    // Clicks the centre in the bar's client coordinates: with left 10 and width 24, x is 10 + 12 =
    // 22.
    kulmo_test::Click(bar, b.left + b.Width() / 2, b.top + b.Height() / 2);
    kulmo_test::RunLoopFor(10);
    ASSERT_EQ(rec.commands, std::vector<int>{kManual});
    EXPECT_FALSE(rec.buttonPressedAtCommand);
    rec.commands.clear();
    rec.manualEnabled = false;
    // The flag alone does not disable the button; an idle pass has to ask the enabler before the
    // second click.
    kulmo_test::RunLoopFor(30);
    kulmo_test::Click(bar, b.left + b.Width() / 2, b.top + b.Height() / 2);
    kulmo_test::RunLoopFor(10);
    EXPECT_TRUE(rec.commands.empty()) << "a disabled button sends nothing";
}

TEST_F(FrameTest, ButtonHintShowsWhileTheMouseIsOverIt) {
    HWND bar = app->bar->GetHandle();
    const TRect b = manualButton->GetBounds();
    // Three pixels in from the corner is enough to be inside the button and off its outer edge.
    kulmo_test::MoveMouse(bar, b.left + 3, b.top + 3);
    EXPECT_EQ(Hint(), "Manual control hint");
    const TRect c = app->bar->GadgetWithId(kContents)->GetBounds();
    kulmo_test::MoveMouse(bar, c.left + 3, c.top + 3);
    EXPECT_EQ(Hint(), "Contents hint");
    const TRect client = app->bar->GetClientRect();
    // The far corner of the bar lies beyond the last button, so leaving a button must bring the
    // fields back even though the mouse is still over the bar.
    kulmo_test::MoveMouse(bar, client.right - 2, client.bottom - 2);
    EXPECT_EQ(Hint(), "<fields>");
}

// The status bar puts in its message field itself, ahead of the three fields from InitMainWindow,
// so four ids are expected.
TEST_F(FrameTest, StatusBarFieldsInOrderAfterTheMessageField) {
    std::vector<int> ids;
    for (TGadget* g = app->status->FirstGadget(); g; g = app->status->NextGadget(*g)) {
        ASSERT_NE(dynamic_cast<TTextGadget*>(g), nullptr);
        ids.push_back(g->GetId());
    }
    EXPECT_EQ(ids, (std::vector<int>{IDG_MESSAGE, 20002, 20000, 20001}));
    auto* wide = static_cast<TTextGadget*>(app->status->GadgetWithId(20002));
    EXPECT_GE(wide->GetBounds().Width(), 18 * app->status->GetFontAverageWidth());
    EXPECT_STREQ(wide->GetText(), "") << "blank until written";
}

// A clock field is written far more often than its text changes, so writing equal text must not
// cause a repaint. The loop runs before each count is read, because painting happens later than
// SetText; the last step, with one digit changed, shows that the count does react.
TEST_F(FrameTest, SettingTheShownTextRepaintsNothing) {
    auto* time = static_cast<TTextGadget*>(app->status->GadgetWithId(20000));
    time->SetText("09:05:03");
    kulmo_test::RunLoopFor(30);
    const int painted = app->status->GetPaintCount();
    time->SetText("09:05:03");
    kulmo_test::RunLoopFor(30);
    EXPECT_EQ(app->status->GetPaintCount(), painted);
    time->SetText("09:05:04");
    kulmo_test::RunLoopFor(30);
    EXPECT_GT(app->status->GetPaintCount(), painted);
}

// The outer widget covers the whole window with its caption, and its geometry is relative to the
// parent. It must equal the Attr values exactly, both after creation and after a minimise and
// restore.
TEST_F(FrameTest, ChildFrameWithCaptionSitsAtItsPlaceAndMinimisesWithinTheParent) {
    TWindow* client = app->frame->GetClientWindow();
    auto* child = new TFrameWindow(client, "Azimut");
    child->Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_MINIMIZEBOX;
    child->Attr.X = 0;
    child->Attr.Y = 0;
    child->Attr.W = 250;
    child->Attr.H = 250;
    child->Create();
    QWidget* outer = WidgetOfWindow(child->GetHandle());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->geometry(), QRect(0, 0, 250, 250));
    // The child must be embedded in the parent, not a top-level window of the desktop.
    EXPECT_FALSE(outer->isWindow());
    const TRect inner = child->GetClientRect();
    EXPECT_LT(inner.Height(), 250) << "the caption takes room";
    child->ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(child->GetHandle()));
    child->ShowWindow(SW_RESTORE);
    EXPECT_FALSE(IsIconic(child->GetHandle()));
    EXPECT_EQ(outer->geometry(), QRect(0, 0, 250, 250));
    child->Hide();
    EXPECT_FALSE(child->IsWindowVisible());
    child->Show(SW_SHOW);
    EXPECT_TRUE(child->IsWindowVisible());
    kulmo_test::SaveScreenshot(frame, "classlib_frame_with_child");
}

constexpr uint32_t kDisplayStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_MINIMIZEBOX;

// Create reads the style and place from Attr, so these are filled in first. The place is the outer
// rectangle, caption included.
TFrameWindow* NewDisplayChild(TWindow* parent, const char* title, const QRect& place) {
    auto* child = new TFrameWindow(parent, title);
    child->Attr.Style = kDisplayStyle;
    child->Attr.X = place.x();
    child->Attr.Y = place.y();
    child->Attr.W = place.width();
    child->Attr.H = place.height();
    child->Create();
    return child;
}

// The colour in the middle of the icon picture of a minimised child.
QColor IconColour(HWND hwnd) {
    QWidget* outer = WidgetOfWindow(hwnd);
    const QImage shot = outer->grab().toImage();
    // Halfway across and 18 pixels down falls inside the icon picture, above the title.
    return shot.pixelColor(shot.width() / 2, 18);
}

TEST_F(FrameTest, MinimisedChildrenLieSideBySideAlongTheBottomAndComeBackInPlace) {
    TWindow* client = app->frame->GetClientWindow();
    const QRect places[] = {{0, 0, 250, 250}, {250, 0, 250, 250}, {0, 250, 400, 100}};
    const char* titles[] = {"Azimut", "Elevation", "Status"};
    std::vector<TFrameWindow*> kids;
    std::vector<TRect> inner;
    for (int i = 0; i < 3; ++i) {
        kids.push_back(NewDisplayChild(client, titles[i], places[i]));
        kids.back()->SetIcon(nullptr, 1);
        // Client sizes are taken before minimising, to be compared after the restore.
        inner.push_back(kids.back()->GetClientRect());
    }
    kulmo_test::RunLoopFor(30);
    for (TFrameWindow* k : kids) k->ShowWindow(SW_MINIMIZE);
    kulmo_test::RunLoopFor(30);
    kulmo_test::SaveScreenshot(frame, "classlib_minimised_children");

    const int parentHeight = ClientWidgetOfWindow(client->GetHandle())->height();
    std::vector<QRect> icons;
    for (TFrameWindow* k : kids) {
        SCOPED_TRACE(k->GetCaption());
        EXPECT_TRUE(IsIconic(k->GetHandle()));
        const QRect r = WidgetOfWindow(k->GetHandle())->geometry();
        // QRect::bottom() is the last row inside the rectangle, hence the minus one: in a parent
        // 300 high, an icon resting on the edge has bottom 299.
        EXPECT_EQ(r.bottom(), parentHeight - 1) << "on the parent's bottom edge";
        EXPECT_LT(r.width(), 100);
        EXPECT_FALSE(ClientWidgetOfWindow(k->GetHandle())->isVisible()) << "only the icon shows";
        EXPECT_EQ(IconColour(k->GetHandle()), QColor(255, 0, 0)) << "icon 1";
        // Compares with the icons already collected, so each pair is checked once.
        for (const QRect& other : icons) EXPECT_FALSE(r.intersects(other)) << "icons overlap";
        icons.push_back(r);
    }
    EXPECT_TRUE(icons[0].left() < icons[1].left() && icons[1].left() < icons[2].left());

    // Restoring the middle one frees its place for the next window minimised.
    kids[1]->ShowWindow(SW_RESTORE);
    kids[1]->ShowWindow(SW_MINIMIZE);
    // The icons on either side still hold their places, so the gap between them is the first free
    // one and the window returns to it.
    EXPECT_EQ(WidgetOfWindow(kids[1]->GetHandle())->geometry(), icons[1]);

    // Restoring must give back the original outer rectangle and client size, not a place derived
    // from the icon.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(titles[i]);
        kids[i]->ShowWindow(SW_RESTORE);
        EXPECT_FALSE(IsIconic(kids[i]->GetHandle()));
        EXPECT_EQ(WidgetOfWindow(kids[i]->GetHandle())->geometry(), places[i]);
        EXPECT_EQ(kids[i]->GetClientRect(), inner[i]);
        EXPECT_TRUE(ClientWidgetOfWindow(kids[i]->GetHandle())->isVisible());
    }
}

TEST_F(FrameTest, TheMinimiseBoxMakesAnIconAndADoubleClickOnItRestores) {
    const QRect place(250, 0, 250, 250);
    TFrameWindow* child = NewDisplayChild(app->frame->GetClientWindow(), "Elevation", place);
    kulmo_test::RunLoopFor(20);
    QWidget* outer = WidgetOfWindow(child->GetHandle());
    // Aims at the minimise box at the right end of the caption: for a width of 250 this is x 239,
    // y 11.
    QTest::mouseClick(outer, Qt::LeftButton, {}, QPoint(place.width() - 11, 11));
    ASSERT_TRUE(IsIconic(child->GetHandle()));
    // The width is read again here because the widget has shrunk to the icon by now.
    QTest::mouseDClick(outer, Qt::LeftButton, {}, QPoint(outer->width() / 2, 18));
    EXPECT_FALSE(IsIconic(child->GetHandle()));
    EXPECT_EQ(outer->geometry(), place);
}

// Each of the three windows has a different source for its icon, and each source has its own
// colour, so the colour tells which one was used.
TEST_F(FrameTest, MinimisedChildShowsItsOwnIconElseItsClassIconElseIconOne) {
    TWindow* client = app->frame->GetClientWindow();
    auto* own = NewDisplayChild(client, "Own icon", QRect(0, 0, 200, 150));
    own->SetIcon(nullptr, 1001);
    auto* plain = NewDisplayChild(client, "No icon", QRect(200, 0, 200, 150));

    // A fresh bitmap is black, which sets it apart from the teal of icon 1001 and the red of icon
    // 1.
    HICON classIcon = CreateCompatibleBitmap(nullptr, 16, 16);  // black
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.hIcon = classIcon;
    wc.lpszClassName = "IconClassWindow";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND ofClass = CreateWindow("IconClassWindow", "Class icon", kDisplayStyle, 0, 150, 200, 100,
                                client->GetHandle(), nullptr, nullptr, nullptr);
    ASSERT_NE(ofClass, nullptr);

    struct Case {
        const char* name;
        HWND hwnd;
        QColor colour;
    };
    const Case cases[] = {
        {"own icon 1001", own->GetHandle(), QColor(0, 128, 128)},
        {"program's icon 1", plain->GetHandle(), QColor(255, 0, 0)},
        {"class icon", ofClass, QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses the plain API call because the third window has no TFrameWindow behind it.
        ShowWindow(c.hwnd, SW_MINIMIZE);
        EXPECT_EQ(IconColour(c.hwnd), c.colour);
    }
    // The window goes before its class, since a class in use cannot be unregistered, and the
    // bitmap goes last because the class refers to it.
    DestroyWindow(ofClass);
    UnregisterClass("IconClassWindow", nullptr);
    DeleteObject(classIcon);
}

// The colour in the middle of a window's title-bar icon.
QColor WindowIconColour(HWND hwnd) {
    const QImage picture = WidgetOfWindow(hwnd)->windowIcon().pixmap(32, 32).toImage();
    // The pixmap may be smaller than the 32 by 32 asked for, so the middle is taken from its real
    // size. With no icon the result is an invalid QColor, which equals neither expected colour.
    return picture.isNull() ? QColor()
                            : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// Covers both moments of setting an icon: before the window exists, as InitMainWindow does, and on
// a live window, where the change must show at once.
TEST_F(FrameTest, TheFrameCarriesItsIconAsItsWindowIcon) {
    EXPECT_EQ(WindowIconColour(frame), QColor(0, 128, 128)) << "icon 1001, set before it existed";
    app->frame->SetIcon(nullptr, 1);
    EXPECT_EQ(WindowIconColour(frame), QColor(255, 0, 0)) << "icon 1";
}

TEST_F(FrameTest, Screenshot) {
    auto* where = static_cast<TTextGadget*>(app->status->GadgetWithId(20002));
    where->SetText("AO-10  /  new.sdb");
    static_cast<TTextGadget*>(app->status->GadgetWithId(20000))->SetText("09:05:03");
    static_cast<TTextGadget*>(app->status->GadgetWithId(20001))->SetText("no Scanner");
    kulmo_test::RunLoopFor(50);
    EXPECT_FALSE(kulmo_test::SaveScreenshot(frame, "classlib_test_frame").isEmpty());
    QMenu* file = kulmo_test::OpenMenuPopup(frame, 0);
    ASSERT_NE(file, nullptr);
    kulmo_test::HighlightMenuItem(file, 0);
    kulmo_test::SaveWidgetScreenshot(file, "classlib_test_frame_file_menu");
    kulmo_test::SaveScreenshot(frame, "classlib_test_frame_hint");
}

TEST(BitmapResource, AMissingPictureThrowsAndAButtonWithoutOneStaysBlank) {
    RegisterModuleResources(test_resources::Module());
    TBitmap found(*GetProgramModule(), 1);
    EXPECT_NE(found.GetHandle(), nullptr);
    EXPECT_GT(found.Width(), 0);
    // Neither number has a bitmap; 2 lies right beside the existing 1, so a lookup that settles
    // for a neighbour would be noticed.
    for (int id : {9999, 2}) {
        SCOPED_TRACE(id);
        // A plain try block, because the message is checked as well: it must name the missing
        // number.
        try {
            TBitmap missing(*GetProgramModule(), id);
            ADD_FAILURE() << "no exception";
        } catch (const xmsg& e) {
            EXPECT_NE(e.why().find(std::to_string(id)), std::string::npos) << e.why();
        }
        EXPECT_THROW(TBitmap(GetProgramModule()->GetInstance(), id), TXOwl);
    }
    // The button meets the same missing picture but must keep the exception to itself and still
    // report a usable width.
    TButtonGadget button(9999, 9999);
    TSize size;
    EXPECT_NO_THROW(size = button.GetDesiredSize());
    EXPECT_GT(size.cx, 0);
}

// The hint number of a popup is its first item's number minus one: 500 gives 499. If the first
// item is itself a popup, that popup's hint number is used instead, so outer gives 499 - 1 = 498.
// A leading separator or an empty popup gives -1.
TEST(PopupHint, OneBelowTheFirstItemAndNestedPopupsCountWithTheirOwnHint) {
    HMENU inner = CreatePopupMenu();
    for (int id = 500; id < 508; ++id) AppendMenu(inner, MF_STRING, id, "item");  // 8 items
    HMENU outer = CreatePopupMenu();
    AppendMenu(outer, MF_POPUP, reinterpret_cast<uintptr_t>(inner), "inner");
    AppendMenu(outer, MF_STRING, 600, "after");
    HMENU leading = CreatePopupMenu();
    AppendMenu(leading, MF_SEPARATOR, 0, nullptr);
    HMENU empty = CreatePopupMenu();
    EXPECT_EQ(PopupHintId(inner), 499);
    EXPECT_EQ(PopupHintId(outer), 498);
    EXPECT_EQ(PopupHintId(leading), -1);
    EXPECT_EQ(PopupHintId(empty), -1);
    // Destroying a menu destroys its nested popups too, so inner needs no call of its own.
    DestroyMenu(outer);
    DestroyMenu(leading);
    DestroyMenu(empty);
}

// Leaves the application to the test body, so that settings can be changed before the main window
// is created.
class ApplicationRun : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterModuleResources(test_resources::Module());
        record = &rec;
    }
    void TearDown() override { record = nullptr; }
    Record rec;
};

TEST_F(ApplicationRun, ExitCommandEndsTheLoopOnlyWhenTheCloseCheckAgrees) {
    TestApp app;
    app.allowClose = false;
    bool stillOpen = false;
    // app.frame is still null here; it is read when the timer fires inside Run, after the window
    // has been built.
    QTimer::singleShot(50, [&]() { app.frame->PostMessage(WM_COMMAND, CM_EXIT, 0); });
    // The second timer fires 70 ms after the first exit command. If the refusal had been ignored,
    // the loop would have ended or the window would be gone, and stillOpen would be false. The
    // same command then succeeds because only the flag has changed.
    QTimer::singleShot(120, [&]() {
        stillOpen = app.frame->IsWindow();
        app.allowClose = true;
        app.frame->PostMessage(WM_COMMAND, CM_EXIT, 0);
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(app.GetMainWindow()->IsWindow());
}

TEST_F(ApplicationRun, ShowCommandOfTheMainWindow) {
    TestApp app;
    // Must be set before InitInstance, which shows the main window in the way nCmdShow asks.
    app.nCmdShow = SW_SHOWMINNOACTIVE;
    app.InitInstance();
    EXPECT_TRUE(IsIconic(app.frame->GetHandle()));
}

}  // namespace
