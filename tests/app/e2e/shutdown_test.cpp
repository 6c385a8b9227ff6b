// The whole program's end: a signal that ends the session (SIGTERM, SIGHUP, SIGINT) runs the
// shut-down of Alt+F4, after a dialog open at that moment has ended as cancelled; an exit save
// that fails keeps the program open once, and never when a signal ends it. The signals go to
// this process, which a CaughtSignals guards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>
#include <tuple>

#include "app/data/program_state.h"
#include "app/shell/shell_state.h"
#include "platform/classlib/application.h"
#include "platform/classlib/frame_window.h"
#include "platform/winapi/windows/message_loop.h"
#include "resources/resource_ids.h"
#include "tests/app/e2e/run_program.h"
#include "tests/support/caught_signals.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/program_state_reset.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_helpers.h"

namespace {

constexpr const char* kSettings = "[Kulmo_Optionen]\nDatabase=db.sdb\n[End_Optionen]\n";

void WriteDatabase(int satellites) {
    Satellitendatenbank database;
    for (int i = 0; i < satellites; ++i)
        database.AddGeoSatellite(("SAT-" + std::to_string(i)).c_str(), i);
    database.FileName = "db.sdb";
    ASSERT_TRUE(database.Save());
}

HWND MainFrame() {
    TApplication* app = GetApplicationObject();
    return app != nullptr && app->GetMainWindow() != nullptr ? app->GetMainWindow()->GetHandle()
                                                             : nullptr;
}

struct Ending {
    int exitCode = 0;
    // Still running three seconds after the session: then ended by a quit of its loop.
    bool stayedOpen = false;
};

// Runs the program in the working folder from a state as loaded. Once its message loop has run
// a few ticks, the session is called with the main frame.
Ending RunProgramWithSession(const std::function<void(HWND frame)>& session) {
    ResetProgramState();
    Ending ending;
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [&ending] {
        if (MainFrame() == nullptr) return;
        ending.stayedOpen = true;
        PostQuitMessage(0);
    });
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < 40 && TickCounter < 3; ++i) kulmo_test::RunLoopFor(50);
        session(MainFrame());
        fallback.start(3000);
    });
    ending.exitCode = RunProgram();
    return ending;
}

// Adds a geosynchronous satellite in the satellite editor (Ctrl+S).
void AddSatelliteInEditor(HWND frame, const char* name) {
    ExpectModal([name](ModalAccess& editor) {
        editor.Click(IDC_SATEDIT_NEW);
        editor.SetItemText(IDC_SATEDIT_NAME, name);
        editor.SetItemText(IDC_SATEDIT_LONGITUDE, "13");
        editor.Click(IDC_SATEDIT_OK);
        editor.Click(IDC_SATEDIT_CLOSE);
    });
    kulmo_test::PressKey(frame, Qt::Key_S, Qt::ControlModifier);
}

// Types a longitude in Local Options (Ctrl+L), then calls whileOpen, or presses OK without one.
void LocalOptions(HWND frame, const char* longitude,
                  const std::function<void(ModalAccess&)>& whileOpen) {
    ExpectModal([longitude, whileOpen](ModalAccess& dialog) {
        dialog.SetItemText(IDC_LOCAL_LONGITUDE, longitude);
        if (whileOpen)
            whileOpen(dialog);
        else
            dialog.Ok();
    });
    kulmo_test::PressKey(frame, Qt::Key_L, Qt::ControlModifier);
}

// Lets the loop run until the window has closed, at most about two seconds.
void WaitUntilClosed(ModalAccess& window) {
    for (int i = 0; i < 40 && window.IsOpen(); ++i) window.Wait(50);
}

// A file-size limit that the database exceeds and the settings file does not; SIGXFSZ is
// ignored meanwhile, as the program's main does.
class FileSizeLimit {
  public:
    FileSizeLimit() {
        ignored_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
    }
    ~FileSizeLimit() {
        Lift();
        std::signal(SIGXFSZ, ignored_);
    }
    void Impose() {
        struct rlimit small = saved_;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    void Lift() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    struct rlimit saved_ {};
    void (*ignored_)(int) = SIG_DFL;
};

// Standard error goes to a file while it lives.
class StandardErrorToFile {
  public:
    explicit StandardErrorToFile(const std::string& path) {
        saved_ = ::dup(STDERR_FILENO);
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~StandardErrorToFile() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

  private:
    int saved_;
};

class SignalShutdownTest : public ::testing::TestWithParam<std::tuple<int, bool>> {
  protected:
    TempWorkingFolder folder;
    CaughtSignals guard;
};

// After a change to the database (an editor) and to the site (Local Options), the signal ends
// the program with both on disk. With Local Options open again at that moment, typed into, the
// dialog ends as cancelled and what it held is not applied.
TEST_P(SignalShutdownTest, SavesTheChangesOfTheSession) {
    const auto [signal, dialogOpen] = GetParam();
    WriteDatabase(3);
    WriteWholeFile("Kulmo.ini", kSettings);
    bool dialogEndedBySignal = false;
    const Ending ending = RunProgramWithSession([&](HWND frame) {
        AddSatelliteInEditor(frame, "NEW-ONE");
        LocalOptions(frame, "7.5", nullptr);
        if (!dialogOpen) {
            CaughtSignals::Send(signal);
            return;
        }
        LocalOptions(frame, "99", [&](ModalAccess& dialog) {
            CaughtSignals::Send(signal);
            WaitUntilClosed(dialog);
            dialogEndedBySignal = !dialog.IsOpen();
        });
    });
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_FALSE(ending.stayedOpen);
    EXPECT_EQ(CaughtSignals::Counted(), 0);
    EXPECT_EQ(dialogEndedBySignal, dialogOpen);
    EXPECT_NE(ReadWholeFile("db.sdb").find("\r\nNEW-ONE\r\nG 13.000\r\n"), std::string::npos);
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("\r\nLongitude=7.500\r\n"), std::string::npos)
        << ReadWholeFile("Kulmo.ini");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalShutdownTest,
                         ::testing::Combine(::testing::Values(SIGTERM, SIGHUP, SIGINT),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(sigabbrev_np(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "_DialogOpen" : "");
                         });

enum class Close { AltF4, FileExit };

void CloseProgram(HWND frame, Close close) {
    if (close == Close::AltF4) {
        kulmo_test::PressKey(frame, Qt::Key_F4, Qt::AltModifier);
        return;
    }
    kulmo_test::PressKey(frame, Qt::Key_F, Qt::AltModifier);
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_E);
    QCoreApplication::processEvents();
}

struct ExitSaveCase {
    const char* name;
    Close close;
    bool changeAfterFirstClose;
    int closes;  // until the program ends
};

class ExitSaveTest : public ::testing::TestWithParam<ExitSaveCase> {};

// Under a file-size limit the exit save fails: the program stays open after the box, so that
// the user may still save elsewhere, and a second close with nothing changed ends it. A change
// after a failed close keeps it open once more.
TEST_P(ExitSaveTest, AFailedExitSaveKeepsTheProgramOpenUntilASecondClose) {
    const ExitSaveCase& c = GetParam();
    TempWorkingFolder folder;
    WriteDatabase(2000);  // some 40 kB
    const std::string database = ReadWholeFile("db.sdb");
    WriteWholeFile("Kulmo.ini", kSettings);
    FileSizeLimit limit;
    int boxes = 0;
    std::vector<bool> openAfterClose;
    const Ending ending = RunProgramWithSession([&](HWND frame) {
        limit.Impose();
        SatelliteDatabase->AddGeoSatellite("ONE-MORE", 1.0);
        for (int i = 0; i < 3 && MainFrame() != nullptr; ++i) {
            ExpectModal([&](ModalAccess& box) {
                if (box.Text() == "Database could not be saved") ++boxes;
                box.Answer(IDOK);
            });
            CloseProgram(frame, c.close);
            kulmo_test::RunLoopFor(50);
            openAfterClose.push_back(MainFrame() != nullptr);
            if (i == 0 && c.changeAfterFirstClose) SatelliteDatabase->AddGeoSatellite("LATER", 2.0);
        }
    });
    limit.Lift();
    ClearModalHandlers();
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_FALSE(ending.stayedOpen);
    std::vector<bool> expected(c.closes, true);
    expected.back() = false;
    EXPECT_EQ(openAfterClose, expected);
    EXPECT_EQ(boxes, c.closes);
    EXPECT_EQ(ReadWholeFile("db.sdb"), database);
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Database=db.sdb\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Closes, ExitSaveTest,
                         ::testing::Values(ExitSaveCase{"AltF4", Close::AltF4, false, 2},
                                           ExitSaveCase{"FileExit", Close::FileExit, false, 2},
                                           ExitSaveCase{"AltF4_Change_AltF4", Close::AltF4, true,
                                                        3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A signal's shut-down ends the program although the exit save fails; nobody need answer the
// box, whose text goes to standard error.
TEST(SignalExitSaveTest, ASignalEndsTheProgramAlsoWhenTheExitSaveFails) {
    TempWorkingFolder folder;
    CaughtSignals guard;
    WriteDatabase(2000);
    const std::string database = ReadWholeFile("db.sdb");
    WriteWholeFile("Kulmo.ini", kSettings);
    FileSizeLimit limit;
    Ending ending;
    {
        StandardErrorToFile errors(folder.File("errors.txt"));
        ending = RunProgramWithSession([&](HWND) {
            limit.Impose();
            SatelliteDatabase->AddGeoSatellite("ONE-MORE", 1.0);
            CaughtSignals::Send(SIGTERM);
        });
    }
    limit.Lift();
    EXPECT_EQ(ending.exitCode, 0);
    EXPECT_FALSE(ending.stayedOpen);
    EXPECT_EQ(CaughtSignals::Counted(), 0);
    EXPECT_NE(ReadWholeFile(folder.File("errors.txt")).find("Error: Database could not be saved\n"),
              std::string::npos);
    EXPECT_EQ(ReadWholeFile("db.sdb"), database);
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Database=db.sdb\r\n"), std::string::npos);
}

}  // namespace
