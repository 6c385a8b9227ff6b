/*
 * Carries a termination signal out of the signal handler and into the Qt loop through a pipe.
 * OnSignal writes a byte, the socket notifier wakes the loop, and TakeSignal marks the session as
 * ending, then breaks off the modal runs and the main loop. RunDueSessionEnd, called at the top of
 * that loop, runs the installed handler once. SetSessionEndHandler starts and stops the watching,
 * and stopping resets the state.
 */
#include "platform/winapi/windows/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "platform/winapi/windows/window_internal.h"

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Shared with the signal handler.
volatile sig_atomic_t signalTaken = 0;
volatile sig_atomic_t signalPipeIn = -1;

struct Watch {
    SessionEndHandler handler;
    int pipeOut = -1;
    QSocketNotifier* notifier = nullptr;
    struct sigaction previous[std::size(kSignals)] = {};
    bool ending = false;   // a loop took the first signal
    bool handled = false;  // the main loop has called the handler
};

Watch& State() {
    static Watch watch;
    return watch;
}

// Only what is safe in a signal handler: the first signal is written into the pipe; a second
// one gets its default action back and is raised again, which ends the process when the
// handler returns.
void OnSignal(int signal) {
    if (signalTaken != 0) {
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(signal, &fallback, nullptr);
        raise(signal);
        return;
    }
    signalTaken = 1;
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = char(signal);
    if (signalPipeIn >= 0) (void)!::write(signalPipeIn, &byte, 1);
    errno = saved;
}

void TakeSignal() {
    Watch& state = State();
    // The pipe is emptied, or the notifier would fire again and again; being non-blocking, it ends
    // the loop with -1 once nothing is left.
    char bytes[16];
    while (::read(state.pipeOut, bytes, sizeof bytes) > 0) {
    }
    if (state.ending) return;
    state.ending = true;
    winapi_internal::EndOpenModalRuns();
    winapi_internal::InterruptMainLoop();
}

void StartWatching(Watch& state) {
    int fds[2];
    // On failure the notifier stays null and no signal is caught; installing a handler again makes
    // another attempt.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    state.pipeOut = fds[0];
    signalPipeIn = fds[1];
    state.notifier = new QSocketNotifier(state.pipeOut, QSocketNotifier::Read);
    QObject::connect(state.notifier, &QSocketNotifier::activated, [] { TakeSignal(); });
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // All three signals are blocked while OnSignal runs, so a second one cannot slip in between
    // its test and setting of signalTaken.
    for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &state.previous[i]);
}

void StopWatching(Watch& state) {
    if (state.notifier == nullptr) return;
    // The old dispositions come back before the pipe is closed, so no new signal reaches OnSignal
    // during the teardown.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &state.previous[i], nullptr);
    const int pipeIn = signalPipeIn;
    signalPipeIn = -1;
    ::close(pipeIn);
    delete state.notifier;
    state.notifier = nullptr;
    ::close(state.pipeOut);
    state.pipeOut = -1;
    signalTaken = 0;
    state.ending = false;
    state.handled = false;
}

}  // namespace

SessionEndHandler SetSessionEndHandler(SessionEndHandler handler) {
    Watch& state = State();
    SessionEndHandler previous = std::move(state.handler);
    state.handler = std::move(handler);
    if (state.handler && state.notifier == nullptr && QCoreApplication::instance() != nullptr)
        StartWatching(state);
    else if (!state.handler)
        StopWatching(state);
    return previous;
}

bool SessionEnding() { return State().ending; }

namespace winapi_internal {

bool RunDueSessionEnd() {
    Watch& state = State();
    if (!state.ending || state.handled) return false;
    // Set before the call, so a message loop run inside the handler does not call it a second
    // time.
    state.handled = true;
    if (state.handler) {
        // The copy stays valid if the handler removes or replaces itself.
        SessionEndHandler handler = state.handler;
        handler();
    }
    return true;
}

}  // namespace winapi_internal
