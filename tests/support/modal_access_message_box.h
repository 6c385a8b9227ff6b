// What a test's handler reaches of an open message box: its text, flags and answers, its
// buttons and keys (see modal_test_hook.h).
#pragma once

#include <QPointer>

#include "tests/support/modal_test_hook.h"

class MessageBoxWindow;

class MessageBoxAccess : public ModalAccess {
  public:
    // text and caption as the program gave them (line breaks as "\n").
    MessageBoxAccess(MessageBoxWindow& box, std::string text, std::string caption);
    ModalKind Kind() const override { return ModalKind::MessageBox; }
    QWidget* Widget() const override;
    bool IsOpen() const override;
    std::string Caption() const override { return caption_; }
    std::string Text() const override { return text_; }
    UINT Flags() const override;
    std::vector<int> Answers() const override;
    void Answer(int answer) override;
    void Ok() override;
    void Cancel() override;
    void PressEnter() override;   // the default button
    void PressEscape() override;  // the button of Esc, when the box has one
    void SystemClose() override;
    void PressAltF4() override;

  private:
    void Press(const std::string& action, int answer);
    QPointer<MessageBoxWindow> box_;
    std::string text_;
    std::string caption_;
};
