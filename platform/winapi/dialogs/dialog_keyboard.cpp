// The keyboard of dialogs, as a dialog manager gives it: Enter presses the focused push button or
// else the default one, when it is shown and enabled (it shows the default border meanwhile);
// Esc cancels, Alt+F4 closes, the arrow keys move between the buttons of a group; a key that goes
// to an open list (and closes it) does only that.
#include <QCloseEvent>
#include <QKeyEvent>

#include "platform/winapi/dialogs/dialog_buttons.h"
#include "platform/winapi/dialogs/dialog_window.h"

void DialogWindow::SendCommand(int id) {
    DialogControl* button = Control(id);
    Send(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED),
         LPARAM(button != nullptr ? button->Handle() : nullptr));
}

bool DialogWindow::HandleKey(QKeyEvent* event) {
    int key = event->key();
    Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F4 && mods == Qt::AltModifier) {
        if (!ended_) Send(WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    DialogControl* focused = FocusedControl();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        int id = focused != nullptr && focused->IsPushButton() ? focused->Id() : DefaultButtonId();
        DialogControl* button = Control(id);
        // A default button the user cannot see or use is not pressed.
        if (button != nullptr && button->IsPushButton() &&
            (!button->Widget()->isEnabled() || button->Widget()->isHidden())) {
            return true;
        }
        SendCommand(id);
        return true;
    }
    if (key == Qt::Key_Escape) {
        SendCommand(IDCANCEL);
        return true;
    }
    bool arrow =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (arrow && focused != nullptr && focused->MovesWithArrows()) {
        MoveInGroup(*focused, (key == Qt::Key_Up || key == Qt::Key_Left) ? -1 : 1);
        return true;
    }
    return false;
}

void DialogWindow::MoveInGroup(DialogControl& from, int step) {
    // The controls of the group that can take the focus, in template order, with wrap-around.
    std::vector<DialogControl*> group;
    for (const auto& control : controls_) {
        if (control->GroupIndex() != from.GroupIndex()) continue;
        QWidget* w = control->Widget();
        if (w->focusPolicy() == Qt::NoFocus || w->isHidden() || !w->isEnabled()) continue;
        group.push_back(control.get());
    }
    if (group.size() < 2) return;
    size_t at = 0;
    while (at < group.size() && group[at] != &from) ++at;
    if (at == group.size()) return;
    size_t next = (at + group.size() + size_t(step < 0 ? -1 : 1)) % group.size();
    DialogControl* target = group[next];
    target->Widget()->setFocus(Qt::OtherFocusReason);
    target->ReachedByArrow();
}

void DialogWindow::MoveDefaultBorder() {
    DialogControl* bordered = BorderedButton();
    for (const auto& control : controls_) {
        if (auto* push = dynamic_cast<PushButtonControl*>(control.get())) {
            push->ShowDefaultBorder(control.get() == bordered);
        }
    }
}

bool DialogWindow::InPopup(QObject* watched) const {
    // The open list of a combo box is a window of its own: its keys are the list's (Return and
    // Esc close it) and do nothing in the dialog.
    return static_cast<QWidget*>(watched)->window() != this;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            if (DialogControl* control = ControlOfWidget(static_cast<QWidget*>(watched))) {
                control->Reconcile();
            }
            break;
        case QEvent::FocusIn:
            MoveDefaultBorder();
            break;
        case QEvent::KeyPress:
            if (InPopup(watched)) break;
            if (HandleKey(static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::ShortcutOverride: {
            if (InPopup(watched)) break;
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (keyEvent->key() == Qt::Key_Escape || keyEvent->key() == Qt::Key_Return ||
                keyEvent->key() == Qt::Key_Enter) {
                keyEvent->accept();
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

void DialogWindow::reject() {
    // Qt calls this for Esc and for a close it did not see as WM_CLOSE; both become IDCANCEL.
    if (!ended_) Send(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), BN_CLICKED), 0);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!ended_) Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}
