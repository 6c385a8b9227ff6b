// Buttons of dialogs: push buttons (one of them with the default border), check boxes and radio
// buttons, pressed as the user presses them and set by their BM_ messages.
#pragma once

#include "platform/winapi/dialogs/dialog_control.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;

// What the three kinds of buttons share: their text, the press and BM_CLICK.
class ButtonControl : public DialogControl {
  public:
    // Presses the button as the mouse does: it takes the focus, then acts. A disabled or
    // hidden button does nothing.
    void Click();
    bool MovesWithArrows() const override { return true; }

  protected:
    ButtonControl(const ControlSource& source, ControlKind kind, QAbstractButton* button);
    QString ShownText() const override;
    void SetShownText(const QString& text) override;
    std::optional<LRESULT> KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    QAbstractButton* Button() const { return button_; }

  private:
    QAbstractButton* button_;
};

class PushButtonControl : public ButtonControl {
  public:
    explicit PushButtonControl(const ControlSource& source);
    bool IsPushButton() const override { return true; }
    // The heavy border of the button that Enter presses.
    bool HasDefaultBorder() const;
    void ShowDefaultBorder(bool on);

  protected:
    std::optional<LRESULT> KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void ConnectSignals() override;

  private:
    PushButtonControl(const ControlSource& source, QPushButton* button);
    QPushButton* push_;
};

// Check boxes and radio buttons: a mark that an automatic button sets itself when pressed and
// that the program sets for a plain one.
class MarkButtonControl : public ButtonControl {
  public:
    bool Checked() const;
    void SetChecked(bool on);  // as the program sets it: no notification
    bool IsAutomatic() const;

  protected:
    MarkButtonControl(const ControlSource& source, ControlKind kind, QAbstractButton* button);
    std::optional<LRESULT> KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void ConnectSignals() override;
    // What a press does to the mark (Qt has toggled it already).
    virtual void Pressed() = 0;
};

class CheckBoxControl : public MarkButtonControl {
  public:
    explicit CheckBoxControl(const ControlSource& source);

  protected:
    void Pressed() override;
};

class RadioButtonControl : public MarkButtonControl {
  public:
    explicit RadioButtonControl(const ControlSource& source);
    void ReachedByArrow() override;

  protected:
    void Pressed() override;
};
