// The whole program at the limits of its machine: a save beyond the file-size limit is reported
// like any failed save, and a standard exception that escapes the application ends in the
// "Exception" box, never in an abort.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTimer>
#include <csignal>
#include <new>

#include "app/data/file_reading.h"
#include "app/data/program_state.h"
#include "app/shell/kulmo_app.h"
#include "app/shell/timer_routine.h"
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

// Under `ulimit -f` the exit save fails with an error instead of ending the program: the user
// is told, the old file stays whole, and the settings file, which fits, is written.
TEST(ProgramLimitsTest, SaveBeyondTheFileSizeLimitIsReported) {
    TempWorkingFolder folder;
    ResetFakeRotor();
    WriteDatabase("big.sdb", 2000);  // some 40 kB
    const std::string database = ReadWholeFile("big.sdb");
    WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\nDatabase=big.sdb\n[End_Optionen]\n");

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
        kulmo_test::PressKey(GetApplicationObject()->GetMainWindow()->GetHandle(), Qt::Key_F4,
                             Qt::AltModifier);
    });
    const int exitCode = RunProgram();
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(text, "Database could not be saved");
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(ReadWholeFile("big.sdb"), database);
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Database=big.sdb\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(".big.sdb.kulmo-tmp"));
    struct sigaction action {};
    sigaction(SIGXFSZ, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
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
    const ReadFunction previous = SetReadFunction(&ReadOutOfMemory);
    const int exitCode = RunProgram();
    SetReadFunction(previous);
    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(caption, "Exception");
    EXPECT_EQ(text, std::bad_alloc().what());
    // Nothing was written over the files the start-up had not read.
    EXPECT_NE(ReadWholeFile("db.sdb").find("SAT-9\r\n"), std::string::npos);
    EXPECT_EQ(ReadWholeFile("Kulmo.ini"), "[Kulmo_Optionen]\nDatabase=db.sdb\n[End_Optionen]\n");
}

}  // namespace
