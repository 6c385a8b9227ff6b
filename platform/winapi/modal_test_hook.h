// Acting inside modal dialogs, message boxes and file dialogs from a test.
//
// A test queues a handler with ExpectModal before it triggers the action that opens the
// dialog. When the next modal run (DialogBox, TDialog::Execute, MessageBox, a file dialog)
// enters its loop, the first queued handler is taken off the queue and called inside that loop
// with an accessor to the open window. The handler fills fields, picks items, presses buttons
// and ends the run (Ok, Cancel, Answer, ChooseFile, ...). A window opened by the handler's own
// actions (a message box that an OK button brings up) takes the next queued handler, while the
// first handler waits in its call. A run whose handler returns without ending it is ended as
// Cancel, and so is a window that a handler's actions open while no handler is queued for it
// (with a warning, counted by UnexpectedModalRuns), so a test cannot hang on a forgotten
// window. Outside handlers, a run with no handler queued waits for the user as in the program.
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
// Texts are Windows-1252 bytes, as the window system keeps them; line breaks of a message box
// text read as "\n".
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/types.h"

class QDialog;
class QWidget;

enum class ModalKind { Dialog, MessageBox, FileDialog };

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
    virtual std::string Text() const { return {}; }
    virtual UINT Flags() const { return 0; }
    virtual std::vector<int> Answers() const { return {}; }
    virtual void Answer(int answer);

    // Dialogs: controls by id. SetItemText types into an edit field (held to its limit, as
    // typing is) and sends its change notification; Select picks an item of a list or combo box
    // as the user would (with its selection-change notification); Click presses a button as the
    // user would (an automatic check box toggles, an automatic radio button takes the mark from
    // the others of its group); Check sets a mark without notification.
    virtual bool HasItem(int) const { return false; }
    virtual std::string ItemText(int) const { return {}; }
    virtual void SetItemText(int, const std::string&) {}
    virtual void Click(int) {}
    virtual void Check(int, bool) {}
    virtual bool IsChecked(int) const { return false; }
    virtual bool IsVisible(int) const { return false; }
    virtual bool IsEnabled(int) const { return false; }
    virtual int ItemCount(int) const { return 0; }
    virtual std::string ItemTextAt(int, int) const { return {}; }
    virtual int SelectedIndex(int) const { return -1; }
    virtual void Select(int, int) {}
    virtual bool SelectText(int id, const std::string& text);  // first item equal to text
    virtual int FocusedId() const { return 0; }                // 0 when no control has the focus
    // Keys as the user presses them: Enter, Esc, Tab (Shift+Tab with back), an arrow key.
    virtual void PressEnter() {}
    virtual void PressEscape() {}
    virtual void PressTab(bool = false) {}
    virtual void PressArrow(bool) {}  // true: down/right, false: up/left
    // Close on the system menu and Alt+F4 (both close the window the same way).
    virtual void SystemClose() {}
    virtual void PressAltF4() {}

    // Ok and Cancel: the OK and Cancel buttons of a dialog or a message box, or of a file
    // dialog (Ok there takes the name the dialog offers).
    virtual void Ok() {}
    virtual void Cancel() {}

    // File dialogs: the name offered, the filters shown ("description (patterns)") and choosing
    // a file: the name is typed into the name field and the dialog's OK pressed.
    virtual std::string OfferedFileName() const { return {}; }
    virtual std::string Directory() const { return {}; }
    virtual std::vector<std::string> Filters() const { return {}; }
    virtual void ChooseFile(const std::string&) {}

    // Lets the modal loop run for this long (timers fire, posted messages are handled).
    void Wait(int milliseconds);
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

// For the window system's modal loops: runs dialog->exec(), calling the next queued handler
// inside the loop. When the handler returns and the run is still open, endUnfinished ends it.
void RunModalLoop(QDialog* dialog, ModalAccess& access, const std::function<void()>& endUnfinished);
