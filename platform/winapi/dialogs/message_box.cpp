/*
 * Shows message boxes: turns the MB_ flags into buttons, an icon, a default button and an escape
 * answer, runs the box modally and gives back the answer's id. MessageBox builds a
 * MessageBoxWindow, hands it to RunModalLoop and afterwards looks up the clicked button in the
 * pairs of buttons_. EscapeAnswerOf serves both the box's escape button and a run that ends
 * without a click.
 */
#include "platform/winapi/dialogs/message_box.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/message_box_window.h"
#include "platform/winapi/dialogs/modal_observer.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/session_end.h"

using dialog_text::FromAnsi;
using dialog_text::ToAnsi;

namespace {

struct ButtonSpec {
    int answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

// The order matters: the MB_DEFBUTTON flags count along it, and its last entry is the answer of
// last resort. Unknown types get a lone OK button.
std::vector<ButtonSpec> ButtonsOf(UINT flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{IDOK, "OK", QMessageBox::AcceptRole},
                    {IDCANCEL, "Cancel", QMessageBox::RejectRole}};
        case MB_ABORTRETRYIGNORE:
            return {{IDABORT, "&Abort", QMessageBox::RejectRole},
                    {IDRETRY, "&Retry", QMessageBox::AcceptRole},
                    {IDIGNORE, "&Ignore", QMessageBox::AcceptRole}};
        case MB_YESNOCANCEL:
            return {{IDYES, "&Yes", QMessageBox::YesRole},
                    {IDNO, "&No", QMessageBox::NoRole},
                    {IDCANCEL, "Cancel", QMessageBox::RejectRole}};
        case MB_YESNO:
            return {{IDYES, "&Yes", QMessageBox::YesRole}, {IDNO, "&No", QMessageBox::NoRole}};
        case MB_RETRYCANCEL:
            return {{IDRETRY, "&Retry", QMessageBox::AcceptRole},
                    {IDCANCEL, "Cancel", QMessageBox::RejectRole}};
        default:
            return {{IDOK, "OK", QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon IconOf(UINT flags) {
    switch (flags & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

// 0 means the type has no cancelling answer, as with Yes/No and Abort/Retry/Ignore; MessageBox
// then falls back to the last button.
int EscapeAnswerOf(UINT flags) {
    switch (flags & MB_TYPEMASK) {
        case MB_OK:
            return IDOK;
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
        case MB_RETRYCANCEL:
            return IDCANCEL;
        default:
            return 0;
    }
}

MessageBoxWindow::MessageBoxWindow(QWidget* parent, const QString& text, const QString& caption,
                                   UINT flags)
    : QMessageBox(parent), flags_(flags) {
    setWindowTitle(caption);
    setTextFormat(Qt::PlainText);
    setText(text);
    setIcon(IconOf(flags));
    std::vector<ButtonSpec> specs = ButtonsOf(flags);
    // The flag's digit is the button's index, held to the last button: MB_DEFBUTTON3 gives 2,
    // which on a Yes/No box becomes 1, the No button.
    size_t defaultIndex = std::min<size_t>((flags & MB_DEFMASK) >> 8, specs.size() - 1);
    for (size_t i = 0; i < specs.size(); ++i) {
        QPushButton* button = addButton(QString::fromLatin1(specs[i].text), specs[i].role);
        buttons_.emplace_back(button, specs[i].answer);
        if (i == defaultIndex) setDefaultButton(button);
        if (specs[i].answer == EscapeAnswerOf(flags)) setEscapeButton(button);
    }
    setWindowModality(Qt::ApplicationModal);
    // A click marks the box as ended before the loop has returned, so that ending the open runs
    // passes over a box already answered.
    connect(this, &QMessageBox::buttonClicked, this, [this](QAbstractButton*) { ended_ = true; });
}

int MessageBoxWindow::AnswerOf(QAbstractButton* button) const {
    for (const auto& [b, answer] : buttons_) {
        if (b == button) return answer;
    }
    return 0;
}

QAbstractButton* MessageBoxWindow::ButtonOf(int answer) const {
    for (const auto& [b, a] : buttons_) {
        if (a == answer) return b;
    }
    return nullptr;
}

std::vector<int> MessageBoxWindow::Answers() const {
    std::vector<int> out;
    for (const auto& entry : buttons_) out.push_back(entry.second);
    return out;
}

void MessageBoxWindow::done(int r) {
    ended_ = true;
    QMessageBox::done(r);
}

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
    QWidget* parent = nullptr;
    if (owner != nullptr) {
        if (QWidget* widget = WidgetOfWindow(owner)) parent = widget->window();
    }
    QString shown = dialog_text::LineBreaks(FromAnsi(text));
    QString title = caption != nullptr ? FromAnsi(caption) : QStringLiteral("Error");
    if (SessionEnding()) {
        // The box ends at once (RunModalLoop): what it says goes where it may still be read.
        std::fprintf(stderr, "%s: %s\n", ToAnsi(title).c_str(), ToAnsi(shown).c_str());
    }
    // The QPointer turns null if the parent is destroyed during the run and takes the box with it.
    QPointer<MessageBoxWindow> box = new MessageBoxWindow(parent, shown, title, flags);
    RunModalLoop(*box, ToAnsi(shown), ToAnsi(title), [&box, flags] {
        if (box.isNull()) return;
        int escape = EscapeAnswerOf(flags);
        // Ends by pressing a real button, so that clickedButton holds the answer afterwards: the
        // escape answer's button where there is one, else the last, which is No for Yes/No and
        // Ignore for Abort/Retry/Ignore.
        QAbstractButton* button = box->ButtonOf(escape != 0 ? escape : box->Answers().back());
        if (button != nullptr) button->click();
        box->MarkEnded();
        box->hide();
    });
    // A box destroyed during the run answers 0. Otherwise the clicked button counts first, then
    // the escape answer, then the last button.
    int answer = 0;
    if (!box.isNull()) {
        answer = box->AnswerOf(box->clickedButton());
        if (answer == 0) answer = EscapeAnswerOf(flags);
        if (answer == 0) answer = box->Answers().back();
        delete box.data();
    }
    return answer;
}
