/*
 * Runs modal dialogs with queued test handlers acting inside them. ExpectModal appends to a
 * first-in, first-out queue, and RunModalLoop takes one entry per run and schedules it on a zero
 * timer, so it runs once exec() is processing events. The queue, both counters and the nesting
 * depth are function-local statics shared by all runs.
 */
#include "platform/winapi/modal_test_hook.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>

namespace {

std::deque<ModalHandler>& Queue() {
    static std::deque<ModalHandler> queue;
    return queue;
}

int& RunCount() {
    static int count = 0;
    return count;
}

int& UnexpectedCount() {
    static int count = 0;
    return count;
}

// How many handlers are running now (a handler's actions may open further windows).
int& HandlerDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

QImage ModalAccess::Picture() const {
    QWidget* widget = Widget();
    return widget != nullptr ? widget->grab().toImage() : QImage();
}

void ModalAccess::Answer(int) {}

// Stops at the first match, so of duplicates only the lowest index is selected. With no items the
// loop is skipped and the answer is false.
bool ModalAccess::SelectText(int id, const std::string& text) {
    for (int i = 0; i < ItemCount(id); ++i) {
        if (ItemTextAt(id, i) == text) {
            Select(id, i);
            return true;
        }
    }
    return false;
}

void ModalAccess::Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void ExpectModal(ModalHandler handler) { Queue().push_back(std::move(handler)); }

int PendingModalHandlers() { return int(Queue().size()); }

void ClearModalHandlers() { Queue().clear(); }

int ModalRunCount() { return RunCount(); }

int UnexpectedModalRuns() { return UnexpectedCount(); }

void RunModalLoop(QDialog* dialog, ModalAccess& access,
                  const std::function<void()>& endUnfinished) {
    ++RunCount();
    if (!Queue().empty()) {
        ModalHandler handler = std::move(Queue().front());
        // Popped before the loop starts, so a window opened by this handler finds the next entry
        // at the front.
        Queue().pop_front();
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [handler, guard, &access, endUnfinished] {
            ++HandlerDepth();
            handler(access);
            --HandlerDepth();
            // The handler may have closed or destroyed the dialog, so guard is tested before
            // access is touched.
            if (!guard.isNull() && access.IsOpen()) endUnfinished();
        });
    } else if (HandlerDepth() > 0) {
        // A test's handler opened a window that no handler was queued for: end it at once
        // rather than wait for a user who is not there.
        ++UnexpectedCount();
        qWarning(
            "Modal window \"%s\" opened inside a test handler without a handler of its "
            "own; ended as Cancel",
            access.Caption().c_str());
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [guard, &access, endUnfinished] {
            if (!guard.isNull() && access.IsOpen()) endUnfinished();
        });
    }
    dialog->exec();
}
