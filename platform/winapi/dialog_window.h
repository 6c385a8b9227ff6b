// The Qt side of dialogs: the widget built from a dialog template, its controls, the dialog
// font and its dialog units. For the window system's own layers and tests.
#pragma once

#include <QDialog>
#include <QFont>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/winapi/dialog.h"

// The Qt font for a template font: "MS Sans Serif" (and the other proportional faces) become
// Liberation Sans, "Courier" and "Courier New" Liberation Mono, the Times faces Liberation
// Serif; the size is the point size at 96 pixels per inch.
QFont DialogFont(const char* faceName, int pointSize);
// The font of a template: its own with DS_SETFONT, else the system font.
QFont DialogFontOf(const DialogTemplate& dialog);
// Dialog base units of a dialog font: cx the mean width of the letters A-Z and a-z, cy the
// height, both measured on the font one pixel larger (the stand-in faces run wider than the
// faces the templates were laid out for). One dialog unit is cx / 4 pixels across and cy / 8
// pixels down.
SIZE DialogBaseUnits(const QFont& font);
// Dialog units to pixels with the given base units (rounded as MulDiv does).
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits);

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

class DialogControl;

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

    // Sends WM_INITDIALOG; then the dialog shows when its template (or the modal run) asks.
    void Initialize();
    // Runs the modal loop until EndDialog; answers its result.
    int RunModal();
    void End(int result);
    bool Ended() const { return ended_; }
    bool Modal() const { return modal_; }
    int Result() const { return result_; }

    DialogControl* Control(int id) const;  // null when there is none
    DialogControl* ControlOfWidget(const QWidget* widget) const;
    const std::vector<std::unique_ptr<DialogControl>>& Controls() const { return controls_; }
    int DefaultButtonId() const;  // IDOK when there is no default push button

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
    void MoveInGroup(DialogControl& from, int step);

    const DialogTemplate& template_;
    HWND owner_ = nullptr;
    HWND hwnd_ = nullptr;
    DLGPROC proc_ = nullptr;
    LPARAM param_ = 0;
    QFont font_;
    SIZE baseUnits_;
    std::vector<std::unique_ptr<DialogControl>> controls_;
    int defaultId_ = 0;
    bool initialized_ = false;
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
};

// One control of a dialog: its widget, its window and the messages it answers.
class DialogControl {
  public:
    DialogControl(DialogWindow& dialog, const DialogControlTemplate& control, ControlKind kind,
                  QWidget* widget, int groupIndex);

    int Id() const { return id_; }
    ControlKind Kind() const { return kind_; }
    uint32_t Style() const { return style_; }
    QWidget* Widget() const { return widget_; }
    HWND Handle() const { return hwnd_; }
    void SetHandle(HWND hwnd) {
        hwnd_ = hwnd;
        SyncWindowText();
    }
    int GroupIndex() const { return group_; }  // index of the control that starts its group
    bool IsAutomatic() const;                  // automatic check box or radio button
    bool IsDefaultButton() const;

    LRESULT Message(UINT msg, WPARAM wParam, LPARAM lParam);
    // The texts the user sees.
    QString Text() const;
    void SetText(const QString& text);
    bool Checked() const;
    void SetChecked(bool on);
    // What the user does: presses the button (an automatic radio button also clears the others
    // of its group), picks an item, types a text. Each sends its notification.
    void Click();
    void PickItem(int index);
    void Type(const QString& text);

    // List and combo box contents.
    int Count() const;
    QString ItemText(int index) const;
    int CurrentIndex() const;
    int AddItem(const QString& text);  // in its sorted place when sorting
    int InsertItem(int index, const QString& text);
    int FindPrefix(int startAfter, const QString& prefix) const;  // letter case ignored
    int FindExact(int startAfter, const QString& text) const;
    void SetCurrentIndex(int index);  // -1 none; sends nothing

    void ConnectNotifications();
    // Takes over a text that was given to the control's window directly (SetWindowText).
    void Reconcile();

  private:
    bool Sorted() const;
    void SetShownText(const QString& text);
    QString ShownText() const;
    // Keeps the window's own text (GetWindowText) equal to what the control shows.
    void SyncWindowText();
    DialogWindow& dialog_;
    int id_;
    ControlKind kind_;
    uint32_t style_;
    QWidget* widget_;
    HWND hwnd_ = nullptr;
    int group_;
    bool quiet_ = false;  // set while the program changes the control: no notification
    bool reconciling_ = false;
    QObject guard_;       // ends the widget's signal connections together with this object
    std::string synced_;  // the window's text as the control last wrote it
};
