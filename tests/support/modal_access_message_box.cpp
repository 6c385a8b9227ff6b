/*
 * Reads and answers an open message box for a test's handler. Answer, Ok and Cancel share Press,
 * which finds a button by the value it answers, while Enter and Esc click the box's default and
 * escape buttons. Text and caption are held here and outlast the box; flags and answers are asked
 * of it and become 0 and empty once it is gone.
 */
#include "tests/support/modal_access_message_box.h"

#include <QPushButton>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/dialogs/message_box_window.h"

namespace {

std::string AnswersText(const std::vector<int>& answers) {
    std::string out;
    // The separator is left out while out is empty: {6, 7} gives "6, 7".
    for (int answer : answers) out += (out.empty() ? "" : ", ") + std::to_string(answer);
    return out;
}

}  // namespace

MessageBoxAccess::MessageBoxAccess(MessageBoxWindow& box, std::string text, std::string caption)
    : box_(&box), text_(std::move(text)), caption_(std::move(caption)) {}

QWidget* MessageBoxAccess::Widget() const { return box_; }

bool MessageBoxAccess::IsOpen() const { return box_ && !box_->Ended(); }

UINT MessageBoxAccess::Flags() const { return box_ ? box_->Flags() : 0; }

std::vector<int> MessageBoxAccess::Answers() const {
    return box_ ? box_->Answers() : std::vector<int>{};
}

void MessageBoxAccess::Press(const std::string& action, int answer) {
    if (!CheckOpen(action)) return;
    QAbstractButton* button = box_->ButtonOf(answer);
    if (button == nullptr) {
        Fail(action, "it has no button that answers " + std::to_string(answer) +
                         " (its answers: " + AnswersText(box_->Answers()) + ")");
        return;
    }
    button->click();
}

void MessageBoxAccess::Answer(int answer) {
    Press("Answer(" + std::to_string(answer) + ")", answer);
}

// Needs a button that answers IDOK; a box with just Yes and No fails the test here.
void MessageBoxAccess::Ok() { Press("Ok()", IDOK); }

void MessageBoxAccess::Cancel() { Press("Cancel()", IDCANCEL); }

void MessageBoxAccess::PressEnter() {
    // With no default button the key does nothing and the test goes on.
    if (CheckOpen("PressEnter()") && box_->defaultButton()) box_->defaultButton()->click();
}

void MessageBoxAccess::PressEscape() {
    if (CheckOpen("PressEscape()") && box_->escapeButton()) box_->escapeButton()->click();
}

void MessageBoxAccess::SystemClose() {
    if (CheckOpen("SystemClose()")) box_->close();
}

void MessageBoxAccess::PressAltF4() {
    if (CheckOpen("PressAltF4()")) box_->close();
}
