// Acting inside modal dialogs, message boxes and file dialogs from a test.
//
// A test queues a handler with ExpectModal before it triggers the action that opens the
// dialog. When the next modal run (DialogBox, TDialog::Execute, MessageBox, a file dialog)
// enters its loop, the first queued handler is taken off the queue and called inside that loop,
// once the window shows and has become active, with an accessor to the open window. The handler
// fills fields, picks items, presses buttons and ends the run (Ok, Cancel, Answer, ChooseFile,
// ...). A window opened by the handler's own actions (a message box that an OK button brings
// up) takes the next queued handler, while the first handler waits in its call. A run whose handler
// returns without ending it is ended as Cancel, and so is a window that a handler's actions open
// while no handler is queued for it (with a warning, counted by UnexpectedModalRuns), so a test
// cannot hang on a forgotten window. Outside handlers, a run with no handler queued fails the
// test and is ended as Cancel when a failure reporter is installed (the test main installs
// one); without one, as in the program, it waits for the user.
//
//   ExpectModal([](ModalAccess& box) {
//       EXPECT_EQ(box.Text(), "Position out of Range");
//       box.Answer(IDOK);
//   });
//   ExpectModal([](ModalAccess& dlg) {
//       dlg.SetItemText(105, "100");
//       dlg.Click(IDOK);
//   });
//
// Mistakes fail the test through the reporter that the test main installs: an action that the
// window in front cannot perform (Click on a message box, an answer it has no button for, a
// control id the dialog lacks or whose kind does not take the action, typing into a field that
// is hidden, disabled or read-only, any action once the window has closed), and a handler that
// no modal run came for. The message names the action and the window, e.g.
//   Click(1) on message box "Confirmation": not possible in a message box
// After a failure the action does nothing and a query answers an empty value.
//
// Texts are Windows-1252 bytes, as the window system keeps them; line breaks of a message box
// text read as "\n".
//
// The hook watches the modal runs as the window system's modal observer, from the start of any
// program that links it.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/types.h"

class QWidget;

enum class ModalKind { Dialog, MessageBox, FileDialog };
const char* ModalKindName(ModalKind kind);  // "dialog", "message box", "file dialog"

class ModalAccess {
  public:
    virtual ~ModalAccess() = default;

    virtual ModalKind Kind() const = 0;
    virtual HWND Window() const { return nullptr; }  // the dialog's window; null for the others
    virtual QWidget* Widget() const = 0;
    virtual bool IsOpen() const = 0;  // false once the run has been ended
    virtual std::string Caption() const = 0;
    QImage Picture() const;  // what the window shows now

    // Message boxes: the text, the MB_ flags, the buttons' answers in order; Answer presses the
    // button of that answer (IDOK, IDCANCEL, IDYES, ...).
    virtual std::string Text() const;
    virtual UINT Flags() const;
    virtual std::vector<int> Answers() const;
    virtual void Answer(int answer);

    // Dialogs: controls by id. SetItemText types into an edit field or the field of a combo box
    // (held to its limit, as typing is) and sends its change notification; Select picks an item
    // of a list or combo box as the user would (with its selection-change notification); Click
    // presses a button as the user would (an automatic check box toggles, an automatic radio
    // button takes the mark from the others of its group; a disabled button does nothing);
    // Check sets a mark without notification. ItemText reads the text of any control.
    virtual bool HasItem(int id) const;
    virtual std::string ItemText(int id) const;
    virtual void SetItemText(int id, const std::string& text);
    virtual void Click(int id);
    virtual void Check(int id, bool on);
    virtual bool IsChecked(int id) const;
    virtual bool IsVisible(int id) const;
    virtual bool IsEnabled(int id) const;
    virtual int ItemCount(int id) const;
    virtual std::string ItemTextAt(int id, int index) const;
    virtual int SelectedIndex(int id) const;
    virtual void Select(int id, int index);
    virtual bool SelectText(int id, const std::string& text);  // first item equal to text
    virtual int FocusedId() const;                             // 0 when no control has the focus
    // The push button with the default border, the one Enter would press now (0 for none).
    virtual int DefaultBorderId() const;
    // Keys as the user presses them: Enter, Esc, Space, Tab (Shift+Tab with back), an arrow
    // key. They go where the keyboard's input goes: the dialog's focused control.
    virtual void PressEnter();
    virtual void PressEscape();
    virtual void PressSpace();
    virtual void PressTab(bool back = false);
    virtual void PressArrow(bool forward);  // true: down/right, false: up/left
    // Close on the system menu and Alt+F4 (both close the window the same way).
    virtual void SystemClose();
    virtual void PressAltF4();

    // Ok and Cancel: the OK and Cancel buttons of a dialog or a message box, or of a file
    // dialog (Ok there takes the name the dialog offers).
    virtual void Ok();
    virtual void Cancel();

    // File dialogs: the name offered, the filters shown ("description (patterns)") and choosing
    // a file: the name is typed into the name field and the dialog's OK pressed.
    virtual std::string OfferedFileName() const;
    virtual std::string Directory() const;
    virtual std::vector<std::string> Filters() const;
    virtual void ChooseFile(const std::string& name);

    // Lets the modal loop run for this long (timers fire, posted messages are handled).
    void Wait(int milliseconds);

  protected:
    // Reports a mistake of the test: "<action> on <kind> "<caption>": <reason>".
    void Fail(const std::string& action, const std::string& reason) const;
    // For an action this kind of window does not have.
    void Unavailable(const std::string& action) const;
    // For actions: true while the window is open, else reports the action.
    bool CheckOpen(const std::string& action) const;
};

using ModalHandler = std::function<void(ModalAccess&)>;

void ExpectModal(ModalHandler handler);
int PendingModalHandlers();
void ClearModalHandlers();
// Counts the modal runs (of any kind) since the program started, for tests that check that a
// window did not open.
int ModalRunCount();
// Counts the windows that opened inside a handler with no handler queued for them.
int UnexpectedModalRuns();

// Where the hook reports a test's mistakes. The test main installs a reporter that fails the
// running test; without one the message is logged and the program aborts. Answers the reporter
// it replaces.
using ModalFailureReporter = void (*)(const std::string& message);
ModalFailureReporter SetModalFailureReporter(ModalFailureReporter reporter);
void ReportModalFailure(const std::string& message);
// For the test main, after each test: drops the handlers still queued and answers how many
// handlers queued since the last call no modal run took (those that ClearModalHandlers dropped
// included).
int TakeUnusedModalHandlers();
