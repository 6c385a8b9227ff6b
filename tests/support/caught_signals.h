// For tests that send the signals that end a session (SIGTERM, SIGHUP, SIGINT) to their own
// process: while a CaughtSignals lives, such a signal that the code under test does not take is
// only counted, so that it cannot end the test runner. The dispositions the signals had come
// back when it goes.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <iterator>

class CaughtSignals {
  public:
    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

    CaughtSignals() {
        counted = 0;
        struct sigaction action {};
        action.sa_handler = &Count;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &action, &previous_[i]);
    }
    ~CaughtSignals() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &previous_[i], nullptr);
    }
    CaughtSignals(const CaughtSignals&) = delete;
    CaughtSignals& operator=(const CaughtSignals&) = delete;

    // The signals that reached this guard's own handler.
    static int Counted() { return counted; }

    // Sends the signal to this process, as kill(1) would.
    static void Send(int signal) { ::kill(::getpid(), signal); }

  private:
    static void Count(int) { counted = counted + 1; }
    static inline volatile sig_atomic_t counted = 0;
    struct sigaction previous_[std::size(kSignals)] = {};
};
