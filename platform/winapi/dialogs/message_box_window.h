// The Qt side of message boxes: the box with its buttons and their answers. For the window
// system's own layers.
#pragma once

#include <QMessageBox>
#include <utility>
#include <vector>

#include "platform/winapi/types.h"

class MessageBoxWindow : public QMessageBox {
  public:
    MessageBoxWindow(QWidget* parent, const QString& text, const QString& caption, UINT flags);

    UINT Flags() const { return flags_; }
    int AnswerOf(QAbstractButton* button) const;  // 0 for none
    QAbstractButton* ButtonOf(int answer) const;  // null for none
    std::vector<int> Answers() const;             // in the order of the buttons
    bool Ended() const { return ended_; }
    void MarkEnded() { ended_ = true; }

  protected:
    void done(int r) override;

  private:
    UINT flags_;
    std::vector<std::pair<QAbstractButton*, int>> buttons_;
    bool ended_ = false;
};

// The answer of Esc and of closing the box; 0 when the box cannot be closed that way.
int EscapeAnswerOf(UINT flags);
