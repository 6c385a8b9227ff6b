// The Qt side of dialogs: the widget built from a dialog template, with its controls, its modal
// run and its keyboard. For the window system's own layers and tests.
#pragma once

#include <QDialog>
#include <QFont>
#include <memory>
#include <vector>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/dialogs/dialog_control.h"
#include "platform/winapi/dialogs/dialog_units.h"

class DialogWindow : public QDialog {
  public:
    DialogWindow(const DialogTemplate& dialog, HINSTANCE instance, HWND owner, DLGPROC proc,
                 LPARAM param);
    ~DialogWindow() override;

    HWND Handle() const { return hwnd_; }
    HWND Owner() const { return owner_; }
    const DialogTemplate& Template() const { return template_; }
    SIZE BaseUnits() const { return baseUnits_; }
    const QFont& TemplateFont() const { return font_; }

    // Sends WM_INITDIALOG; then a modeless dialog shows when its template asks.
    void Initialize();
    // Runs the modal loop until EndDialog and answers its result. The dialog is application
    // modal before it shows, and the owner is disabled for the run.
    int RunModal();
    void End(int result);
    bool Ended() const { return ended_; }
    bool Modal() const { return modal_; }
    int Result() const { return result_; }

    DialogControl* Control(int id) const;  // null when there is none
    DialogControl* ControlOfWidget(const QWidget* widget) const;
    DialogControl* FocusedControl() const;  // the control whose widget (or inner widget) has
                                            // the dialog's focus; null for none
    const std::vector<std::unique_ptr<DialogControl>>& Controls() const { return controls_; }
    int DefaultButtonId() const;  // IDOK when there is no default push button
    // The push button that shows the default border: the one Enter presses, that is the
    // focused push button, else the template's default push button; null for neither.
    DialogControl* BorderedButton() const;

    // Message to the dialog's window (through whatever procedure it has now).
    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam);
    // The dialog's own procedure: the dialog procedure first, then the default handling.
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
    // A control tells the dialog what happened (WM_COMMAND).
    void Notify(const DialogControl& control, UINT code);
    // Keyboard of the dialog: Enter, Esc, Alt+F4 and the arrow keys inside a group.
    bool HandleKey(QKeyEvent* event);

    // The dialog whose widget (or one of its controls' widgets) this is, or null.
    static DialogWindow* Of(HWND hwnd);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;  // Qt's own Esc handling: left to HandleKey
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(HINSTANCE instance);
    void Watch(QWidget* widget);  // the dialog sees the keys and paints of a control's widgets
    bool InPopup(QObject* watched) const;
    void FocusFirstTabStop();
    void MoveInGroup(DialogControl& from, int step);
    void MoveDefaultBorder();
    void SendCommand(int id);  // WM_COMMAND of the button id, as a press of it sends

    const DialogTemplate& template_;
    HWND owner_ = nullptr;
    HWND hwnd_ = nullptr;
    DLGPROC proc_ = nullptr;
    LPARAM param_ = 0;
    QFont font_;
    SIZE baseUnits_;
    std::vector<std::unique_ptr<DialogControl>> controls_;
    int defaultId_ = 0;
    HWND disabledOwner_ = nullptr;  // the owner's window while the modal run keeps it disabled
    bool initialized_ = false;
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
};
