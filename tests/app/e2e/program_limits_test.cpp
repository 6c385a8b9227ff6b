// The whole program at the limits of its machine: a save beyond the file-size limit is reported
// like any failed save, a file-size limit of 0 does not keep it from starting, and a standard
// exception that escapes the application ends in the "Exception" box, never in an abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "app/data/file_reading.h"
#include "app/data/program_state.h"
#include "app/shell/kulmo_app.h"
#include "app/shell/shell_state.h"
#include "platform/classlib/owl_main.h"
#include "platform/winapi/windows/timer.h"
#include "tests/app/e2e/run_program.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

namespace {

void WriteDatabase(const std::string& fileName, int satellites) {
    Satellitendatenbank database;
    for (int i = 0; i < satellites; ++i)
        database.AddGeoSatellite(("SAT-" + std::to_string(i)).c_str(), i);
    database.FileName = fileName;
    ASSERT_TRUE(database.Save());
}

// Under `ulimit -f`, with SIGXFSZ ignored as the program's main ignores it, the exit save fails
// with an error instead of ending the program: the user is told, the old file stays whole, and
// the settings file, which fits, is written.
TEST(ProgramLimitsTest, SaveBeyondTheFileSizeLimitIsReported) {
    TempWorkingFolder folder;
    ResetFakeRotor();
    WriteDatabase("big.sdb", 2000);  // some 40 kB
    const std::string database = ReadWholeFile("big.sdb");
    WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\nDatabase=big.sdb\n[End_Optionen]\n");

    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    std::string text, caption;
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        caption = box.Caption();
        box.Answer(IDOK);
    });
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < 20 && TickCounter < 3; ++i) kulmo_test::RunLoopFor(50);
        SatelliteDatabase->AddGeoSatellite("ONE-MORE", 1.0);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        const HWND frame = GetApplicationObject()->GetMainWindow()->GetHandle();
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
        // The failed save keeps the program open; the second close ends it.
        ExpectModal([](ModalAccess& box) { box.Answer(IDOK); });
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
    });
    const int exitCode = RunProgram();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(text, "Database could not be saved");
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(ReadWholeFile("big.sdb"), database);
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Database=big.sdb\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(".big.sdb.kulmo-tmp"));
}

// Whether the process has a handler of its own for the signal now.
bool Catches(pid_t process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
}

// The program started under a file-size limit of 0 with standard error going to a file: the
// warning Qt writes as it starts (here about XDG_RUNTIME_DIR) fails instead of ending the
// program with SIGXFSZ. Once it runs, SIGTERM ends it normally.
TEST(ProgramLimitsTest, StartsUnderAFileSizeLimitOfZero) {
    TempFolder folder;
    const std::string errors = folder.File("errors.txt");
    // The child's environment, made before the fork.
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                            "ASAN_OPTIONS=detect_leaks=0"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "XDG_RUNTIME_DIR" && name != "QT_QPA_PLATFORM" && name != "ASAN_OPTIONS")
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    struct rlimit none {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &none), 0);
    none.rlim_cur = 0;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0 || ::dup2(file, STDERR_FILENO) < 0 || ::chdir(folder.Path().c_str()) != 0 ||
            ::setrlimit(RLIMIT_FSIZE, &none) != 0)
            ::_exit(126);
        char name[] = "kulmo";
        char* argv[] = {name, nullptr};
        ::execve(KULMO_PROGRAM_PATH, argv, envp.data());
        ::_exit(127);
    }
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 200 && !ended && !Catches(child, SIGTERM); ++i) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended) ::usleep(50'000);
    }
    if (!ended) {
        ::kill(child, SIGTERM);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "ended by SIGXFSZ";
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

ssize_t ReadOutOfMemory(int, void*, std::size_t) { throw std::bad_alloc(); }

// Memory running out while the start-up reads its files: the "Exception" box and exit code -1.
TEST(ProgramLimitsTest, StandardExceptionEndsInTheExceptionBox) {
    TempWorkingFolder folder;
    ResetFakeRotor();
    WriteDatabase("db.sdb", 10);
    WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\nDatabase=db.sdb\n[End_Optionen]\n");
    std::string text, caption;
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        caption = box.Caption();
        box.Answer(IDOK);
    });
    const ReadSeam previous = SetReadSeam(&ReadOutOfMemory);
    const int exitCode = RunProgram();
    SetReadSeam(previous);
    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(caption, "Exception");
    EXPECT_EQ(text, std::bad_alloc().what());
    // Nothing was written over the files the start-up had not read.
    EXPECT_NE(ReadWholeFile("db.sdb").find("SAT-9\r\n"), std::string::npos);
    EXPECT_EQ(ReadWholeFile("Kulmo.ini"), "[Kulmo_Optionen]\nDatabase=db.sdb\n[End_Optionen]\n");
}

}  // namespace
