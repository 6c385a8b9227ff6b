/*
 * Calls WinHelp and then inspects the Qt widgets it leaves behind: the help window, or a message
 * box found by its object name. The window is a single instance that lives on from one test to the
 * next, so the fixture hides it and closes message boxes before each test. Help files are built
 * from a few topics and written to a temporary folder, which lets a test damage a file or leave it
 * out.
 */
#include "platform/help/win_help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>

#include "platform/help/help_file.h"
#include "platform/help/help_window.h"

namespace {

class WinHelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // A window still visible from an earlier test would upset the checks on whether this call
        // showed one.
        if (help::HelpWindow* w = help::HelpWindow::Instance()) w->hide();
        CloseMessageBoxes();
    }
    void TearDown() override { CloseMessageBoxes(); }

    // The stream closes when the function returns, so the bytes are on disk before the caller
    // passes the path to WinHelp.
    std::string Write(const QString& name, const std::vector<unsigned char>& bytes) {
        const std::string path = dir_.filePath(name).toStdString();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    static std::vector<help::HelpTopic> Topics() {
        return {{"Contents", "- Tracking\n- Settings"},
                {"Tracking", "Start tracking with F9."},
                {"Settings", "Local options."}};
    }

    // Boxes that were closed may still be listed among the top-level widgets, so only a visible
    // one counts. The result is null when there is none.
    static QMessageBox* ErrorBox() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "helpFileError" && w->isVisible())
                return qobject_cast<QMessageBox*>(w);
        return nullptr;
    }

    static void CloseMessageBoxes() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "helpFileError") w->close();
        // Delivers the events that closing has queued before the test goes on.
        QApplication::processEvents();
    }

    QTemporaryDir dir_;
};

TEST_F(WinHelpTest, IndexOpensTheWindowOnTheContentsTopic) {
    const std::string path = Write("kulmoeng.hlp", help::BuildHelpFile(Topics(), nullptr));
    ASSERT_TRUE(WinHelp(nullptr, path.c_str(), HELP_INDEX, 0));
    help::HelpWindow* window = help::HelpWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->TopicCount(), 3);
    // Topics are numbered from zero in file order, so the contents topic is the first one built.
    EXPECT_EQ(window->CurrentTopic(), 0);
    EXPECT_TRUE(window->ShownText().startsWith("Contents"));
    EXPECT_TRUE(window->ShownText().contains("Tracking"));

    // Another topic, then Back, then the index again: the contents topic is shown.
    window->ShowTopic(2);
    EXPECT_TRUE(window->ShownText().contains("Local options."));
    QPushButton* back = nullptr;
    // The button is found by its text, in which Qt keeps the ampersand that marks the shortcut
    // letter.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == "&Back") back = b;
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    // Topic 0 was left for topic 2, so one step back must lead to 0.
    back->click();
    EXPECT_EQ(window->CurrentTopic(), 0);
    window->ShowTopic(1);
    // Topic 1 is showing at this point, so the second call has to switch the open window back to
    // topic 0.
    ASSERT_TRUE(WinHelp(nullptr, path.c_str(), HELP_INDEX, 0));
    EXPECT_EQ(help::HelpWindow::Instance(), window);  // one window, reused
    EXPECT_EQ(window->CurrentTopic(), 0);
    EXPECT_EQ(ErrorBox(), nullptr);
}

TEST_F(WinHelpTest, ReadsARelativeNameFromTheWorkingFolder) {
    Write("kulmoeng.hlp", help::BuildHelpFile(Topics(), nullptr));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    const BOOL shown = WinHelp(nullptr, "kulmoeng.hlp", HELP_INDEX, 0);
    // The working folder belongs to the whole process, so it is restored before the result is
    // checked and a failure cannot carry it into later tests.
    QDir::setCurrent(previous);
    EXPECT_TRUE(shown);
    EXPECT_EQ(help::HelpWindow::Instance()->TopicTitle(1), "Tracking");
}

TEST_F(WinHelpTest, UnreadableFilesGiveAMessageAndNoWindow) {
    auto damaged = help::BuildHelpFile(Topics(), nullptr);
    // Breaks the first byte of the signature and leaves the rest of the file valid.
    damaged[0] = 'X';
    struct Case {
        const char* what;
        std::string path;
    };
    // The folder exists under its path, so a check for existence alone would not refuse it.
    const Case cases[] = {
        {"missing", dir_.filePath("absent.hlp").toStdString()},
        {"not a help file", Write("damaged.hlp", damaged)},
        {"empty", Write("empty.hlp", {})},
        {"a folder", dir_.path().toStdString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (help::HelpWindow* w = help::HelpWindow::Instance()) w->hide();
        EXPECT_FALSE(WinHelp(nullptr, c.path.c_str(), HELP_INDEX, 0));
        QMessageBox* box = ErrorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(QString::fromStdString(c.path)));
        // No instance at all is as good as a hidden one; which of the two applies depends on
        // whether an earlier test made the window.
        if (help::HelpWindow* w = help::HelpWindow::Instance()) {
            EXPECT_FALSE(w->isVisible());
        }
        // Without this, the next case could find the box of this one and pass without a message of
        // its own.
        CloseMessageBoxes();
    }
    // A null file name is refused as well; only the return value is checked here.
    EXPECT_FALSE(WinHelp(nullptr, nullptr, HELP_INDEX, 0));
}

TEST_F(WinHelpTest, HelpOnHelpExplainsTheWindow) {
    // No help file is written for this command, and the expected first title is not one of the
    // sample topics.
    ASSERT_TRUE(WinHelp(nullptr, "kulmoeng.hlp", HELP_HELPONHELP, 0));
    help::HelpWindow* window = help::HelpWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CurrentTopic(), 0);
    EXPECT_EQ(window->TopicTitle(0), "How to Use Help");
    EXPECT_GT(window->TopicCount(), 1);
}

TEST_F(WinHelpTest, OtherCommandsAreRefused) {
    const std::string path = Write("kulmoeng.hlp", help::BuildHelpFile(Topics(), nullptr));
    // The file is valid, so the refusal can only come from the command. The list steps over 3 and
    // 4, the Windows values of HELP_INDEX and HELP_HELPONHELP.
    for (UINT command : {0u, 1u, 2u, 5u, 0x0101u})
        EXPECT_FALSE(WinHelp(nullptr, path.c_str(), command, 0));
}

// The program's own help file in the help window, saved for people to look at.
TEST_F(WinHelpTest, ScreenshotOfTheProgramsHelp) {
    ASSERT_TRUE(QFile::exists(KULMO_HELP_FILE));
    ASSERT_TRUE(WinHelp(nullptr, KULMO_HELP_FILE, HELP_INDEX, 0));
    help::HelpWindow* window = help::HelpWindow::Instance();
    // A fixed size keeps the pictures alike between runs, and the pending events are handled first
    // so that the layout is done when the window is grabbed.
    window->resize(760, 520);
    QApplication::processEvents();
    QDir().mkpath(KULMO_SCREENSHOT_DIR);
    ASSERT_TRUE(window->grab().save(QString(KULMO_SCREENSHOT_DIR) + "/help_window_contents.png"));
    // Counted from zero, this is the eighth topic, so the program's help file needs at least that
    // many.
    window->ShowTopic(7);
    QApplication::processEvents();
    ASSERT_TRUE(window->grab().save(QString(KULMO_SCREENSHOT_DIR) + "/help_window_topic.png"));
}

}  // namespace
