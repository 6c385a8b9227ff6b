/*
 * Builds a Qt dialog from a template and runs it by the window system's rules. The constructor
 * makes the window and then its controls; Initialize sends WM_INITDIALOG, and RunModal puts an
 * application-modal loop around the dialog, which End leaves. Messages normally come through
 * CALLBACK_DialogProc to Dispatch, where the dialog procedure has the first say and DefDlgProc the
 * rest. The flags initialized_, modal_ and ended_ hold the state these steps share.
 */
#include "platform/winapi/dialogs/dialog_window.h"

#include <QPointer>
#include <QWidget>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/modal_observer.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

LRESULT CALLBACK_DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    DialogWindow* dialog = DialogWindow::Of(hwnd);
    // Of also finds the dialog for a control's handle, so the handles are compared. Until the
    // constructor has set hwnd_, messages go to DefWindowProc as well.
    if (dialog != nullptr && dialog->Handle() == hwnd) {
        LRESULT result = dialog->Dispatch(msg, wParam, lParam);
        // A modeless dialog goes with its window; a modal one when its run has returned.
        if (msg == WM_NCDESTROY && !dialog->Modal()) dialog->deleteLater();
        return result;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

QWidget* QtParentOf(HWND owner) {
    QWidget* widget = owner != nullptr ? WidgetOfWindow(owner) : nullptr;
    return widget != nullptr ? widget->window() : nullptr;
}

// Climbs from a child window to the first one without WS_CHILD or without a parent, since that is
// the window a modal run disables; null when the handle is not a window.
HWND TopLevelWindowOf(HWND hwnd) {
    while (IsWindow(hwnd) && (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD) != 0 &&
           GetParent(hwnd) != nullptr) {
        hwnd = GetParent(hwnd);
    }
    return IsWindow(hwnd) ? hwnd : nullptr;
}

// Disables or enables a window as the window system sees it (IsWindowEnabled, WM_ENABLE) and
// leaves its widgets alone: a modal run keeps input from them already, and a disabled Qt parent
// would disable the dialog along with it.
void SetOwnerEnabled(HWND owner, bool enable) {
    LONG_PTR style = GetWindowLongPtr(owner, GWL_STYLE);
    SetWindowLongPtr(owner, GWL_STYLE,
                     enable ? style & ~LONG_PTR(WS_DISABLED) : style | WS_DISABLED);
    SendMessage(owner, WM_ENABLE, enable ? TRUE : FALSE, 0);
}

}  // namespace

// Keeps a reference to the template, which must outlive the dialog. font_ is declared before
// baseUnits_ and must stay so, because the units are measured on it.
DialogWindow::DialogWindow(const DialogTemplate& dialog, HINSTANCE instance, HWND owner,
                           DLGPROC proc, LPARAM param)
    : QDialog(QtParentOf(owner), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      template_(dialog),
      owner_(owner),
      proc_(proc),
      param_(param),
      font_(DialogFontOf(dialog)),
      baseUnits_(DialogBaseUnits(font_)) {
    setFont(font_);
    setWindowTitle(dialog_text::FromAnsi(dialog.caption));
    setSizeGripEnabled(false);
    RECT units{dialog.x, dialog.y, dialog.x + dialog.cx, dialog.y + dialog.cy};
    RECT px = DialogUnitsToPixels(units, baseUnits_);
    setFixedSize(px.right - px.left, px.bottom - px.top);
    QPoint origin(px.left, px.top);
    // Without DS_ABSALIGN the position counts from the owner's client area; with it, or with no
    // owner widget, from the screen.
    if ((dialog.style & DS_ABSALIGN) == 0 && owner != nullptr) {
        if (QWidget* client = ClientWidgetOfWindow(owner)) origin = client->mapToGlobal(origin);
    }
    move(origin);

    hwnd_ = AttachWidgetWindow(this, nullptr, 0, CALLBACK_DialogProc, "#32770");
    SetWindowLongPtr(hwnd_, GWL_STYLE, LONG_PTR(dialog.style & ~WS_VISIBLE));
    winapi_internal::StoreWindowText(hwnd_, dialog.caption);
    BuildControls(instance);
}

DialogWindow::~DialogWindow() {
    if (disabledOwner_ != nullptr && IsWindow(disabledOwner_))
        SetOwnerEnabled(disabledOwner_, true);
    for (auto& control : controls_) {
        if (control->Widget() != nullptr) control->Widget()->removeEventFilter(this);
    }
}

DialogWindow* DialogWindow::Of(HWND hwnd) {
    QWidget* widget = WidgetOfWindow(hwnd);
    while (widget != nullptr) {
        if (auto* dialog = dynamic_cast<DialogWindow*>(widget)) return dialog;
        widget = widget->parentWidget();
    }
    return nullptr;
}

void DialogWindow::BuildControls(HINSTANCE instance) {
    int groupStart = 0;
    QWidget* lastTabStop = nullptr;
    for (const DialogControlTemplate& item : template_.Controls()) {
        int index = int(controls_.size());
        // A group runs from a WS_GROUP control up to the next one, and the first control opens a
        // group in any case. With WS_GROUP on items 0 and 3, items 3, 4 and 5 get groupStart 3, an
        // index into controls_.
        if (index == 0 || (item.style & WS_GROUP) != 0) groupStart = index;
        std::unique_ptr<DialogControl> control =
            MakeDialogControl(ControlSource{*this, item, instance, groupStart});
        bool isDefault = control->IsPushButton() && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (isDefault && defaultId_ == 0) defaultId_ = item.id;
        if (control->IsTabStop()) {
            if (lastTabStop != nullptr) QWidget::setTabOrder(lastTabStop, control->Widget());
            lastTabStop = control->Widget();
        }
        Watch(control->Widget());
        controls_.push_back(std::move(control));
    }
}

void DialogWindow::Watch(QWidget* widget) {
    widget->installEventFilter(this);
    // Only inner widgets that exist now are watched, so a control must be complete when it comes
    // here.
    for (QWidget* inner : widget->findChildren<QWidget*>()) inner->installEventFilter(this);
}

DialogControl* DialogWindow::Control(int id) const {
    for (const auto& control : controls_) {
        if (control->Id() == id) return control.get();
    }
    return nullptr;
}

DialogControl* DialogWindow::ControlOfWidget(const QWidget* widget) const {
    for (const auto& control : controls_) {
        if (control->Widget() == widget) return control.get();
    }
    return nullptr;
}

DialogControl* DialogWindow::FocusedControl() const {
    // The focus may be on an inner widget of a control (the field of an editable combo box).
    for (QWidget* w = focusWidget(); w != nullptr && w != this; w = w->parentWidget()) {
        if (DialogControl* control = ControlOfWidget(w)) return control;
    }
    return nullptr;
}

int DialogWindow::DefaultButtonId() const { return defaultId_ != 0 ? defaultId_ : IDOK; }

DialogControl* DialogWindow::BorderedButton() const {
    DialogControl* focused = FocusedControl();
    if (focused != nullptr && focused->IsPushButton()) return focused;
    // Uses defaultId_ and not DefaultButtonId, whose fallback to IDOK could name a button that the
    // template did not make the default.
    DialogControl* standing = defaultId_ != 0 ? Control(defaultId_) : nullptr;
    return standing != nullptr && standing->IsPushButton() ? standing : nullptr;
}

// Runs once: the flag is set before WM_INITDIALOG goes out, so a call from inside that message
// returns at once.
void DialogWindow::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    QWidget* first = nullptr;
    for (const auto& control : controls_) {
        if (control->IsTabStop()) {
            first = control->Widget();
            break;
        }
    }
    HWND firstHandle = nullptr;
    if (DialogControl* c = ControlOfWidget(first)) firstHandle = c->Handle();
    LRESULT focus = Send(WM_INITDIALOG, WPARAM(firstHandle), param_);
    // A nonzero answer leaves the focus to the dialog; zero means the procedure has placed it. The
    // procedure may also have ended the dialog, so ended_ is tested here and below.
    if (focus != 0 && first != nullptr && !ended_) FocusFirstTabStop();
    if (ended_) return;
    MoveDefaultBorder();
    // A modal dialog shows when its run starts.
    if ((template_.style & WS_VISIBLE) != 0 && !modal_) show();
}

void DialogWindow::FocusFirstTabStop() {
    // The first tab stop that can take the focus once the set-up has run.
    for (const auto& control : controls_) {
        QWidget* w = control->Widget();
        if (control->IsTabStop() && !w->isHidden() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int DialogWindow::RunModal() {
    modal_ = true;
    // Modal before anything can show it: Qt ignores the modality of a window already shown.
    setWindowModality(Qt::ApplicationModal);
    Initialize();
    // Ended during WM_INITDIALOG: no loop starts and the owner is not disabled.
    if (ended_) return result_;
    HWND owner = TopLevelWindowOf(owner_);
    // An owner that was disabled before the run is not recorded, so End does not enable it.
    if (owner != nullptr && IsWindowEnabled(owner)) {
        SetOwnerEnabled(owner, false);
        disabledOwner_ = owner;
    }
    RunModalLoop(*this, [this] { End(IDCANCEL); });
    // The loop can also stop without End, for instance when the window is hidden; this sets a
    // result and gives the owner back.
    if (!ended_) End(IDCANCEL);
    return result_;
}

// Only the first call counts: after End(IDOK), a later End(IDCANCEL) leaves the result at IDOK.
void DialogWindow::End(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    // The owner takes input again before the dialog goes, so that it is the window that
    // becomes active.
    if (disabledOwner_ != nullptr) {
        if (IsWindow(disabledOwner_)) SetOwnerEnabled(disabledOwner_, true);
        disabledOwner_ = nullptr;
    }
    done(result);
}

// The procedure may destroy the dialog while it handles a message, so the QPointer is tested
// before the default handling and 0 is answered when the dialog has gone.
LRESULT DialogWindow::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) {
    QPointer<DialogWindow> alive(this);
    HWND hwnd = hwnd_;
    if (proc_ != nullptr && proc_(hwnd, msg, wParam, lParam)) return TRUE;
    if (alive.isNull()) return 0;
    return DefDlgProc(hwnd, msg, wParam, lParam);
}

LRESULT DialogWindow::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessage(hwnd_, msg, wParam, lParam);
}

void DialogWindow::Notify(const DialogControl& control, UINT code) {
    // The id goes in the low word and the code in the high word: id 5 with code 1 gives
    // 0x00010005.
    Send(WM_COMMAND, MAKEWPARAM(WORD(control.Id()), WORD(code)), LPARAM(control.Handle()));
}
