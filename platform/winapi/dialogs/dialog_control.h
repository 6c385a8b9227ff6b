// The controls of dialogs: their kinds, the base of the control classes (one class per kind, in
// dialog_buttons.h, dialog_edit.h, dialog_lists.h and dialog_statics.h) and the factory that
// builds a control from its template. For the window system's own layers and tests.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "platform/winapi/system/resource_types.h"
#include "platform/winapi/types.h"

class DialogControl;
class DialogWindow;
class QWidget;

// What a control of a template turns into. The class names of the Borland custom controls
// ("BorBtn", "BorCheck", "BorRadio", "BorStatic", "BorShade") map onto the standard kinds.
enum class ControlKind {
    PushButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Text,   // static text: left, centred or right
    Frame,  // black, grey or white frame or rectangle
    Icon,
    Edit,
    ListBox,
    ComboBox,
};
ControlKind ControlKindOf(const char* windowClass, uint32_t style);
const char* ControlKindName(ControlKind kind);  // "push button", "edit field", ...

// What a control is built from: its dialog, its template entry, the module of its pictures and
// the index of the control that starts its group.
struct ControlSource {
    DialogWindow& dialog;
    const DialogControlTemplate& item;
    HINSTANCE instance;
    int groupIndex;
};

// Builds the control of a template entry: its widget in its place, its window, its signals.
std::unique_ptr<DialogControl> MakeDialogControl(const ControlSource& source);

// One control of a dialog: its widget, its window and the messages it answers.
class DialogControl {
  public:
    virtual ~DialogControl();
    DialogControl(const DialogControl&) = delete;
    DialogControl& operator=(const DialogControl&) = delete;

    int Id() const { return id_; }
    ControlKind Kind() const { return kind_; }
    uint32_t Style() const { return style_; }
    QWidget* Widget() const { return widget_; }
    HWND Handle() const { return hwnd_; }
    int GroupIndex() const { return group_; }  // index of the control that starts its group
    bool IsTabStop() const;                    // WS_TABSTOP on a control that takes the focus

    // A message to the control's window: the text messages, then the kind's own; the rest go
    // to DefWindowProc.
    LRESULT Message(UINT msg, WPARAM wParam, LPARAM lParam);
    // The text the user sees. A text given to the control's window past the control
    // (SetWindowText) is taken over first.
    QString Text() const;
    void SetText(const QString& text);
    void Reconcile();

    // What the dialog's keyboard asks of a control: Enter presses a focused push button, which
    // then shows the default border; the arrow keys move between the buttons of a group, and a
    // radio button reached so may mark itself.
    virtual bool IsPushButton() const { return false; }
    virtual bool MovesWithArrows() const { return false; }
    virtual void ReachedByArrow() {}

  protected:
    DialogControl(const ControlSource& source, ControlKind kind, QWidget* widget);

    // The text as the kind shows it. The base keeps it without showing it (list boxes, frames
    // and icons).
    virtual QString ShownText() const { return kept_; }
    virtual void SetShownText(const QString& text) { kept_ = text; }
    // The kind's own messages; nothing for a message it does not answer.
    virtual std::optional<LRESULT> KindMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }
    // The kind's part of building: whether it takes the focus, its place (from the template's,
    // in pixels), the signals of its widget.
    virtual bool TakesFocus() const { return true; }
    virtual QRect FitPlace(const QRect& place) { return place; }
    virtual void ConnectSignals() {}

    DialogWindow& Dialog() const { return dialog_; }
    // The receiver of the widget's signals: connections end together with the control.
    QObject* Receiver() { return &receiver_; }
    // Tells the dialog what happened (WM_COMMAND).
    void Notify(UINT code);
    // Set while the program changes the control: the widget's signals send no notification.
    bool Quiet() const { return quiet_; }
    // Runs a change of the program's with Quiet() set.
    template <class Change>
    void Quietly(Change change) {
        bool was = quiet_;
        quiet_ = true;
        change();
        quiet_ = was;
    }
    // Keeps the window's own text (GetWindowText) equal to what the control shows.
    void SyncWindowText();

  private:
    friend std::unique_ptr<DialogControl> MakeDialogControl(const ControlSource& source);
    void Place(const ControlSource& source);

    DialogWindow& dialog_;
    int id_;
    ControlKind kind_;
    uint32_t style_;
    QWidget* widget_;
    HWND hwnd_ = nullptr;
    int group_;
    QString kept_;
    bool quiet_ = false;
    bool reconciling_ = false;
    std::string synced_;  // the window's text as the control last wrote it
    QObject receiver_;
};
