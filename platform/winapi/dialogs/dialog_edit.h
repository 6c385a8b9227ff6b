// Edit fields of dialogs: one line of text held to its limit (and, without automatic scrolling,
// to what it shows), typed as the user types and set by the EM_ messages.
#pragma once

#include "platform/winapi/dialogs/dialog_control.h"

class QLineEdit;

class EditControl : public DialogControl {
  public:
    explicit EditControl(const ControlSource& source);
    // Whether the user can type into it now: shown, enabled and not read-only.
    bool TakesTyping() const;
    // Types the text in place of the field's, key by key, as the user would.
    void Type(const QString& text);

  protected:
    QString ShownText() const override;
    void SetShownText(const QString& text) override;
    std::optional<LRESULT> KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void ConnectSignals() override;

  private:
    EditControl(const ControlSource& source, QLineEdit* edit);
    QLineEdit* edit_;
};
