/*
 * Runs dialogs built from templates, modal through DialogBoxIndirectParam or modeless through
 * CreateDialogIndirectParam, passing the TDialog pointer along so that WM_INITDIALOG can attach
 * the window and call SetupWindow. Control objects register with their dialog when constructed and
 * keep just its pointer and an id, which is looked up again through the dialog's handle for each
 * operation. Commands arrive through WindowProc in EvCommand, where the response table is tried
 * before the built-in OK and Cancel handling. Closing ends in Destroy, where the modal flag
 * decides between EndDialog and TWindow's own destruction.
 */
#include "platform/classlib/dialog.h"

#include <algorithm>
#include <cstring>

#include "platform/winapi/system/resources.h"

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module)
    : TWindow(parent, nullptr, module), resId_(resId) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
}

// Each control is detached before it is deleted, so its destructor does not call Release on this
// dialog. The list is swapped out first, which leaves controls_ empty while the deletions run.
TDialog::~TDialog() {
    std::vector<TControl*> controls;
    controls.swap(controls_);
    for (TControl* control : controls) {
        control->parent_ = nullptr;
        delete control;
    }
}

BOOL TDialog::DialogProcedure(HWND hwnd, UINT msg, WPARAM, LPARAM lParam) {
    if (msg != WM_INITDIALOG) return FALSE;
    auto* dialog = reinterpret_cast<TDialog*>(lParam);
    if (dialog == nullptr) return FALSE;
    // The handle must be attached before SetupWindow, because the controls reach their windows
    // through the dialog's GetHandle.
    dialog->AttachHandle(hwnd);
    dialog->SetupWindow();
    return TRUE;
}

int TDialog::Execute() {
    HINSTANCE instance = GetModule() != nullptr ? GetModule()->GetInstance() : GetProgramInstance();
    const DialogTemplate* dialog = FindDialogTemplate(instance, resId_);
    if (dialog == nullptr) return -1;
    HWND owner = GetParentO() != nullptr ? GetParentO()->GetHandle() : nullptr;
    // Both flags are set before the dialog starts, since SetupWindow runs inside the call below
    // and may already call Destroy, which reads modal_. Clearing setUp_ makes a second Execute of
    // the same object go through the set-up afresh.
    modal_ = true;
    setUp_ = false;
    int result = DialogBoxIndirectParam(instance, dialog, owner, &TDialog::DialogProcedure,
                                        reinterpret_cast<LPARAM>(this));
    modal_ = false;
    return result;
}

HWND TDialog::PerformCreate() {
    HINSTANCE instance = GetModule() != nullptr ? GetModule()->GetInstance() : GetProgramInstance();
    const DialogTemplate* dialog = FindDialogTemplate(instance, resId_);
    if (dialog == nullptr) return nullptr;
    HWND owner = GetParentO() != nullptr ? GetParentO()->GetHandle() : nullptr;
    // A modeless dialog clears modal_, so Destroy takes the TWindow path: there is no modal loop
    // for EndDialog to stop.
    modal_ = false;
    setUp_ = false;
    return CreateDialogIndirectParam(instance, dialog, owner, &TDialog::DialogProcedure,
                                     reinterpret_cast<LPARAM>(this));
}

void TDialog::SetupWindow() {
    TWindow::SetupWindow();
    setUp_ = true;
    // Controls made during the set-up bind at once (Adopt); these were made before it.
    std::vector<TControl*> controls = controls_;
    // The loop walks a copy because a SetupControl override that makes another control appends to
    // controls_, which could invalidate iterators into it.
    for (TControl* control : controls) control->SetupControl();
}

// CanClose is asked here and not in Destroy, so CmCancel, which calls Destroy directly, cannot be
// refused by it.
void TDialog::CloseWindow(int retVal) {
    if (CanClose()) Destroy(retVal);
}

void TDialog::Destroy(int retVal) {
    HWND hwnd = GetHandle();
    // EndDialog makes the modal loop stop, and retVal then comes back as the result of
    // DialogBoxIndirectParam in Execute. A modeless dialog, or one without a live dialog window,
    // falls through to TWindow.
    if (modal_ && hwnd != nullptr && IsDialogWindow(hwnd)) {
        ::EndDialog(hwnd, retVal);
        return;
    }
    TWindow::Destroy(retVal);
}

void TDialog::CmOk() { CloseWindow(IDOK); }

void TDialog::CmCancel() { Destroy(IDCANCEL); }

LRESULT TDialog::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COMMAND:
            // The low word of wParam is the control id and the high word its notification code:
            // 0x00010065 gives id 101 with code 1, which is CBN_SELCHANGE for a combo box.
            return EvCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        case WM_CLOSE:
            EvClose();
            return 0;
        default:
            return TWindow::WindowProc(msg, wParam, lParam);
    }
}

LRESULT TDialog::EvCommand(UINT id, HWND, UINT notifyCode) {
    // An entry for this exact notification wins over a command entry, and either one replaces the
    // defaults below. A table entry for IDOK therefore keeps CmOk from running unless the handler
    // calls it.
    if (DispatchNotify(id, notifyCode)) return 0;
    if (notifyCode == BN_CLICKED && DispatchCommand(id)) return 0;
    // BN_CLICKED is 0, so other notifications cannot close the dialog: code 1 from a control with
    // id 2 is ignored here, while code 0 from it cancels.
    if (notifyCode == BN_CLICKED) {
        if (id == IDOK)
            CmOk();
        else if (id == IDCANCEL)
            CmCancel();
    }
    return 0;
}

void TDialog::EvClose() { CmCancel(); }

HWND TDialog::GetDlgItem(int id) const {
    return GetHandle() != nullptr ? ::GetDlgItem(GetHandle(), id) : nullptr;
}

void TDialog::SetDlgItemText(int id, const char* text) const {
    if (GetHandle() != nullptr) ::SetDlgItemText(GetHandle(), id, text);
}

UINT TDialog::GetDlgItemText(int id, char* buffer, int maxCount) const {
    if (GetHandle() == nullptr) {
        // Without a window the buffer still becomes an empty string, so a caller may read it
        // without checking the result.
        if (buffer != nullptr && maxCount > 0) buffer[0] = 0;
        return 0;
    }
    return ::GetDlgItemText(GetHandle(), id, buffer, maxCount);
}

std::string TDialog::GetDlgItemString(int id) const {
    int length = int(SendDlgItemMessage(id, WM_GETTEXTLENGTH));
    // One byte is added for the terminating zero and cut off again below: "abc" has length 3,
    // needs 4 bytes and is resized to the 3 copied. Without a window the length is 0 and the
    // result is empty.
    std::string text(size_t(std::max(0, length)) + 1, '\0');
    UINT copied = GetDlgItemText(id, text.data(), int(text.size()));
    text.resize(copied);
    return text;
}

void TDialog::CheckDlgButton(int id, UINT check) const {
    if (GetHandle() != nullptr) ::CheckDlgButton(GetHandle(), id, check);
}

UINT TDialog::IsDlgButtonChecked(int id) const {
    return GetHandle() != nullptr ? ::IsDlgButtonChecked(GetHandle(), id) : 0;
}

void TDialog::CheckRadioButton(int firstId, int lastId, int checkId) const {
    if (GetHandle() != nullptr) ::CheckRadioButton(GetHandle(), firstId, lastId, checkId);
}

LRESULT TDialog::SendDlgItemMessage(int id, UINT msg, WPARAM wParam, LPARAM lParam) const {
    return GetHandle() != nullptr ? ::SendDlgItemMessage(GetHandle(), id, msg, wParam, lParam) : 0;
}

void TDialog::ShowDlgItem(int id, bool show) const {
    if (HWND item = GetDlgItem(id)) ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

void TDialog::EnableDlgItem(int id, bool enable) const {
    if (HWND item = GetDlgItem(id)) ::EnableWindow(item, enable ? TRUE : FALSE);
}

void TDialog::Adopt(TControl* control) {
    controls_.push_back(control);
    if (setUp_ && GetHandle() != nullptr) control->SetupControl();
}

// Takes the control off the list without deleting it. A control deleted early by its user thus is
// not deleted again by the dialog's destructor.
void TDialog::Release(TControl* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

// ---------------------------------------------------------------------------------------------
// Controls

TControl::TControl(TDialog* parent, int resourceId) : parent_(parent), id_(resourceId) {
    if (parent_ != nullptr) parent_->Adopt(this);
}

TControl::~TControl() {
    if (parent_ != nullptr) parent_->Release(this);
}

// The handle is looked up on every call and not stored, so a control object may be made before its
// window exists.
HWND TControl::GetHandle() const { return parent_ != nullptr ? parent_->GetDlgItem(id_) : nullptr; }

LRESULT TControl::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return parent_ != nullptr ? parent_->SendDlgItemMessage(id_, msg, wParam, lParam) : 0;
}

void TControl::Show(bool show) const {
    if (parent_ != nullptr) parent_->ShowDlgItem(id_, show);
}

void TControl::Enable(bool enable) const {
    if (parent_ != nullptr) parent_->EnableDlgItem(id_, enable);
}

bool TControl::IsVisible() const {
    HWND hwnd = GetHandle();
    return hwnd != nullptr && ::IsWindowVisible(hwnd);
}

bool TControl::IsEnabled() const {
    HWND hwnd = GetHandle();
    return hwnd != nullptr && ::IsWindowEnabled(hwnd);
}

TStatic::TStatic(TDialog* parent, int resourceId, UINT textLimit)
    : TControl(parent, resourceId), textLimit_(textLimit) {}

int TStatic::GetText(char* buffer, int maxChars) const {
    if (buffer == nullptr || maxChars <= 0) return 0;
    if (parent_ == nullptr) {
        buffer[0] = 0;
        return 0;
    }
    return int(parent_->GetDlgItemText(id_, buffer, maxChars));
}

std::string TStatic::GetText() const {
    return parent_ != nullptr ? parent_->GetDlgItemString(id_) : std::string();
}

int TStatic::GetTextLen() const { return int(SendMessage(WM_GETTEXTLENGTH)); }

void TStatic::SetText(const char* text) const {
    if (parent_ == nullptr) return;
    std::string value = text != nullptr ? text : "";
    // A limit of 5 keeps 4 characters, leaving room for the zero. The test for 0 has to come
    // first, as 0 - 1 would wrap around in unsigned arithmetic.
    if (textLimit_ > 0 && value.size() > textLimit_ - 1) value.resize(textLimit_ - 1);
    parent_->SetDlgItemText(id_, value.c_str());
}

TEdit::TEdit(TDialog* parent, int resourceId, UINT textLimit)
    : TStatic(parent, resourceId, textLimit) {}

void TEdit::SetupControl() {
    // EM_LIMITTEXT counts without the terminating zero, so a textLimit of 80 lets the user type 79
    // characters.
    if (textLimit_ > 0) SendMessage(EM_LIMITTEXT, textLimit_ - 1);
}

// Before the dialog's window exists the message goes nowhere, but the stored limit is sent when
// SetupWindow calls SetupControl.
void TEdit::LimitText(UINT textLimit) {
    textLimit_ = textLimit;
    SetupControl();
}

void TButton::Click() const { SendMessage(BM_CLICK); }

UINT TCheckBox::GetCheck() const { return UINT(SendMessage(BM_GETCHECK)); }

void TCheckBox::SetCheck(UINT check) const { SendMessage(BM_SETCHECK, check); }

// List boxes and combo boxes use different message numbers with the same parameters for these
// operations. Choosing by combo_ lets TComboBox inherit the methods below unchanged.
#define LIST_MESSAGE(lb, cb) (combo_ ? (cb) : (lb))

int TListBox::AddString(const char* text) const {
    return int(SendMessage(LIST_MESSAGE(LB_ADDSTRING, CB_ADDSTRING), 0, LPARAM(text)));
}

int TListBox::InsertString(const char* text, int index) const {
    return int(
        SendMessage(LIST_MESSAGE(LB_INSERTSTRING, CB_INSERTSTRING), WPARAM(index), LPARAM(text)));
}

int TListBox::DeleteString(int index) const {
    return int(SendMessage(LIST_MESSAGE(LB_DELETESTRING, CB_DELETESTRING), WPARAM(index)));
}

void TListBox::ClearList() const { SendMessage(LIST_MESSAGE(LB_RESETCONTENT, CB_RESETCONTENT)); }

int TListBox::GetCount() const { return int(SendMessage(LIST_MESSAGE(LB_GETCOUNT, CB_GETCOUNT))); }

int TListBox::GetSelIndex() const {
    return int(SendMessage(LIST_MESSAGE(LB_GETCURSEL, CB_GETCURSEL)));
}

int TListBox::SetSelIndex(int index) const {
    return int(SendMessage(LIST_MESSAGE(LB_SETCURSEL, CB_SETCURSEL), WPARAM(index)));
}

int TListBox::GetStringLen(int index) const {
    return int(SendMessage(LIST_MESSAGE(LB_GETTEXTLEN, CB_GETLBTEXTLEN), WPARAM(index)));
}

int TListBox::GetString(char* buffer, int index) const {
    if (buffer == nullptr) return -1;
    return int(SendMessage(LIST_MESSAGE(LB_GETTEXT, CB_GETLBTEXT), WPARAM(index), LPARAM(buffer)));
}

std::string TListBox::GetString(int index) const {
    int length = GetStringLen(index);
    // LB_ERR and CB_ERR are -1, so a bad index returns an empty string here instead of being
    // converted to a huge size.
    if (length < 0) return {};
    std::string text(size_t(length) + 1, '\0');
    int copied = GetString(text.data(), index);
    // The reported length may exceed the real one, so the string is cut to the count actually
    // copied; a failed copy (-1) gives an empty string.
    text.resize(size_t(std::max(0, copied)));
    return text;
}

int TListBox::FindString(const char* text, int startAfter) const {
    return int(
        SendMessage(LIST_MESSAGE(LB_FINDSTRING, CB_FINDSTRING), WPARAM(startAfter), LPARAM(text)));
}

// Matches the whole item, where FindString accepts a beginning: "Sat" finds "Satellite" there but
// not here.
int TListBox::FindExactString(const char* text, int startAfter) const {
    return int(SendMessage(LIST_MESSAGE(LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT), WPARAM(startAfter),
                           LPARAM(text)));
}

int TListBox::SetSelString(const char* text, int startAfter) const {
    return int(SendMessage(LIST_MESSAGE(LB_SELECTSTRING, CB_SELECTSTRING), WPARAM(startAfter),
                           LPARAM(text)));
}

#undef LIST_MESSAGE

TComboBox::TComboBox(TDialog* parent, int resourceId, UINT textLimit)
    : TListBox(parent, resourceId), textLimit_(textLimit) {
    // Set in the body because combo_ belongs to TListBox and cannot appear in this initializer
    // list. From here on the inherited methods send CB_ messages.
    combo_ = true;
}

void TComboBox::SetupControl() {
    if (textLimit_ > 0) SendMessage(CB_LIMITTEXT, textLimit_ - 1);
}

int TComboBox::GetText(char* buffer, int maxChars) const {
    if (buffer == nullptr || maxChars <= 0) return 0;
    if (parent_ == nullptr) {
        buffer[0] = 0;
        return 0;
    }
    return int(parent_->GetDlgItemText(id_, buffer, maxChars));
}

std::string TComboBox::GetText() const {
    return parent_ != nullptr ? parent_->GetDlgItemString(id_) : std::string();
}

// The text is passed on uncut, unlike in TStatic::SetText: here textLimit_ serves CB_LIMITTEXT,
// which bounds what the user types.
void TComboBox::SetText(const char* text) const {
    if (parent_ != nullptr) parent_->SetDlgItemText(id_, text);
}
