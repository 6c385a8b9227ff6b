// A leak check in the middle of a test, for builds with the address sanitizer: memory that
// nothing points to any more was lost. Without the sanitizer there is nothing to look at.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define KULMO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KULMO_LEAK_CHECK 1
#endif
#endif

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <initializer_list>

#ifdef KULMO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace leak_check {

inline bool Available() {
#ifdef KULMO_LEAK_CHECK
    return true;
#else
    return false;
#endif
}

// True when no allocation is unreachable now (always, when leak detection is switched off).
inline bool NothingLost() {
#ifdef KULMO_LEAK_CHECK
    return __lsan_do_recoverable_leak_check() == 0;
#else
    return true;
#endif
}

// Loads what the process keeps once for its whole run (the font database), then answers whether
// nothing is lost so far: a check after this sees only what the test itself loses. Fontconfig
// holds its configuration through pointers the checker cannot follow; without the suppressions
// file (tests/support/lsan.supp) that shows as lost here.
inline bool ReadyToCheck() {
    (void)QFontDatabase::families();
    return NothingLost();
}

// Why a leak check cannot run now, or null when it can.
inline const char* WhyNoCheck() {
    if (!Available()) return "needs the address sanitizer";
    if (!ReadyToCheck()) return "memory was lost before the test began";
    return nullptr;
}

struct Case {
    const char* name;
    void (*run)();
};

// Runs each case and expects that it lost nothing. A loss stays visible to the checks after it:
// the first failing case is the one to read.
inline void ExpectEachLosesNothing(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        c.run();
        EXPECT_TRUE(NothingLost()) << c.name;
    }
}

}  // namespace leak_check
