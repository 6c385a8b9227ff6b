/*
 * Builds the controls of a dialog and holds what all kinds share: placing, text and message
 * routing. The class name and style choose a kind, the kind chooses the class, and
 * MakeDialogControl then places the widget, attaches its window and connects its signals, in that
 * order. Messages to the window come back through CALLBACK_ControlProc to Message, which answers
 * the text messages, asks the kind next and leaves the rest to DefWindowProc. The text exists in
 * the widget and in the window; synced_ remembers what was last written to the window, so that
 * outside changes can be told apart.
 */
#include "platform/winapi/dialogs/dialog_control.h"

#include <QWidget>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/dialog_buttons.h"
#include "platform/winapi/dialogs/dialog_edit.h"
#include "platform/winapi/dialogs/dialog_lists.h"
#include "platform/winapi/dialogs/dialog_statics.h"
#include "platform/winapi/dialogs/dialog_units.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/window_internal.h"

using dialog_text::FromAnsi;
using dialog_text::ToAnsi;

namespace {

bool SameClass(const char* a, const char* b) {
    // A missing class name matches nothing, which makes ControlKindOf treat the control as a
    // static.
    return a != nullptr &&
           QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

ControlKind ButtonKindOf(uint32_t style) {
    switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return ControlKind::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return ControlKind::RadioButton;
        case BS_GROUPBOX:
            return ControlKind::GroupBox;
        // Plain and default push buttons both end here, as does any type not listed; the default
        // border is read from the style later.
        default:
            return ControlKind::PushButton;
    }
}

ControlKind StaticKindOf(uint32_t style) {
    switch (style & SS_TYPEMASK) {
        case SS_ICON:
            return ControlKind::Icon;
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT:
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
            return ControlKind::Frame;
        default:
            return ControlKind::Text;
    }
}

std::unique_ptr<DialogControl> NewControl(const ControlSource& source) {
    switch (ControlKindOf(source.item.windowClass, source.item.style)) {
        case ControlKind::PushButton:
            return std::make_unique<PushButtonControl>(source);
        case ControlKind::CheckBox:
            return std::make_unique<CheckBoxControl>(source);
        case ControlKind::RadioButton:
            return std::make_unique<RadioButtonControl>(source);
        case ControlKind::GroupBox:
            return std::make_unique<GroupBoxControl>(source);
        case ControlKind::Text:
            return std::make_unique<TextControl>(source);
        case ControlKind::Frame:
            return std::make_unique<FrameControl>(source);
        case ControlKind::Icon:
            return std::make_unique<IconControl>(source);
        case ControlKind::Edit:
            return std::make_unique<EditControl>(source);
        case ControlKind::ListBox:
            return std::make_unique<ListBoxControl>(source);
        case ControlKind::ComboBox:
            return std::make_unique<ComboBoxControl>(source);
    }
    // Reached only by a value without a case above. MakeDialogControl uses the result untested, so
    // a new kind needs its case here.
    return nullptr;
}

// The procedure of every window attached by Place. The handle leads to the dialog and the widget
// to the control; when either is not found, the message gets the default treatment.
LRESULT CALLBACK_ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (DialogWindow* dialog = DialogWindow::Of(hwnd)) {
        if (DialogControl* control = dialog->ControlOfWidget(WidgetOfWindow(hwnd))) {
            return control->Message(msg, wParam, lParam);
        }
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

ControlKind ControlKindOf(const char* windowClass, uint32_t style) {
    // These two names fix the kind whatever the style says, while "BorBtn" goes by its style as
    // "BUTTON" does: with BS_GROUPBOX it is a group box.
    if (SameClass(windowClass, "BorCheck")) return ControlKind::CheckBox;
    if (SameClass(windowClass, "BorRadio")) return ControlKind::RadioButton;
    if (SameClass(windowClass, "BUTTON") || SameClass(windowClass, "BorBtn")) {
        return ButtonKindOf(style);
    }
    if (SameClass(windowClass, "EDIT")) return ControlKind::Edit;
    if (SameClass(windowClass, "LISTBOX")) return ControlKind::ListBox;
    if (SameClass(windowClass, "COMBOBOX")) return ControlKind::ComboBox;
    if (SameClass(windowClass, "BorShade")) return ControlKind::Frame;
    // STATIC, BorStatic and anything unknown: a static of the kind its style gives.
    return StaticKindOf(style);
}

const char* ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return "push button";
        case ControlKind::CheckBox:
            return "check box";
        case ControlKind::RadioButton:
            return "radio button";
        case ControlKind::GroupBox:
            return "group box";
        case ControlKind::Text:
            return "static text";
        case ControlKind::Frame:
            return "frame";
        case ControlKind::Icon:
            return "icon";
        case ControlKind::Edit:
            return "edit field";
        case ControlKind::ListBox:
            return "list box";
        case ControlKind::ComboBox:
            return "combo box";
    }
    return "control";
}

std::unique_ptr<DialogControl> MakeDialogControl(const ControlSource& source) {
    std::unique_ptr<DialogControl> control = NewControl(source);
    // Placing and connecting wait until the object is complete, because they call virtual
    // functions that would reach only the base versions from its constructor. Signals come last,
    // so nothing that happens to the widget while it is placed notifies the dialog.
    control->Place(source);
    control->ConnectSignals();
    return control;
}

// The dialog is kept by reference and must outlive the control. The widget is not deleted here; it
// belongs to its Qt parent. hwnd_ stays null until Place, which is why the text functions test it.
DialogControl::DialogControl(const ControlSource& source, ControlKind kind, QWidget* widget)
    : dialog_(source.dialog),
      id_(source.item.id),
      kind_(kind),
      style_(source.item.style),
      widget_(widget),
      group_(source.groupIndex) {}

DialogControl::~DialogControl() = default;

void DialogControl::Place(const ControlSource& source) {
    const DialogControlTemplate& item = source.item;
    // Edges are converted, not sizes: x 10 with cx 50 gives the right edge 60, and a neighbour
    // starting at 60 has its left edge converted from the same number. The width in pixels is the
    // difference afterwards.
    RECT units{item.x, item.y, item.x + item.cx, item.y + item.cy};
    RECT px = DialogUnitsToPixels(units, dialog_.BaseUnits());
    QRect place = FitPlace(QRect(px.left, px.top, px.right - px.left, px.bottom - px.top));
    widget_->setFont(dialog_.TemplateFont());
    widget_->setEnabled((item.style & WS_DISABLED) == 0);
    if (!TakesFocus()) {
        widget_->setFocusPolicy(Qt::NoFocus);
    } else {
        // Without WS_TABSTOP the Tab key passes the control by, but a click still gives it the
        // focus.
        widget_->setFocusPolicy((item.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    }
    hwnd_ = AttachWidgetWindow(widget_, dialog_.Handle(), item.id, CALLBACK_ControlProc,
                               item.windowClass);
    // Needs hwnd_ from the call above. It copies the widget's first text to the window, so the
    // next Reconcile sees no difference.
    SyncWindowText();
    SetWindowLongPtr(hwnd_, GWL_STYLE, LONG_PTR(item.style | WS_CHILD));
    // Changing the parent hides a Qt widget and moves it, so the geometry and visibility are set
    // after this.
    if (widget_->parentWidget() != &dialog_) widget_->setParent(&dialog_);
    widget_->setGeometry(place);
    widget_->setVisible((item.style & WS_VISIBLE) != 0);
}

bool DialogControl::IsTabStop() const { return (style_ & WS_TABSTOP) != 0 && TakesFocus(); }

LRESULT DialogControl::Message(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SETTEXT:
            SetText(FromAnsi(reinterpret_cast<const char*>(lParam)));
            return TRUE;
        case WM_GETTEXT:
            return dialog_text::CopyToBuffer(ToAnsi(Text()), reinterpret_cast<char*>(lParam),
                                             int(wParam));
        case WM_GETTEXTLENGTH:
            // Counts the bytes of the converted text without the terminator, so a buffer for
            // WM_GETTEXT needs one more.
            return LRESULT(ToAnsi(Text()).size());
        default:
            break;
    }
    // The test is whether there is an answer, not its value: a kind that answers 0 still ends the
    // message here.
    if (std::optional<LRESULT> answer = KindMessage(msg, wParam, lParam)) return *answer;
    return DefWindowProc(hwnd_, msg, wParam, lParam);
}

QString DialogControl::Text() const {
    // Reading may first have to take over a text set on the window, which changes the control;
    // hence the cast in a const function.
    const_cast<DialogControl*>(this)->Reconcile();
    return ShownText();
}

void DialogControl::SetText(const QString& text) {
    SetShownText(text);
    // The text is read back from the widget, so the window stores what the control really shows,
    // even if the kind altered the text it was given.
    SyncWindowText();
}

void DialogControl::Reconcile() {
    // Showing a text can set off widget signals whose handlers ask for the text again. synced_ is
    // still old at that point, so without the flag the call would repeat itself.
    if (hwnd_ == nullptr || reconciling_) return;
    const std::string text = winapi_internal::StoredWindowText(hwnd_);
    // Compared with the last text written, not with the one shown: a change in the widget alone
    // leaves these two equal and is not overwritten. If synced_ is "Old" and SetWindowText stored
    // "New", the control shows "New" and synced_ follows.
    if (text == synced_) return;
    // The window's text was set past the control (its default window procedure): show it.
    reconciling_ = true;
    SetShownText(FromAnsi(text));
    reconciling_ = false;
    SyncWindowText();
}

void DialogControl::SyncWindowText() {
    if (hwnd_ == nullptr) return;
    // synced_ and the stored text must change together, or the next Reconcile would take the
    // difference for a text set from outside.
    synced_ = ToAnsi(ShownText());
    winapi_internal::StoreWindowText(hwnd_, synced_.c_str());
}

// Quiet() is not tested here, so signal handlers have to check it before they call this.
void DialogControl::Notify(UINT code) { dialog_.Notify(*this, code); }
