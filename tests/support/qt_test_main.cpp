// Test entry for suites that need a QApplication: headless unless a platform is chosen. The
// modal test hook reports its failures to the running test, and a test that leaves a handler
// queued with ExpectModal for a window that never opened fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "tests/support/modal_test_hook.h"

namespace {

void FailRunningTest(const std::string& message) { ADD_FAILURE() << message; }

class UnusedModalHandlerCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        int unused = TakeUnusedModalHandlers();
        if (unused > 0) {
            ADD_FAILURE() << unused
                          << " handler(s) queued with ExpectModal never ran: no modal window "
                             "opened for them";
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    SetModalFailureReporter(&FailRunningTest);
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnusedModalHandlerCheck);
    return RUN_ALL_TESTS();
}
