// Statics of dialogs: texts, group boxes, frames and icons. They show a text or a picture and
// take no focus.
#pragma once

#include "platform/winapi/dialogs/dialog_control.h"

class QGroupBox;
class QLabel;

class StaticControl : public DialogControl {
  protected:
    using DialogControl::DialogControl;
    bool TakesFocus() const override { return false; }
};

// Left, centred or right text; its mnemonic marks are not shown unless SS_NOPREFIX.
class TextControl : public StaticControl {
  public:
    explicit TextControl(const ControlSource& source);

  protected:
    void SetShownText(const QString& text) override;

  private:
    TextControl(const ControlSource& source, QLabel* label);
    QLabel* label_;
};

class GroupBoxControl : public StaticControl {
  public:
    explicit GroupBoxControl(const ControlSource& source);

  protected:
    QString ShownText() const override;
    void SetShownText(const QString& text) override;

  private:
    GroupBoxControl(const ControlSource& source, QGroupBox* box);
    QGroupBox* box_;
};

// Black, grey or white frames and rectangles.
class FrameControl : public StaticControl {
  public:
    explicit FrameControl(const ControlSource& source);
};

// The template's icon (its text names the icon), at the icon's own size.
class IconControl : public StaticControl {
  public:
    explicit IconControl(const ControlSource& source);

  protected:
    QRect FitPlace(const QRect& place) override;

  private:
    IconControl(const ControlSource& source, QLabel* label);
    QLabel* label_;
};
