/*
 * Wraps Qt buttons as dialog controls and turns their clicks into BN_CLICKED. A press by mouse,
 * BM_CLICK or arrow key ends in Qt's clicked signal; for check boxes and radio buttons Pressed
 * then settles the mark before the dialog is notified. Changes made by the program run inside
 * Quietly, and the signal handlers stay silent while that is set. Messages go to the most derived
 * class first and fall back to ButtonControl.
 */
#include "platform/winapi/dialogs/dialog_buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/styles.h"

using dialog_text::FromAnsi;

namespace {

// The button types are numbers within the mask, not single flags, so the masked value is compared
// as a whole.
bool IsDefPushButton(uint32_t style) { return (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

QPushButton* NewPushButton(const ControlSource& source) {
    auto* button = new QPushButton(FromAnsi(source.item.text), &source.dialog);
    button->setAutoDefault(false);  // the dialog moves the default border itself
    button->setDefault(IsDefPushButton(source.item.style));
    return button;
}

QRadioButton* NewRadioButton(const ControlSource& source) {
    auto* button = new QRadioButton(FromAnsi(source.item.text), &source.dialog);
    // Qt would treat all radio buttons under one parent as a single group, and would refuse to
    // clear the checked one. Here every group shares the dialog as parent, and
    // RadioButtonControl::Pressed clears marks itself.
    button->setAutoExclusive(false);  // the group is the template's
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ButtonControl

ButtonControl::ButtonControl(const ControlSource& source, ControlKind kind, QAbstractButton* button)
    : DialogControl(source, kind, button), button_(button) {}

void ButtonControl::Click() {
    // isHidden asks whether the button itself is hidden, so a visible button can be pressed while
    // its dialog has not been shown yet.
    if (!button_->isEnabled() || button_->isHidden()) return;
    // The focus moves before the click, so the dialog procedure already finds it on this button
    // when BN_CLICKED arrives.
    if (button_->focusPolicy() != Qt::NoFocus) button_->setFocus(Qt::MouseFocusReason);
    button_->click();
}

QString ButtonControl::ShownText() const { return button_->text(); }

void ButtonControl::SetShownText(const QString& text) { button_->setText(text); }

std::optional<LRESULT> ButtonControl::KindMessage(UINT msg, WPARAM, LPARAM) {
    switch (msg) {
        case BM_CLICK:
            Click();
            return 0;
        case BM_GETCHECK:
        case BM_GETSTATE:
            // Buttons without a mark always answer unchecked, and BM_SETCHECK is accepted without
            // effect. The answer 0 still counts as handled; only nullopt passes the message on to
            // DefWindowProc.
            return BST_UNCHECKED;
        case BM_SETCHECK:
        case BM_SETSTYLE:
            return 0;
        default:
            return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------------
// PushButtonControl

PushButtonControl::PushButtonControl(const ControlSource& source)
    : PushButtonControl(source, NewPushButton(source)) {}

// Takes the finished widget so that it can be kept both as the base's QAbstractButton and as the
// QPushButton that has the default border.
PushButtonControl::PushButtonControl(const ControlSource& source, QPushButton* button)
    : ButtonControl(source, ControlKind::PushButton, button), push_(button) {}

bool PushButtonControl::HasDefaultBorder() const { return push_->isDefault(); }

void PushButtonControl::ShowDefaultBorder(bool on) { push_->setDefault(on); }

std::optional<LRESULT> PushButtonControl::KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == BM_SETSTYLE) {
        // Only the border follows the new style; Style() goes on answering the template's.
        ShowDefaultBorder(IsDefPushButton(uint32_t(wParam)));
        return 0;
    }
    return ButtonControl::KindMessage(msg, wParam, lParam);
}

void PushButtonControl::ConnectSignals() {
    push_->setCheckable(false);
    QObject::connect(push_, &QAbstractButton::clicked, Receiver(), [this](bool) {
        if (!Quiet()) Notify(BN_CLICKED);
    });
}

// ---------------------------------------------------------------------------------------------
// MarkButtonControl

MarkButtonControl::MarkButtonControl(const ControlSource& source, ControlKind kind,
                                     QAbstractButton* button)
    : ButtonControl(source, kind, button) {}

bool MarkButtonControl::Checked() const { return Button()->isChecked(); }

void MarkButtonControl::SetChecked(bool on) {
    Quietly([&] { Button()->setChecked(on); });
}

bool MarkButtonControl::IsAutomatic() const {
    uint32_t type = Style() & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_AUTO3STATE;
}

std::optional<LRESULT> MarkButtonControl::KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case BM_GETCHECK:
        case BM_GETSTATE:
            return Checked() ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            // Any value but 0 sets the mark: after BM_SETCHECK with 2, BM_GETCHECK answers 1.
            SetChecked(wParam != 0);
            return 0;
        default:
            return ButtonControl::KindMessage(msg, wParam, lParam);
    }
}

void MarkButtonControl::ConnectSignals() {
    Button()->setCheckable(true);
    QObject::connect(Button(), &QAbstractButton::clicked, Receiver(), [this](bool) {
        if (Quiet()) return;
        // The mark is settled before the notification, so a handler of BN_CLICKED that sends
        // BM_GETCHECK reads the final state.
        Pressed();
        Notify(BN_CLICKED);
    });
}

// ---------------------------------------------------------------------------------------------
// CheckBoxControl and RadioButtonControl

CheckBoxControl::CheckBoxControl(const ControlSource& source)
    : MarkButtonControl(source, ControlKind::CheckBox,
                        new QCheckBox(FromAnsi(source.item.text), &source.dialog)) {}

void CheckBoxControl::Pressed() {
    // The program decides about the mark of a plain check box.
    if (!IsAutomatic()) SetChecked(!Checked());
}

RadioButtonControl::RadioButtonControl(const ControlSource& source)
    : MarkButtonControl(source, ControlKind::RadioButton, NewRadioButton(source)) {}

// Pressing an automatic button that is already marked makes Qt clear it, so the mark is set again
// whatever it was. Only a press clears the others; BM_SETCHECK changes just the button it is sent
// to.
void RadioButtonControl::Pressed() {
    if (!IsAutomatic()) {
        SetChecked(!Checked());
        return;
    }
    // An automatic radio button takes the mark from the automatic ones of its group.
    SetChecked(true);
    // Controls belong together when their groups start at the same control index. Plain radio
    // buttons in the group keep their marks, and the cleared ones send no BN_CLICKED because
    // SetChecked is quiet.
    for (const auto& control : Dialog().Controls()) {
        auto* other = dynamic_cast<RadioButtonControl*>(control.get());
        if (other != nullptr && other != this && other->GroupIndex() == GroupIndex() &&
            other->IsAutomatic()) {
            other->SetChecked(false);
        }
    }
}

void RadioButtonControl::ReachedByArrow() {
    // Click brings the focus, the mark and BN_CLICKED together, so moving by arrow key selects as
    // a mouse press does. A plain button is left as it is.
    if (IsAutomatic()) Click();
}
