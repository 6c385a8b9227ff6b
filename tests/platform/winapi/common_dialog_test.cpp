// The common file dialogs: the name offered and chosen, filters, refusals.
#include "platform/winapi/dialogs/common_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/winapi/dialogs/message_box.h"
#include "tests/support/modal_test_hook.h"

namespace {

namespace fs = std::filesystem;

// Drives the open and save dialogs with scripted users: a test queues handlers with ExpectModal,
// then calls GetOpenFileName or GetSaveFileName, and the handlers act while that call waits. A
// message box raised by a choice takes the next queued handler, so handlers are queued in the
// order in which their windows open. The outcome is read from the fixture's buffer, which ofn
// points to and which keeps its contents between calls.
const char kFilter[] = "Satellite-Database(*.sdb)\0*.sdb\0All Files(*.*)\0*.*\0";

class FileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearModalHandlers();
        std::random_device random;
        folder = fs::temp_directory_path() / ("kulmo_filedlg_" + std::to_string(random()));
        fs::create_directories(folder);
        std::memset(buffer, 0, sizeof buffer);
        // An empty string ends the filter list: the written \0 after the last pattern and the
        // literal's own terminator together make it.
        ofn.lpstrFilter = kFilter;
        ofn.lpstrFile = buffer;
        ofn.nMaxFile = sizeof buffer;
        ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
        ofn.lpstrTitle = "Open Satellite-Database";
        // ofn holds only a raw pointer, so the folder's text lives in a member that lasts as long
        // as the test.
        initialDir = folder.string();
        ofn.lpstrInitialDir = initialDir.c_str();
    }
    void TearDown() override {
        // A handler still queued means that a window the test planned for never opened; clearing
        // then keeps it out of the next test.
        EXPECT_EQ(PendingModalHandlers(), 0);
        ClearModalHandlers();
        fs::remove_all(folder);
    }
    fs::path folder;
    std::string initialDir;
    char buffer[80];
    OPENFILENAME ofn;
};

TEST_F(FileDialogTest, TheChosenPathStaysInTheBufferAndIsOfferedNextTime) {
    std::string path = (folder / "sats.sdb").string();
    std::vector<std::string> filters;
    std::string caption;
    ExpectModal([&](ModalAccess& dialog) {
        EXPECT_EQ(dialog.Kind(), ModalKind::FileDialog);
        filters = dialog.Filters();
        caption = dialog.Caption();
        EXPECT_EQ(dialog.OfferedFileName(), "");
        QDir().mkpath(QStringLiteral(KULMO_SCREENSHOT_DIR));
        dialog.Picture().save(QStringLiteral(KULMO_SCREENSHOT_DIR "/file_open_dialog.png"));
        dialog.ChooseFile(path);  // need not exist: OFN_FILEMUSTEXIST is not set
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(buffer), path);
    // Both offsets count from the start of the buffer: one leads to the name after the last
    // separator, the other to the text after the dot.
    EXPECT_EQ(std::string(buffer + ofn.nFileOffset), "sats.sdb");
    EXPECT_EQ(std::string(buffer + ofn.nFileExtension), "sdb");
    EXPECT_EQ(caption, "Open Satellite-Database");
    EXPECT_EQ(filters, (std::vector<std::string>{"Satellite-Database(*.sdb) (*.sdb)",
                                                 "All Files(*.*) (*)"}));

    // The next dialog offers it; Cancel leaves the buffer alone.
    std::string offered, directory;
    ExpectModal([&](ModalAccess& dialog) {
        offered = dialog.OfferedFileName();
        directory = dialog.Directory();
        dialog.Cancel();
    });
    EXPECT_FALSE(GetOpenFileName(&ofn));
    EXPECT_EQ(offered, "sats.sdb");
    EXPECT_EQ(fs::path(directory), folder);
    EXPECT_EQ(std::string(buffer), path);
}

TEST_F(FileDialogTest, APathLongerThanTheBufferIsRefusedAndTheDialogStaysOpen) {
    // 90 characters exceed the 80 bytes of the buffer whatever the length of the temporary
    // folder's path.
    std::string longName(90, 'x');
    std::string refusal;
    ExpectModal([&](ModalAccess& dialog) {
        // The refusal box opens inside this call and takes the second handler, so the next line
        // already sees the state after its Ok.
        dialog.ChooseFile((folder / longName).string());
        EXPECT_TRUE(dialog.IsOpen());
        dialog.ChooseFile((folder / "short.sdb").string());
    });
    ExpectModal([&](ModalAccess& box) {
        refusal = box.Text();
        box.Ok();
    });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(buffer), (folder / "short.sdb").string());
    EXPECT_NE(refusal.find("too long"), std::string::npos);
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirst) {
    std::string path = (folder / "old.sdb").string();
    std::ofstream(path) << "x";
    std::string question;
    ExpectModal([&](ModalAccess& dialog) {
        dialog.ChooseFile(path);
        EXPECT_TRUE(dialog.IsOpen());  // answered No
        dialog.ChooseFile(path);
        EXPECT_FALSE(dialog.IsOpen());  // answered Yes
    });
    // These two boxes belong to the two ChooseFile calls above: the first is answered No and
    // leaves the dialog open, the second Yes and closes it.
    ExpectModal([&](ModalAccess& box) {
        question = box.Text();
        box.Answer(IDNO);
    });
    ExpectModal([](ModalAccess& box) { box.Answer(IDYES); });
    ofn.lpstrTitle = "Save As";
    ASSERT_TRUE(GetSaveFileName(&ofn));
    EXPECT_EQ(std::string(buffer), path);
    EXPECT_NE(question.find("already exists"), std::string::npos);
}

TEST_F(FileDialogTest, OpeningOnlyExistingFilesRefusesAMissingOne) {
    std::string existing = (folder / "here.txt").string();
    std::ofstream(existing) << "x";
    // Added to the flags from SetUp for this test alone; the first test depends on its absence.
    ofn.Flags |= OFN_FILEMUSTEXIST;
    ExpectModal([&](ModalAccess& dialog) {
        dialog.ChooseFile((folder / "missing.txt").string());
        EXPECT_TRUE(dialog.IsOpen());
        dialog.ChooseFile(existing);
    });
    ExpectModal([](ModalAccess& box) { box.Ok(); });
    ASSERT_TRUE(GetOpenFileName(&ofn));
    EXPECT_EQ(std::string(buffer), existing);
}

}  // namespace
