#include "platform/winapi/dialogs/modal_observer.h"

#include <QDialog>
#include <QPointer>

#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/dialogs/file_dialog_window.h"
#include "platform/winapi/dialogs/message_box_window.h"

namespace {

ModalObserver*& Observer() {
    static ModalObserver* observer = nullptr;
    return observer;
}

template <class Observe>
void Run(QDialog& dialog, const std::function<void()>& endAsCancel, Observe observe) {
    QPointer<QWidget> owner =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    ModalRun run{[&dialog] { dialog.exec(); }, endAsCancel};
    if (Observer() != nullptr)
        observe(*Observer(), run);
    else
        run.loop();
    // The owner becomes the active window again, as it was before the run, also where no
    // window manager hands the keyboard back.
    if (!owner.isNull() && owner->isVisible()) owner->activateWindow();
}

}  // namespace

ModalObserver* SetModalObserver(ModalObserver* observer) {
    ModalObserver* previous = Observer();
    Observer() = observer;
    return previous;
}

void RunModalLoop(DialogWindow& dialog, const std::function<void()>& endAsCancel) {
    Run(dialog, endAsCancel,
        [&dialog](ModalObserver& o, const ModalRun& run) { o.DialogRun(dialog, run); });
}

void RunModalLoop(MessageBoxWindow& box, const std::string& text, const std::string& caption,
                  const std::function<void()>& endAsCancel) {
    Run(box, endAsCancel,
        [&](ModalObserver& o, const ModalRun& run) { o.MessageBoxRun(box, text, caption, run); });
}

void RunModalLoop(FileDialogWindow& dialog, const std::function<void()>& endAsCancel) {
    Run(dialog, endAsCancel,
        [&dialog](ModalObserver& o, const ModalRun& run) { o.FileDialogRun(dialog, run); });
}
