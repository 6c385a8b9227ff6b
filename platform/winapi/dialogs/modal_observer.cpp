/*
 * Runs the modal loops of dialogs, message boxes and file dialogs through one template, Run, and
 * keeps a stack of those now running. Each RunModalLoop passes the observer method for its window
 * type; with an observer set, that method gets the loop to start, else Run starts it.
 * EndOpenModalRuns walks the stack to end what is still open.
 */
#include "platform/winapi/dialogs/modal_observer.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/dialogs/file_dialog_window.h"
#include "platform/winapi/dialogs/message_box_window.h"
#include "platform/winapi/windows/session_end.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

ModalObserver*& Observer() {
    static ModalObserver* observer = nullptr;
    return observer;
}

// endAsCancel points at the caller's function, which is still alive because the entry is popped
// before RunModalLoop returns.
struct OpenRun {
    std::function<bool()> open;
    const std::function<void()>* endAsCancel;
};

// The modal runs whose loops run now, outermost first.
std::vector<OpenRun>& OpenRuns() {
    static std::vector<OpenRun> runs;
    return runs;
}

template <class Window, class Observe>
void Run(Window& dialog, const std::function<void()>& endAsCancel, Observe observe) {
    QPointer<QWidget> owner =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    QPointer<QDialog> guard(&dialog);
    // Tests the guard first, since the dialog may already be destroyed when this is asked.
    auto open = [guard, &dialog] { return !guard.isNull() && !dialog.Ended(); };
    ModalRun run{[&] {
                     OpenRuns().push_back({open, &endAsCancel});
                     dialog.exec();
                     // Nested runs push and pop inside exec, so the last entry is this run's own
                     // again.
                     OpenRuns().pop_back();
                 },
                 endAsCancel};
    if (Observer() != nullptr) {
        observe(*Observer(), run);
    } else {
        // Once the session ends nobody is asked any more: the run ends as soon as it runs.
        if (SessionEnding())
            QTimer::singleShot(0, &dialog, [open, endAsCancel] {
                if (open()) endAsCancel();
            });
        run.loop();
    }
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

void winapi_internal::EndOpenModalRuns() {
    // Works on a copy, innermost run first, because ending a run can change the list. Each run is
    // tested just before its turn, as ending an inner one may have closed an outer one.
    const std::vector<OpenRun> runs = OpenRuns();
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->open()) (*run->endAsCancel)();
    }
}
