// TDialog: a dialog built from a dialog template of a module, and the control objects that
// reach its controls by id.
//
//   class GotoDialog : public TDialog {
//   public:
//       GotoDialog(TWindow* parent, TResId id) : TDialog(parent, id) {}
//       void SetupWindow() override;              // TDialog::SetupWindow() first
//       void CloseWindow(int retVal) override;    // TDialog::CloseWindow(retVal) first
//       void EvSatelliteSelChange();
//       DECLARE_RESPONSE_TABLE(GotoDialog);
//   };
//   DEFINE_RESPONSE_TABLE1(GotoDialog, TDialog)
//       EV_CBN_SELCHANGE(101, EvSatelliteSelChange),
//   END_RESPONSE_TABLE;
//
//   GotoDialog(client, 2).Execute();
//
// Commands and notifications of the controls go to the dialog's response table: an entry for
// the control and its notification (EV_CHILD_NOTIFY, EV_BN_CLICKED, EV_CBN_SELCHANGE, ...), or
// an EV_COMMAND entry for a button's click. Without an entry, control 1 (IDOK, also Enter when
// there is no other default button) runs CmOk, which calls CloseWindow(IDOK); control 2
// (IDCANCEL, also Esc), Close on the system menu and Alt+F4 run CmCancel, which ends the dialog
// without CloseWindow. Commands never travel on to the parent or the application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/classlib/window.h"
#include "platform/winapi/dialogs/dialog.h"

// Control notifications in response tables: void method().
#define EV_LBN_SELCHANGE(id, method) EV_CHILD_NOTIFY(id, LBN_SELCHANGE, method)
#define EV_LBN_DBLCLK(id, method) EV_CHILD_NOTIFY(id, LBN_DBLCLK, method)
#define EV_CBN_SELCHANGE(id, method) EV_CHILD_NOTIFY(id, CBN_SELCHANGE, method)
#define EV_CBN_EDITCHANGE(id, method) EV_CHILD_NOTIFY(id, CBN_EDITCHANGE, method)
#define EV_EN_CHANGE(id, method) EV_CHILD_NOTIFY(id, EN_CHANGE, method)

class TControl;

class TDialog : public TWindow {
  public:
    // module null: the program's module.
    TDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~TDialog() override;

    // Runs the dialog modally; answers IDOK, IDCANCEL or the value given to CloseWindow or
    // Destroy (-1 when the module has no such dialog). The timer and posted messages go on
    // being handled meanwhile.
    virtual int Execute();
    bool IsModal() const { return modal_; }
    TResId GetResourceId() const { return resId_; }

    // The set-up step: runs once the controls exist, before the dialog shows. Binds the
    // control objects; derived classes call it first and then fill their controls.
    void SetupWindow() override;
    // The close step: when CanClose agrees, ends the dialog with retVal. The controls can still
    // be read afterwards until Execute returns.
    void CloseWindow(int retVal = IDCANCEL) override;
    // Ends the dialog with retVal (a modal one returns it from Execute).
    void Destroy(int retVal = IDCANCEL) override;

    virtual void CmOk();      // CloseWindow(IDOK)
    virtual void CmCancel();  // Destroy(IDCANCEL)

    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT EvCommand(UINT id, HWND control, UINT notifyCode) override;
    void EvClose() override;

    // The controls by id.
    HWND GetDlgItem(int id) const;
    void SetDlgItemText(int id, const char* text) const;
    UINT GetDlgItemText(int id, char* buffer, int maxCount) const;
    std::string GetDlgItemString(int id) const;
    void CheckDlgButton(int id, UINT check) const;
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId) const;
    LRESULT SendDlgItemMessage(int id, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void ShowDlgItem(int id, bool show) const;
    void EnableDlgItem(int id, bool enable) const;

  protected:
    HWND PerformCreate() override;  // a modeless dialog

  private:
    friend class TControl;
    static BOOL DialogProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Adopt(TControl* control);
    void Release(TControl* control);

    TResId resId_;
    bool modal_ = false;
    bool setUp_ = false;
    std::vector<TControl*> controls_;  // owned
};

// Makes a Dialog with the given parent and template and runs it modally: what a command that
// opens a dialog does. Answers Execute's result.
template <class Dialog>
int ExecuteDialog(TWindow* parent, TResId resId) {
    Dialog dialog(parent, resId);
    return dialog.Execute();
}

// A control of a dialog, reached by its id. Made with new, before or during the dialog's
// set-up (or later); the dialog deletes it.
class TControl {
  public:
    TControl(TDialog* parent, int resourceId);
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    int GetId() const { return id_; }
    TDialog* GetParentO() const { return parent_; }
    HWND GetHandle() const;  // null until the dialog's window exists
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Show(bool show) const;
    void Enable(bool enable) const;
    bool IsVisible() const;
    bool IsEnabled() const;

    // Called once the control exists.
    virtual void SetupControl() {}

  protected:
    friend class TDialog;
    TDialog* parent_;
    int id_;
};

// Static text. textLimit counts the terminating zero (0: no limit).
class TStatic : public TControl {
  public:
    TStatic(TDialog* parent, int resourceId, UINT textLimit = 0);
    int GetText(char* buffer, int maxChars) const;  // answers the length copied
    std::string GetText() const;
    int GetTextLen() const;
    void SetText(const char* text) const;  // cut to the text limit
    void Clear() const { SetText(""); }
    UINT GetTextLimit() const { return textLimit_; }

  protected:
    UINT textLimit_;
};

// An edit field; the text limit holds the user's typing too.
class TEdit : public TStatic {
  public:
    TEdit(TDialog* parent, int resourceId, UINT textLimit = 0);
    void SetupControl() override;
    void LimitText(UINT textLimit);
};

class TButton : public TControl {
  public:
    TButton(TDialog* parent, int resourceId) : TControl(parent, resourceId) {}
    void Click() const;  // as the user presses it
};

class TCheckBox : public TButton {
  public:
    TCheckBox(TDialog* parent, int resourceId) : TButton(parent, resourceId) {}
    UINT GetCheck() const;  // BF_CHECKED or BF_UNCHECKED
    void SetCheck(UINT check) const;
    void Check() const { SetCheck(BF_CHECKED); }
    void Uncheck() const { SetCheck(BF_UNCHECKED); }
    void Toggle() const { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }
    static constexpr UINT BF_UNCHECKED = 0;
    static constexpr UINT BF_CHECKED = 1;
};

class TRadioButton : public TCheckBox {
  public:
    TRadioButton(TDialog* parent, int resourceId) : TCheckBox(parent, resourceId) {}
};

// A list box. Indexes count from 0; -1 (LB_ERR) means none.
class TListBox : public TControl {
  public:
    TListBox(TDialog* parent, int resourceId) : TControl(parent, resourceId) {}
    int AddString(const char* text) const;  // in its sorted place when sorting
    int InsertString(const char* text, int index) const;
    int DeleteString(int index) const;
    void ClearList() const;
    int GetCount() const;
    int GetSelIndex() const;
    int SetSelIndex(int index) const;  // -1 clears the selection
    int GetStringLen(int index) const;
    int GetString(char* buffer, int index) const;  // buffer of GetStringLen + 1 bytes
    std::string GetString(int index) const;
    // First item from startAfter + 1 on (wrapping) that begins with text, letter case ignored.
    int FindString(const char* text, int startAfter = -1) const;
    int FindExactString(const char* text, int startAfter = -1) const;
    int SetSelString(const char* text, int startAfter = -1) const;  // selects FindString's item

  protected:
    bool combo_ = false;
};

// A combo box: the list box operations on its list, and the text of its selection field.
class TComboBox : public TListBox {
  public:
    TComboBox(TDialog* parent, int resourceId, UINT textLimit = 0);
    void SetupControl() override;
    int GetText(char* buffer, int maxChars) const;
    std::string GetText() const;
    void SetText(const char* text) const;

  private:
    UINT textLimit_;
};
