/*
 * Wraps a single-line QLineEdit as a dialog control. The widget is built from the template's style
 * bits, then driven by typing, by the shown-text calls or by EM_ messages. Typed text meets the
 * maximum length and, in some styles, a width validator, while SetShownText lifts the validator
 * for its own call. Text changes of either origin reach the textChanged handler, which ends in
 * EN_CHANGE.
 */
#include "platform/winapi/dialogs/dialog_edit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/styles.h"

namespace {

constexpr int kDefaultEditLimit = 30000;

// A single-line field without automatic scrolling takes only as much text as it shows.
class FitsWidthValidator : public QValidator {
  public:
    explicit FitsWidthValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}
    // Never answers Intermediate, so a character that would overflow is refused at once. With an
    // inner width of 96 and no text margins, room is 92: text 92 pixels wide passes, 93 does not.
    State validate(QString& input, int&) const override {
        QStyleOptionFrame option;
        option.initFrom(edit_);
        option.rect = edit_->rect();
        option.lineWidth = edit_->hasFrame() ? 1 : 0;
        QRect inner = edit_->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit_);
        QMargins margins = edit_->textMargins();
        int room = inner.width() - margins.left() - margins.right() - 4;
        return edit_->fontMetrics().horizontalAdvance(input) <= room ? Acceptable : Invalid;
    }

  private:
    QLineEdit* edit_;
};

QLineEdit* NewLineEdit(const ControlSource& source) {
    uint32_t style = source.item.style;
    auto* edit = new QLineEdit(&source.dialog);
    edit->setFrame((style & WS_BORDER) != 0);
    edit->setMaxLength(kDefaultEditLimit);
    Qt::Alignment align = Qt::AlignLeft;
    if ((style & ES_CENTER) != 0) align = Qt::AlignHCenter;
    if ((style & ES_RIGHT) != 0) align = Qt::AlignRight;
    edit->setAlignment(align | Qt::AlignVCenter);
    edit->setReadOnly((style & ES_READONLY) != 0);
    if ((style & ES_PASSWORD) != 0) edit->setEchoMode(QLineEdit::Password);
    // Either style bit is enough to go without the width check. The validator is a child of the
    // field and is destroyed with it.
    if ((style & (ES_AUTOHSCROLL | ES_MULTILINE)) == 0) {
        edit->setValidator(new FitsWidthValidator(edit));
    }
    edit->setText(dialog_text::FromAnsi(source.item.text));
    return edit;
}

}  // namespace

EditControl::EditControl(const ControlSource& source) : EditControl(source, NewLineEdit(source)) {}

EditControl::EditControl(const ControlSource& source, QLineEdit* edit)
    : DialogControl(source, ControlKind::Edit, edit), edit_(edit) {}

// isHidden() is about the field's own hiding, so a field in a dialog not yet on screen still
// counts. Type does not check this itself.
bool EditControl::TakesTyping() const {
    return !edit_->isHidden() && edit_->isEnabled() && !edit_->isReadOnly();
}

void EditControl::Type(const QString& text) {
    edit_->clear();
    // Key by key, so the field's limit and width hold as they do for typing.
    for (QChar ch : text) edit_->insert(QString(ch));
}

QString EditControl::ShownText() const { return edit_->text(); }

void EditControl::SetShownText(const QString& text) {
    // The program may put in more than the field shows; only typing is held to its width.
    const QValidator* validator = edit_->validator();
    // setValidator takes no ownership, so the detached validator survives to be put back.
    edit_->setValidator(nullptr);
    edit_->setText(text.left(edit_->maxLength()));
    edit_->setValidator(validator);
}

std::optional<LRESULT> EditControl::KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case EM_LIMITTEXT:
            edit_->setMaxLength(wParam == 0 ? 0xFFFF : int(wParam));
            return 0;
        case EM_SETSEL: {
            int from = int(LOWORD(uintptr_t(lParam)));
            int to = int(HIWORD(uintptr_t(lParam)));
            // setSelection wants a length, not an end: 2 and 0xFFFF over 6 characters give 4, and
            // an end before the start gives 0.
            edit_->setSelection(from, std::max(0, std::min<int>(to, edit_->text().size()) - from));
            return 0;
        }
        case EM_GETSEL: {
            // Without a selection both halves of the result are the cursor position.
            int start =
                edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
            int end = start + int(edit_->selectedText().size());
            return LRESULT(MAKELONG(WORD(start), WORD(end)));
        }
        default:
            return std::nullopt;
    }
}

void EditControl::ConnectSignals() {
    // textChanged, unlike textEdited, also fires for changes made by code.
    QObject::connect(edit_, &QLineEdit::textChanged, Receiver(), [this](const QString&) {
        SyncWindowText();
        Notify(EN_CHANGE);
    });
}
