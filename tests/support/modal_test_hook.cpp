/*
 * Runs a test's queued handlers inside the modal loops that would otherwise wait for a user. The
 * observer installed at static initialization gets each modal run before its loop starts, wraps
 * the window in an accessor on its own stack frame and passes both to Watch. Watch posts a
 * zero-length timer that calls the handler or ends the run, and only then enters the loop in which
 * that timer fires. The queue, the counters and the failure reporter are program-wide and shared
 * with the public functions. The ModalAccess methods here are fallbacks that report an action as
 * impossible unless the accessor for a kind of window overrides them.
 */
#include "tests/support/modal_test_hook.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/dialogs/file_dialog_window.h"
#include "platform/winapi/dialogs/message_box_window.h"
#include "platform/winapi/dialogs/modal_observer.h"
#include "platform/winapi/windows/session_end.h"
#include "tests/support/modal_access_dialog.h"
#include "tests/support/modal_access_file_dialog.h"
#include "tests/support/modal_access_message_box.h"

namespace {

// This and the other state below sit in function-local statics, which are built at first use, so
// code that runs during static initialization can reach them whatever the order of the source
// files. Handlers join at the back and leave at the front, so windows take them in the order they
// were queued.
std::deque<ModalHandler>& Queue() {
    static std::deque<ModalHandler> queue;
    return queue;
}

// Goes up once for each run that reaches Watch, whether or not a handler takes it, and is never
// set back. A test should compare the values before and after an action.
int& RunCount() {
    static int count = 0;
    return count;
}

// Raised in two branches of Watch, both with an empty queue: for a window opened inside a running
// handler, and for one opened outside handlers while a reporter other than LogAndAbort is
// installed.
int& UnexpectedCount() {
    static int count = 0;
    return count;
}

// Handlers that ClearModalHandlers dropped before any run took them.
int& DroppedCount() {
    static int count = 0;
    return count;
}

// How many handlers are running now (a handler's actions may open further windows).
int& HandlerDepth() {
    static int depth = 0;
    return depth;
}

// The reporter in force until another is set. It does not return, so the fallback values and early
// exits that follow a report matter only with a reporter that does return.
void LogAndAbort(const std::string& message) {
    std::fprintf(stderr, "Modal test hook: %s\n", message.c_str());
    std::abort();
}

// Never holds null, because SetModalFailureReporter turns null into LogAndAbort;
// ReportModalFailure can therefore call it unchecked.
ModalFailureReporter& Reporter() {
    static ModalFailureReporter reporter = &LogAndAbort;
    return reporter;
}

}  // namespace

const char* ModalKindName(ModalKind kind) {
    switch (kind) {
        case ModalKind::Dialog:
            return "dialog";
        case ModalKind::MessageBox:
            return "message box";
        case ModalKind::FileDialog:
            return "file dialog";
    }
    // Reached only for a value outside the enumerators. With no default case, a compiler can warn
    // when a new kind lacks its name here.
    return "window";
}

// ---------------------------------------------------------------------------------------------
// ModalAccess: what every window has, and the failures of what a kind of window does not have

QImage ModalAccess::Picture() const {
    // An accessor may have no widget to show; the result is then a null QImage.
    QWidget* widget = Widget();
    return widget != nullptr ? widget->grab().toImage() : QImage();
}

// Runs a nested event loop inside the handler's call, so the window under test keeps getting its
// events while the handler stands still. The window may close in the meantime.
void ModalAccess::Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void ModalAccess::Fail(const std::string& action, const std::string& reason) const {
    ReportModalFailure(action + " on " + ModalKindName(Kind()) + " \"" + Caption() +
                       "\": " + reason);
}

void ModalAccess::Unavailable(const std::string& action) const {
    Fail(action, std::string("not possible in a ") + ModalKindName(Kind()));
}

// A false result has already been reported, so a caller just returns without reporting again.
bool ModalAccess::CheckOpen(const std::string& action) const {
    if (IsOpen()) return true;
    Fail(action, "the window has closed already");
    return false;
}

namespace {

// These overloads spell an action as the test wrote it: Call("Select", 110, 2) gives Select(110,
// 2), and the text form adds the quotes. No overload takes a number and a text together, so
// SetItemText and SelectText build theirs by hand.
std::string Call(const char* name) { return std::string(name) + "()"; }
std::string Call(const char* name, int a) {
    return std::string(name) + "(" + std::to_string(a) + ")";
}
std::string Call(const char* name, int a, int b) {
    return std::string(name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}
std::string Call(const char* name, const std::string& text) {
    return std::string(name) + "(\"" + text + "\")";
}

}  // namespace

std::string ModalAccess::Text() const {
    Unavailable(Call("Text"));
    return {};
}
UINT ModalAccess::Flags() const {
    Unavailable(Call("Flags"));
    return 0;
}
std::vector<int> ModalAccess::Answers() const {
    Unavailable(Call("Answers"));
    return {};
}
void ModalAccess::Answer(int answer) { Unavailable(Call("Answer", answer)); }

bool ModalAccess::HasItem(int id) const {
    Unavailable(Call("HasItem", id));
    return false;
}
std::string ModalAccess::ItemText(int id) const {
    Unavailable(Call("ItemText", id));
    return {};
}
void ModalAccess::SetItemText(int id, const std::string& text) {
    Unavailable("SetItemText(" + std::to_string(id) + ", \"" + text + "\")");
}
void ModalAccess::Click(int id) { Unavailable(Call("Click", id)); }
// The mark is spelled as a number: Check(103, true) is reported as Check(103, 1).
void ModalAccess::Check(int id, bool on) { Unavailable(Call("Check", id, on ? 1 : 0)); }
bool ModalAccess::IsChecked(int id) const {
    Unavailable(Call("IsChecked", id));
    return false;
}
bool ModalAccess::IsVisible(int id) const {
    Unavailable(Call("IsVisible", id));
    return false;
}
bool ModalAccess::IsEnabled(int id) const {
    Unavailable(Call("IsEnabled", id));
    return false;
}
int ModalAccess::ItemCount(int id) const {
    Unavailable(Call("ItemCount", id));
    return 0;
}
std::string ModalAccess::ItemTextAt(int id, int index) const {
    Unavailable(Call("ItemTextAt", id, index));
    return {};
}
int ModalAccess::SelectedIndex(int id) const {
    Unavailable(Call("SelectedIndex", id));
    // Index 0 is a real item, so the empty answer here is -1.
    return -1;
}
void ModalAccess::Select(int id, int index) { Unavailable(Call("Select", id, index)); }

bool ModalAccess::SelectText(int id, const std::string& text) {
    Unavailable("SelectText(" + std::to_string(id) + ", \"" + text + "\")");
    return false;
}

int ModalAccess::FocusedId() const {
    Unavailable(Call("FocusedId"));
    return 0;
}
int ModalAccess::DefaultBorderId() const {
    Unavailable(Call("DefaultBorderId"));
    return 0;
}
void ModalAccess::PressEnter() { Unavailable(Call("PressEnter")); }
void ModalAccess::PressEscape() { Unavailable(Call("PressEscape")); }
void ModalAccess::PressSpace() { Unavailable(Call("PressSpace")); }
void ModalAccess::PressTab(bool back) { Unavailable(back ? "PressTab(back)" : "PressTab()"); }
void ModalAccess::PressArrow(bool forward) {
    Unavailable(forward ? "PressArrow(forward)" : "PressArrow(back)");
}
void ModalAccess::SystemClose() { Unavailable(Call("SystemClose")); }
void ModalAccess::PressAltF4() { Unavailable(Call("PressAltF4")); }
void ModalAccess::Ok() { Unavailable(Call("Ok")); }
void ModalAccess::Cancel() { Unavailable(Call("Cancel")); }

std::string ModalAccess::OfferedFileName() const {
    Unavailable(Call("OfferedFileName"));
    return {};
}
std::string ModalAccess::Directory() const {
    Unavailable(Call("Directory"));
    return {};
}
std::vector<std::string> ModalAccess::Filters() const {
    Unavailable(Call("Filters"));
    return {};
}
void ModalAccess::ChooseFile(const std::string& name) { Unavailable(Call("ChooseFile", name)); }

// ---------------------------------------------------------------------------------------------
// The queue of handlers and the modal loops

void ExpectModal(ModalHandler handler) { Queue().push_back(std::move(handler)); }

int PendingModalHandlers() { return int(Queue().size()); }

void ClearModalHandlers() {
    // Adds the dropped handlers to the count first, so a tear-down that clears the queue does not
    // hide them from TakeUnusedModalHandlers.
    DroppedCount() += int(Queue().size());
    Queue().clear();
}

int ModalRunCount() { return RunCount(); }

int UnexpectedModalRuns() { return UnexpectedCount(); }

ModalFailureReporter SetModalFailureReporter(ModalFailureReporter reporter) {
    // The replaced reporter is read before the assignment. It is never null, so handing it back
    // later restores exactly the earlier state.
    ModalFailureReporter previous = Reporter();
    Reporter() = reporter != nullptr ? reporter : &LogAndAbort;
    return previous;
}

void ReportModalFailure(const std::string& message) { Reporter()(message); }

int TakeUnusedModalHandlers() {
    // Two handlers dropped earlier and one still queued give 3. Both sources are then emptied, so
    // a second call answers 0.
    int unused = DroppedCount() + int(Queue().size());
    Queue().clear();
    DroppedCount() = 0;
    return unused;
}

namespace {

// A user acts on a window once it is there: shown, and active once the platform has made it so
// (within a moment; platforms that do not activate windows are not waited for longer).
void AwaitActive(const QPointer<QDialog>& dialog) {
    QElapsedTimer waited;
    waited.start();
    // Handling events can destroy or hide the dialog, so each pass tests the pointer before it
    // uses the dialog. The wait ends after about 500 ms even if the window never becomes active.
    while (!dialog.isNull() && dialog->isVisible() && !dialog->isActiveWindow() &&
           waited.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

}  // namespace

namespace {

// Ends a run as Cancel as soon as its loop runs.
void EndSoon(QDialog* dialog, ModalAccess& access, const std::function<void()>& endUnfinished) {
    QPointer<QDialog> guard(dialog);
    // The timer fires once run.loop() handles events, so the run is ended from inside its loop and
    // not before it. Naming the dialog as context drops the call if the dialog is destroyed first.
    // The accessor is held by reference, which works because the observer's frame that owns it
    // lasts until the loop returns; endUnfinished is copied.
    QTimer::singleShot(0, dialog, [guard, &access, endUnfinished] {
        if (!guard.isNull() && access.IsOpen()) endUnfinished();
    });
}

// Calls the next queued handler inside the run's loop. When the handler returns and the run is
// still open, the run is ended as Cancel.
void Watch(QDialog* dialog, ModalAccess& access, const ModalRun& run) {
    const std::function<void()>& endUnfinished = run.endAsCancel;
    ++RunCount();
    // Tested before the queue, so a run during the session's end takes no handler. Those queued
    // stay there and count as unused.
    if (SessionEnding()) {
        // Nobody is asked any more once the session ends.
        EndSoon(dialog, access, endUnfinished);
    } else if (!Queue().empty()) {
        // Taken off the queue before the loop starts, so a window that this handler opens finds
        // the next handler at the front and not this one again.
        ModalHandler handler = std::move(Queue().front());
        Queue().pop_front();
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [handler, guard, &access, endUnfinished] {
            AwaitActive(guard);
            // Waiting for activation handled events, any of which may have destroyed the dialog.
            if (guard.isNull()) return;
            // The depth is above 0 just while the handler itself runs. Nested runs reach Watch
            // during that call and see it, which is how they are told from windows the test opened
            // directly.
            ++HandlerDepth();
            handler(access);
            --HandlerDepth();
            // The handler may have closed or destroyed the window, so the pointer is tested before
            // the accessor is asked.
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
        EndSoon(dialog, access, endUnfinished);
    } else if (Reporter() != &LogAndAbort) {
        // A test opened a window it queued no handler for: a failure, and no wait for a
        // user who is not there.
        ++UnexpectedCount();
        // An installed reporter returns here, so the run still has to be ended below. With
        // LogAndAbort in place no branch applies, and the loop waits for the user.
        ReportModalFailure(std::string("a ") + ModalKindName(access.Kind()) + " \"" +
                           access.Caption() + "\" opened with no handler queued for it");
        EndSoon(dialog, access, endUnfinished);
    }
    // Blocks until the run ends. Every branch comes here, including those that have already posted
    // its end, because their timers need this loop to fire.
    run.loop();
}

// Each override builds the accessor for its kind of window as a local, which must stay alive until
// Watch returns because the posted timers refer to it.
class TestHook : public ModalObserver {
  public:
    void DialogRun(DialogWindow& dialog, const ModalRun& run) override {
        DialogModalAccess access(dialog);
        Watch(&dialog, access, run);
    }
    void MessageBoxRun(MessageBoxWindow& box, const std::string& text, const std::string& caption,
                       const ModalRun& run) override {
        // The box's text and caption reach the accessor from the observer's arguments, not from
        // the window.
        MessageBoxAccess access(box, text, caption);
        Watch(&box, access, run);
    }
    void FileDialogRun(FileDialogWindow& dialog, const ModalRun& run) override {
        FileDialogAccess access(dialog);
        Watch(&dialog, access, run);
    }
};

// Watches from the start of the program.
[[maybe_unused]] const bool installed = [] {
    // The hook is static because the observer pointer set here stays in use after the initializer
    // has returned.
    static TestHook hook;
    SetModalObserver(&hook);
    return true;
}();

}  // namespace
