/*
 * Drives an open dialog by control id for a test's handler, and fails the test with the action's
 * name and a reason when a step cannot be done. An action first asks CheckOpen, then in most cases
 * looks its control up through Find and calls the control's own typing, clicking or picking.
 * Queries skip CheckOpen, so they still answer for a dialog that has ended while its window object
 * exists. The dialog is not owned here: dialog_ turns null when the window is deleted, which is
 * why it is tested before use.
 */
#include "tests/support/modal_access_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/dialog_buttons.h"
#include "platform/winapi/dialogs/dialog_edit.h"
#include "platform/winapi/dialogs/dialog_lists.h"
#include "platform/winapi/dialogs/dialog_window.h"

using dialog_text::FromAnsi;
using dialog_text::ToAnsi;

namespace {

std::string Call(const char* name, int id) {
    return std::string(name) + "(" + std::to_string(id) + ")";
}

// For an index or a flag as second value: Check(12, true) is reported as "Check(12, 1)".
std::string Call(const char* name, int id, int index) {
    return std::string(name) + "(" + std::to_string(id) + ", " + std::to_string(index) + ")";
}

std::string Named(int id) { return "control " + std::to_string(id); }

// "a push button", "an edit field", ...
std::string KindOf(const DialogControl& control) {
    std::string name = ControlKindName(control.Kind());
    // Looks at the first letter alone, in lower case. An empty name gets "a", since name[0] is
    // then the null character.
    bool vowel = std::string("aeiou").find(name[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + name;
}

// Why the user cannot act on the control now; empty when they can.
std::string Unreachable(const DialogControl& control, bool readOnly = false) {
    // isHidden is about the control's own hiding, not whether its parent is on screen yet. The
    // first reason that fits is the one reported, so a control both hidden and disabled counts as
    // hidden.
    if (control.Widget()->isHidden()) return Named(control.Id()) + " is hidden";
    if (!control.Widget()->isEnabled()) return Named(control.Id()) + " is disabled";
    if (readOnly) return Named(control.Id()) + " is read-only";
    return {};
}

}  // namespace

DialogModalAccess::DialogModalAccess(DialogWindow& dialog) : dialog_(&dialog) {}

HWND DialogModalAccess::Window() const { return dialog_ ? dialog_->Handle() : nullptr; }

QWidget* DialogModalAccess::Widget() const { return dialog_; }

// An ended dialog can still exist as an object, so both conditions are needed.
bool DialogModalAccess::IsOpen() const { return dialog_ && !dialog_->Ended(); }

std::string DialogModalAccess::Caption() const {
    return dialog_ ? ToAnsi(dialog_->windowTitle()) : std::string();
}

DialogControl* DialogModalAccess::Find(const std::string& action, int id) const {
    // A null result means the failure has already been reported, so callers just return.
    if (!dialog_) {
        Fail(action, "the window is gone");
        return nullptr;
    }
    DialogControl* control = dialog_->Control(id);
    if (control == nullptr) Fail(action, "it has no " + Named(id));
    return control;
}

template <class Wanted>
Wanted* DialogModalAccess::Find(const std::string& action, int id, const char* what) const {
    DialogControl* control = Find(action, id);
    // The lookup by id has reported this case; only a control of the wrong kind gets a message
    // from here.
    if (control == nullptr) return nullptr;
    auto* wanted = dynamic_cast<Wanted*>(control);
    if (wanted == nullptr) {
        Fail(action, Named(id) + " is " + KindOf(*control) + ", not " + what);
    }
    return wanted;
}

// Asks the dialog directly instead of through Find, so that a missing control is an answer and not
// a failed test.
bool DialogModalAccess::HasItem(int id) const { return dialog_ && dialog_->Control(id) != nullptr; }

std::string DialogModalAccess::ItemText(int id) const {
    DialogControl* control = Find(Call("ItemText", id), id);
    return control != nullptr ? ToAnsi(control->Text()) : std::string();
}

void DialogModalAccess::SetItemText(int id, const std::string& text) {
    const std::string action = "SetItemText(" + std::to_string(id) + ", \"" + text + "\")";
    if (!CheckOpen(action)) return;
    DialogControl* control = Find(action, id);
    if (control == nullptr) return;
    auto* edit = dynamic_cast<EditControl*>(control);
    auto* combo = dynamic_cast<ComboBoxControl*>(control);
    // A combo box counts only when it has a field to type in. Past this test, a null edit means
    // that combo is not null, which the lines below rely on.
    if (edit == nullptr && (combo == nullptr || !combo->IsEditable())) {
        Fail(action, Named(id) + " is " + KindOf(*control) +
                         ", not an edit field or a combo box with a field");
        return;
    }
    bool takes = edit != nullptr ? edit->TakesTyping() : combo->TakesTyping();
    if (!takes) {
        // Typing was refused, so read-only is the reason left when the control is neither hidden
        // nor disabled.
        Fail(action, Unreachable(*control, true));
        return;
    }
    if (edit != nullptr)
        edit->Type(FromAnsi(text));
    else
        combo->Type(FromAnsi(text));
}

void DialogModalAccess::Click(int id) {
    const std::string action = Call("Click", id);
    if (!CheckOpen(action)) return;
    auto* button = Find<ButtonControl>(action, id, "a button");
    if (button == nullptr) return;
    // The mouse cannot reach a hidden button; a disabled one takes the click and does nothing.
    if (button->Widget()->isHidden()) {
        Fail(action, Named(id) + " is hidden");
        return;
    }
    button->Click();
}

void DialogModalAccess::Check(int id, bool on) {
    const std::string action = Call("Check", id, on ? 1 : 0);
    if (!CheckOpen(action)) return;
    if (auto* button = Find<MarkButtonControl>(action, id, "a check box or radio button")) {
        button->SetChecked(on);
    }
}

bool DialogModalAccess::IsChecked(int id) const {
    auto* button =
        Find<MarkButtonControl>(Call("IsChecked", id), id, "a check box or radio button");
    return button != nullptr && button->Checked();
}

// Tells whether the control itself is hidden; a missing control fails the test and gives false.
bool DialogModalAccess::IsVisible(int id) const {
    DialogControl* control = Find(Call("IsVisible", id), id);
    return control != nullptr && !control->Widget()->isHidden();
}

bool DialogModalAccess::IsEnabled(int id) const {
    DialogControl* control = Find(Call("IsEnabled", id), id);
    return control != nullptr && control->Widget()->isEnabled();
}

int DialogModalAccess::ItemCount(int id) const {
    auto* list = Find<ListControl>(Call("ItemCount", id), id, "a list box or combo box");
    return list != nullptr ? list->Count() : 0;
}

std::string DialogModalAccess::ItemTextAt(int id, int index) const {
    const std::string action = Call("ItemTextAt", id, index);
    auto* list = Find<ListControl>(action, id, "a list box or combo box");
    if (list == nullptr) return {};
    // Valid indexes run from 0 to Count() - 1: with 3 items, index 3 fails with "has 3 items".
    if (index < 0 || index >= list->Count()) {
        Fail(action, Named(id) + " has " + std::to_string(list->Count()) + " items");
        return {};
    }
    return ToAnsi(list->ItemText(index));
}

// Gives -1 also when the lookup failed, so that no valid index is mistaken for the selection.
int DialogModalAccess::SelectedIndex(int id) const {
    auto* list = Find<ListControl>(Call("SelectedIndex", id), id, "a list box or combo box");
    return list != nullptr ? list->CurrentIndex() : -1;
}

void DialogModalAccess::Select(int id, int index) {
    const std::string action = Call("Select", id, index);
    if (!CheckOpen(action)) return;
    auto* list = Find<ListControl>(action, id, "a list box or combo box");
    if (list == nullptr) return;
    if (index < 0 || index >= list->Count()) {
        Fail(action, Named(id) + " has " + std::to_string(list->Count()) + " items");
    } else if (!list->TakesPicks()) {
        Fail(action, Unreachable(*list));
    } else {
        list->PickItem(index);
    }
}

// Picks the first item whose whole text matches, case included; later duplicates are not reached.
// No match gives false without failing the test, so the caller must look at the result. True means
// the text was found: whether the list takes the pick is decided, and reported, in Select.
bool DialogModalAccess::SelectText(int id, const std::string& text) {
    const std::string action = "SelectText(" + std::to_string(id) + ", \"" + text + "\")";
    if (!CheckOpen(action)) return false;
    auto* list = Find<ListControl>(action, id, "a list box or combo box");
    if (list == nullptr) return false;
    for (int i = 0; i < list->Count(); ++i) {
        if (ToAnsi(list->ItemText(i)) == text) {
            Select(id, i);
            return true;
        }
    }
    return false;
}

// 0 stands for no focused control as well as for a window that is gone.
int DialogModalAccess::FocusedId() const {
    DialogControl* focused = dialog_ ? dialog_->FocusedControl() : nullptr;
    return focused != nullptr ? focused->Id() : 0;
}

// Goes through the controls in the dialog's order and gives the id of the first push button drawn
// as default, or 0 when there is none.
int DialogModalAccess::DefaultBorderId() const {
    if (!dialog_) return 0;
    for (const auto& control : dialog_->Controls()) {
        auto* push = dynamic_cast<PushButtonControl*>(control.get());
        if (push != nullptr && push->HasDefaultBorder()) return push->Id();
    }
    return 0;
}

void DialogModalAccess::PressEnter() { Key("PressEnter()", Qt::Key_Return, Qt::NoModifier); }

void DialogModalAccess::PressEscape() { Key("PressEscape()", Qt::Key_Escape, Qt::NoModifier); }

void DialogModalAccess::PressSpace() { Key("PressSpace()", Qt::Key_Space, Qt::NoModifier); }

// Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier still set.
void DialogModalAccess::PressTab(bool back) {
    if (back)
        Key("PressTab(back)", Qt::Key_Backtab, Qt::ShiftModifier);
    else
        Key("PressTab()", Qt::Key_Tab, Qt::NoModifier);
}

void DialogModalAccess::PressArrow(bool forward) {
    Key(forward ? "PressArrow(forward)" : "PressArrow(back)", forward ? Qt::Key_Down : Qt::Key_Up,
        Qt::NoModifier);
}

void DialogModalAccess::SystemClose() {
    if (CheckOpen("SystemClose()")) dialog_->close();  // as the window manager closes it
}

// Goes in as a key event, so the dialog's key handling decides what it does, whereas SystemClose
// calls close() directly.
void DialogModalAccess::PressAltF4() { Key("PressAltF4()", Qt::Key_F4, Qt::AltModifier); }

void DialogModalAccess::Ok() { Command("Ok()", IDOK); }

void DialogModalAccess::Cancel() { Command("Cancel()", IDCANCEL); }

void DialogModalAccess::Key(const std::string& action, int key, Qt::KeyboardModifiers mods) {
    if (!CheckOpen(action)) return;
    // Of the keys sent here only the space produces a character; the others carry empty text.
    QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    // Without a focused widget the dialog itself gets the key.
    QWidget* target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.data();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(target, &press);
    // sendEvent returns after the press has been handled, and that may have deleted the dialog.
    if (!dialog_) return;
    // Looked up again because the press may have moved the focus, as Tab does; the release belongs
    // to the widget that has it now.
    target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.data();
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(target, &release);
}

void DialogModalAccess::Command(const std::string& action, int id) {
    // OK and Cancel as their buttons send them (or as Enter and Esc do without the buttons).
    if (!CheckOpen(action)) return;
    // The cast gives null both for a missing control and for one that is no push button, and both
    // take the message path. There Ok() sends IDOK (1) in the low word and BN_CLICKED (0) in the
    // high word, so wParam is 1; lParam is 0 because no control window sends it.
    if (auto* button = dynamic_cast<PushButtonControl*>(dialog_->Control(id))) {
        button->Click();
    } else {
        dialog_->Send(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), 0);
    }
}
