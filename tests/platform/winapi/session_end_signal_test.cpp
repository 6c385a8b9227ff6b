// A second signal that ends the session ends the process at once, by that signal: shown in a
// child process that sends itself two.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>
#include <string>

#include "platform/winapi/windows/session_end.h"

namespace {

TEST(SessionEndSignalTest, ASecondSignalEndsTheProcessAtOnce) {
    const std::pair<int, int> cases[] = {{SIGTERM, SIGTERM}, {SIGHUP, SIGINT}, {SIGINT, SIGTERM}};
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(std::string(sigabbrev_np(first)) + " then " + sigabbrev_np(second));
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            int argc = 1;
            char name[] = "child";
            char* argv[] = {name, nullptr};
            QCoreApplication app(argc, argv);
            SetSessionEndHandler([] {});
            ::kill(::getpid(), first);
            (void)!::write(report[1], "1", 1);  // the first signal was only noted
            ::kill(::getpid(), second);
            (void)!::write(report[1], "2", 1);
            ::_exit(0);
        }
        ::close(report[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::string seen;
        char c;
        while (::read(report[0], &c, 1) == 1) seen += c;
        ::close(report[0]);
        EXPECT_EQ(seen, "1");
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
        EXPECT_EQ(WTERMSIG(status), second);
    }
}

}  // namespace
