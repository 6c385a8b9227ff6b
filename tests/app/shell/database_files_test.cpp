// The program and the files of its user: a database file it cannot read whole, or one it
// understands only in part, is never written over; long paths are found again; file names that
// the settings file cannot carry are refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "app/data/file_reading.h"
#include "app/shell/database_commands.h"
#include "app/shell/kulmo_app.h"
#include "platform/winapi/windows/timer.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/window_helpers.h"

namespace {

class DatabaseFilesTest : public ApplicationTest {
  protected:
    // Closes the program as the user does: the close query (which saves an open database),
    // then the end of the application (which writes the settings file).
    void CloseApp() {
        app->CanClose();
        StopApp();
        ResetProgramState();
    }
    static void NameDatabaseInSettings(const std::string& name) {
        WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\nDatabase=" + name + "\n[End_Optionen]\n");
    }
    // Records the next message box: text and caption; saves its picture when named.
    struct Box {
        std::string text;
        std::string caption;
    };
    void ExpectBox(std::vector<Box>& boxes, const char* picture = nullptr) {
        ExpectModal([&boxes, picture](ModalAccess& box) {
            boxes.push_back({box.Text(), box.Caption()});
            if (picture != nullptr)
                box.Picture().save(QString(KULMO_SCREENSHOT_DIR "/") + picture + ".png");
            box.Answer(IDOK);
        });
    }
    static std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A database of many satellites: its file takes several reads.
std::string WriteManySatellites(const std::string& name) {
    Satellitendatenbank many;
    for (int i = 0; i < 10000; ++i) many.AddGeoSatellite(("SAT-" + std::to_string(i)).c_str(), i);
    many.AddLocation("HOME", 12.2, 51.2, 100.0);
    many.FileName = name;
    EXPECT_TRUE(many.Save());
    return ReadWholeFile(name);
}

// Fails the second read of the file named many.sdb, as a disk with a bad block would.
ssize_t FailSecondReadOfMany(int fd, void* buffer, std::size_t size) {
    static int reads = 0;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink(link, error);
    if (!error && path.filename() == "many.sdb" && ++reads == 2) {
        reads = 0;
        errno = EIO;
        return -1;
    }
    return ::read(fd, buffer, size);
}

TEST_F(DatabaseFilesTest, ReadErrorAtStartUpLeavesTheDatabaseClosedAndTheFileWhole) {
    const std::string bytes = WriteManySatellites("many.sdb");
    NameDatabaseInSettings("many.sdb");
    std::vector<Box> boxes;
    ExpectBox(boxes, "database_read_error");
    const ReadSeam previous = SetReadSeam(&FailSecondReadOfMany);
    StartApp();
    SetReadSeam(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Database could not be read");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(SatelliteDatabase->Open, 0);
    EXPECT_EQ(SatelliteDatabase->Satellites, nullptr);
    const int runs = ModalRunCount();
    CloseApp();
    EXPECT_EQ(ModalRunCount(), runs);
    EXPECT_EQ(ReadWholeFile("many.sdb"), bytes);
    // The settings file still names it, so the next start tries again, and then reads it.
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Database=many.sdb\r\n"), std::string::npos);
    StartApp();
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("SAT-9999"), 1);
}

TEST_F(DatabaseFilesTest, ReadErrorInFileOpenLeavesTheDatabaseClosed) {
    const std::string bytes = WriteManySatellites("many.sdb");
    StartApp();
    ExpectModal([](ModalAccess& dialog) { dialog.ChooseFile("many.sdb"); });
    std::vector<Box> boxes;
    ExpectBox(boxes);
    const ReadSeam previous = SetReadSeam(&FailSecondReadOfMany);
    app->CmFileOpen();
    SetReadSeam(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Database could not be read");
    EXPECT_EQ(SatelliteDatabase->Open, 0);
    CloseApp();
    EXPECT_EQ(ReadWholeFile("many.sdb"), bytes);
}

TEST_F(DatabaseFilesTest, SparseFileFarLargerThanMemoryIsNotLoaded) {
    WriteWholeFile("huge.sdb", "");
    std::error_code error;
    std::filesystem::resize_file("huge.sdb", std::uintmax_t{200} << 30, error);
    if (error) GTEST_SKIP() << "this file system takes no sparse file of 200 GB";
    NameDatabaseInSettings("huge.sdb");
    std::vector<Box> boxes;
    ExpectBox(boxes);
    StartApp();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Database could not be read");
    EXPECT_EQ(SatelliteDatabase->Open, 0);
    EXPECT_NE(app->GetMainWindow()->GetHandle(), nullptr);
    CloseApp();
    EXPECT_EQ(std::filesystem::file_size("huge.sdb"), std::uintmax_t{200} << 30);
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"Kulmo.ini", "help", "huge.sdb", "kulmoeng.hlp"}));
}

std::string Binary() {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 97 + 13) & 0xFF);
    return bytes;
}

std::string CrOnly(std::string bytes) {
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\n'), bytes.end());
    return bytes;
}

const std::string Sample =
    "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\nAO-10\r\n"
    "M 10 20 30 40 0.5 2 0 0 0 123.5 26 \r\nASTRA\r\nG 19.200\r\nFO-20\r\nG 5.000\r\n"
    " \r\n[Locations]\r\nHOME\r\n12.200  51.200  100.000\r\n \r\n[End]\r\n";

struct DamagedCase {
    const char* what;
    std::string bytes;
};

const DamagedCase DamagedCases[] = {
    {"CR-only line ends", CrOnly(Sample)},
    {"one stray blank line between pairs",
     Sample.substr(0, Sample.find("ASTRA")) + "\r\n" + Sample.substr(Sample.find("ASTRA"))},
    {"random bytes", Binary()},
    {"a text file",
     "Satellites I would like to track:\r\nAO-10\r\nAO-13\r\nASTRA\r\n"
     "\r\nand my station is at home.\r\n"},
    {"two databases joined",
     Sample + "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\nAO-40\r\nG 47.000\r\n"
              " \r\n[Locations]\r\nFIELD\r\n1.000  2.000  3.000\r\n \r\n[End]\r\n"},
};

// Before the exit save can replace it, a file that was read only in part is copied whole to
// <name>.damaged, and the user is told once.
TEST_F(DatabaseFilesTest, DamagedDatabaseIsCopiedBeforeTheExitSave) {
    for (const DamagedCase& c : DamagedCases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile("db.sdb", c.bytes);
        NameDatabaseInSettings("db.sdb");
        std::vector<Box> boxes;
        ExpectBox(boxes, &c == &DamagedCases[0] ? "database_damaged" : nullptr);
        StartApp();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_EQ(boxes[0].text,
                  "Database db.sdb is damaged.\nA copy of it as it was is kept in db.sdb.damaged");
        EXPECT_EQ(SatelliteDatabase->Open, 1);
        const int runs = ModalRunCount();
        CloseApp();
        EXPECT_EQ(ModalRunCount(), runs);
        EXPECT_EQ(ReadWholeFile("db.sdb.damaged"), c.bytes);
        // The file the exit save wrote loads without a copy and without a message.
        StartApp();
        EXPECT_EQ(ModalRunCount(), runs);
        CloseApp();
        std::filesystem::remove("db.sdb.damaged");
        EXPECT_EQ(Entries(),
                  (std::vector<std::string>{"Kulmo.ini", "db.sdb", "help", "kulmoeng.hlp"}));
    }
}

TEST_F(DatabaseFilesTest, DamagedDatabaseOpenedWithFileOpenIsCopiedToAFreeName) {
    WriteWholeFile("db.sdb.damaged", "an older copy");
    WriteWholeFile("db.sdb", DamagedCases[1].bytes);
    StartApp();
    ExpectModal([](ModalAccess& dialog) { dialog.ChooseFile("db.sdb"); });
    std::vector<Box> boxes;
    ExpectBox(boxes);
    app->CmFileOpen();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("is kept in "), std::string::npos);
    EXPECT_NE(boxes[0].text.find("db.sdb.damaged.1"), std::string::npos);
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("AO-10"), 1);
    app->CmFileSave();
    EXPECT_EQ(ReadWholeFile("db.sdb.damaged.1"), DamagedCases[1].bytes);
    EXPECT_EQ(ReadWholeFile("db.sdb.damaged"), "an older copy");
}

// A damaged file that the exit save cannot replace (read-only) stays damaged: each start tells
// the user where its copy is, and one copy holds its bytes.
TEST_F(DatabaseFilesTest, DamagedFileThatStaysDamagedIsCopiedOnce) {
    const std::string damaged = DamagedCases[1].bytes;
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        // Put back as it was where the save could replace it after all (run as root).
        if (std::filesystem::exists("db.sdb"))
            std::filesystem::permissions("db.sdb", std::filesystem::perms(0644));
        WriteWholeFile("db.sdb", damaged);
        std::filesystem::permissions("db.sdb", std::filesystem::perms(0444));
        NameDatabaseInSettings("db.sdb");
        std::vector<Box> boxes;
        ExpectBox(boxes);
        StartApp();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text,
                  "Database db.sdb is damaged.\nA copy of it as it was is kept in db.sdb.damaged");
        const bool saveFails = ::access("db.sdb", W_OK) != 0;
        if (saveFails) ExpectBox(boxes);
        CloseApp();
        if (saveFails) {
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[1].text, "Database could not be saved");
        }
        EXPECT_EQ(Entries(), (std::vector<std::string>{"Kulmo.ini", "db.sdb", "db.sdb.damaged",
                                                       "help", "kulmoeng.hlp"}));
        EXPECT_EQ(ReadWholeFile("db.sdb.damaged"), damaged);
    }
}

// File New names the new database after the first free name, so that the exit save never
// writes the new, empty database over the file that the New command has just saved.
TEST_F(DatabaseFilesTest, FileNewTakesTheFirstFreeName) {
    struct Case {
        const char* what;
        std::vector<std::string> files;  // in the folder before the start
        bool loadNewSdb;                 // Kulmo.ini names new.sdb
        const char* newName;
    };
    const Case cases[] = {
        {"an empty folder", {}, false, "new.sdb"},
        {"new.sdb loaded", {"new.sdb"}, true, "new1.sdb"},
        {"new.sdb there, not loaded", {"new.sdb"}, false, "new1.sdb"},
        {"new.sdb to new2.sdb there", {"new.sdb", "new1.sdb", "new2.sdb"}, true, "new3.sdb"},
        {"a gap", {"new.sdb", "new2.sdb"}, true, "new1.sdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().filename() != "help") std::filesystem::remove_all(entry.path());
        for (const std::string& file : c.files) WriteSampleDatabase(file);
        if (c.loadNewSdb) NameDatabaseInSettings("new.sdb");
        StartApp();
        if (c.loadNewSdb) SatelliteDatabase->AddGeoSatellite("ADDED", 7.0);
        kulmo_test::PressKey(Frame()->GetHandle(), Qt::Key_N, Qt::AltModifier);
        kulmo_test::RunLoopFor(50);
        EXPECT_EQ(SatelliteDatabase->FileName, c.newName);
        EXPECT_EQ(SatelliteDatabase->Satellites, nullptr);
        CloseApp();
        // Every file that was there holds what it held (new.sdb with what was added), and the
        // new database is the empty one.
        for (const std::string& file : c.files) {
            const std::string bytes = ReadWholeFile(file);
            EXPECT_NE(bytes.find("\r\nASTRA\r\n"), std::string::npos) << file;
            EXPECT_EQ(bytes.find("ADDED") != std::string::npos, c.loadNewSdb && file == "new.sdb")
                << file;
        }
        EXPECT_EQ(std::filesystem::file_size(c.newName), 76u);
        EXPECT_NE(ReadWholeFile("Kulmo.ini").find(std::string("Database=") + c.newName + "\r\n"),
                  std::string::npos);
    }
}

// Settings the reader did not understand are kept in a copy before the exit writes the file,
// and the user is told once.
TEST_F(DatabaseFilesTest, SettingsFileNotUnderstoodIsCopiedBeforeTheExitWrite) {
    const std::string mine =
        "[Kulmo_Optionen]\r\nLongitude=7.000\r\nLattitude=50.000\r\nAttitude=300.00\r\n"
        "Timeoffset=1\r\nDatabase=db.sdb\r\nUpdatetime=2\r\nMinelevation=3.0\r\n"
        "SelectedSat=ASTRA\r\n[End_Optionen]\r\n";
    std::string utf16 = "\xFF\xFE";
    for (const char c : mine) utf16 += std::string{c, '\0'};
    std::string mixed = mine;
    mixed.replace(mixed.find("\r\nTimeoffset"), 2, "\r");
    const DamagedCase cases[] = {
        {"CR-only line ends", CrOnly(mine)},
        {"UTF-16", utf16},
        {"no section line", mine.substr(mine.find("\r\n") + 2)},
        {"mixed line ends", mixed},
        {"NUL bytes", std::string(1 << 20, '\0')},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator("."))
            if (entry.path().filename() != "help") std::filesystem::remove_all(entry.path());
        WriteSampleDatabase("db.sdb");
        WriteWholeFile("Kulmo.ini", c.bytes);
        std::vector<Box> boxes;
        ExpectBox(boxes, &c == &cases[0] ? "settings_not_understood" : nullptr);
        StartApp();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_EQ(boxes[0].text,
                  "Settings file Kulmo.ini is not understood.\n"
                  "A copy of it as it was is kept in Kulmo.ini.damaged");
        const int runs = ModalRunCount();
        CloseApp();
        EXPECT_EQ(ModalRunCount(), runs);
        EXPECT_EQ(ReadWholeFile("Kulmo.ini.damaged"), c.bytes);
        // The file written at exit is understood: no copy and no message at the next start.
        StartApp();
        EXPECT_EQ(ModalRunCount(), runs);
        CloseApp();
        EXPECT_EQ(Entries(), (std::vector<std::string>{"Kulmo.ini", "Kulmo.ini.damaged", "db.sdb",
                                                       "help", "kulmoeng.hlp"}));
    }
}

// One file named by several Database lines, by any spelling, is loaded once: the exit save
// writes each of its satellites once.
TEST_F(DatabaseFilesTest, SameDatabaseNamedTwiceIsLoadedOnce) {
    WriteSampleDatabase("db.sdb");
    const std::string original = ReadWholeFile("db.sdb");
    std::filesystem::create_symlink("db.sdb", "link.sdb");
    const std::string absolute = (std::filesystem::current_path() / "db.sdb").string();
    std::string thousand;
    for (int i = 0; i < 1000; ++i) thousand += "Database=db.sdb\n";
    struct Case {
        const char* what;
        std::string lines;
        const char* fileName;
    };
    const Case cases[] = {
        {"two lines", "Database=db.sdb\nDatabase=db.sdb\n", "db.sdb"},
        {"a thousand lines", thousand, "db.sdb"},
        {"other spellings and a link",
         "Database=db.sdb\nDatabase=./db.sdb\nDatabase=" + absolute + "\nDatabase=link.sdb\n",
         "db.sdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\n" + c.lines + "[End_Optionen]\n");
        StartApp();
        int satellites = 0;
        for (auto* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next) ++satellites;
        EXPECT_EQ(satellites, 2);
        EXPECT_EQ(SatelliteDatabase->FileName, c.fileName);
        CloseApp();
        EXPECT_EQ(ReadWholeFile("db.sdb"), original);
        EXPECT_TRUE(std::filesystem::is_symlink("link.sdb"));
    }
    // Lines naming other files still load them all.
    WriteSampleDatabase("other.sdb");
    WriteWholeFile("Kulmo.ini",
                   "[Kulmo_Optionen]\nDatabase=db.sdb\nDatabase=other.sdb\n[End_Optionen]\n");
    StartApp();
    int satellites = 0;
    for (auto* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next) ++satellites;
    EXPECT_EQ(satellites, 4);
    EXPECT_EQ(SatelliteDatabase->FileName, "other.sdb");
}

// Files kept in another folder through links set up before the first start: the exit writes
// them there and keeps the links; where the folder is missing, the save fails as any save that
// cannot be done, and the links stay as they are.
TEST_F(DatabaseFilesTest, LinksToFilesNotYetThereAreKept) {
    for (const bool folderThere : {true, false}) {
        SCOPED_TRACE(folderThere ? "folder there" : "folder missing");
        std::filesystem::remove_all("store");
        std::filesystem::remove_all("Kulmo.ini");
        std::filesystem::remove_all("db.sdb");
        if (folderThere) std::filesystem::create_directory("store");
        std::filesystem::create_symlink("store/Kulmo.ini", "Kulmo.ini");
        std::filesystem::create_symlink("store/db.sdb", "db.sdb");
        StartApp();
        // File Open of db.sdb, which is not there yet: an open, empty database under its name.
        ExpectModal([](ModalAccess& dialog) { dialog.ChooseFile("db.sdb"); });
        app->CmFileOpen();
        ASSERT_EQ(SatelliteDatabase->Open, 1);
        SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
        std::vector<Box> boxes;
        if (!folderThere) ExpectBox(boxes);
        CloseApp();
        EXPECT_EQ(boxes.size(), folderThere ? 0u : 1u);
        if (!folderThere) {
            EXPECT_EQ(boxes[0].text, "Database could not be saved");
        }
        for (const char* name : {"Kulmo.ini", "db.sdb"}) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(std::filesystem::is_symlink(name));
            EXPECT_EQ(std::filesystem::read_symlink(name), std::string("store/") + name);
        }
        if (folderThere) {
            EXPECT_NE(ReadWholeFile("store/db.sdb").find("\r\nASTRA\r\nG 19.200\r\n"),
                      std::string::npos);
            EXPECT_NE(ReadWholeFile("store/Kulmo.ini").find("\r\nDatabase="), std::string::npos);
        } else {
            EXPECT_FALSE(std::filesystem::exists("store"));
        }
    }
}

// The path as File Open stores it, far longer than 40 characters (and within the 80 bytes of
// the file dialog's name buffer), is found again at the next start.
TEST_F(DatabaseFilesTest, LongDatabasePathIsFoundAgainAtTheNextStart) {
    std::filesystem::create_directories("a-long-folder-name");
    const std::string path =
        (std::filesystem::current_path() / "a-long-folder-name/my-satellites.sdb").string();
    ASSERT_GT(path.size(), 60u);
    ASSERT_LT(path.size(), 80u);
    WriteSampleDatabase(path);
    StartApp();
    ExpectModal([&](ModalAccess& dialog) { dialog.ChooseFile(path); });
    app->CmFileOpen();
    EXPECT_EQ(SatelliteDatabase->FileName, path);
    CloseApp();
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Database=" + path + "\r\n"), std::string::npos);

    StartApp();
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    EXPECT_EQ(SatelliteDatabase->FileName, path);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("ASTRA"), 1);
    CloseApp();
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Database=" + path + "\r\n"), std::string::npos);
}

// A file name holding a byte below 32 would break the settings file's lines: File Open and
// Save As refuse it, and the settings file never holds one.
TEST_F(DatabaseFilesTest, FileNamesWithControlBytesAreRefused) {
    WriteSampleDatabase("sats.sdb");
    const std::string original = ReadWholeFile("sats.sdb");
    const std::string names[] = {"my\nLongitude=99\n.sdb", "tab\t.sdb", "cr\r.sdb", "\x1f.sdb"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        WriteWholeFile(name, original);
        NameDatabaseInSettings("sats.sdb");
        StartApp();
        std::vector<Box> boxes;
        // File Open: refused, and then as after Cancel.
        ExpectModal([&](ModalAccess& dialog) { dialog.ChooseFile(name); });
        ExpectBox(boxes, &name == &names[0] ? "file_name_refused" : nullptr);
        app->CmFileOpen();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, RefusedFileNameText);
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_EQ(SatelliteDatabase->FileName, "sats.sdb");
        EXPECT_EQ(SatelliteDatabase->Satellites, nullptr);

        // Save As: refused; name and files stay.
        SatelliteDatabase->Load("sats.sdb");
        std::filesystem::remove(name);
        ExpectModal([&](ModalAccess& dialog) { dialog.ChooseFile(name); });
        ExpectBox(boxes);
        app->CmFileSaveAs();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, RefusedFileNameText);
        EXPECT_EQ(SatelliteDatabase->FileName, "sats.sdb");
        EXPECT_FALSE(std::filesystem::exists(name));

        // Such a name, however it came in, is not written to the settings file.
        SatelliteDatabase->FileName = name;
        SatelliteDatabase->Open = 0;
        CloseApp();
        const std::string ini = ReadWholeFile("Kulmo.ini");
        EXPECT_NE(ini.find("\r\nDatabase=new.sdb\r\nUpdatetime="), std::string::npos) << ini;
        EXPECT_EQ(ini.find("Longitude=99"), std::string::npos);
        StartApp();
        EXPECT_DOUBLE_EQ(SiteSettings.Longitude, 12.2);
        CloseApp();
    }
}

// A settings file read only in part (here a line too long to hold) is not written over.
TEST_F(DatabaseFilesTest, SettingsFileReadInPartIsNotWrittenOver) {
    const std::string ini =
        "[Kulmo_Optionen]\nLongitude=7.5\nComment=" + std::string(MaxTextLineLength, 'x') +
        "\n[End_Optionen]\n";
    WriteWholeFile("Kulmo.ini", ini);
    StartApp();
    EXPECT_DOUBLE_EQ(SiteSettings.Longitude, 7.5);
    CloseApp();
    EXPECT_EQ(ReadWholeFile("Kulmo.ini"), ini);
    // A later start with a settings file read whole writes it again.
    WriteWholeFile("Kulmo.ini", "[Kulmo_Optionen]\nLongitude=7.5\n[End_Optionen]\n");
    StartApp();
    CloseApp();
    EXPECT_NE(ReadWholeFile("Kulmo.ini").find("Longitude=7.500\r\n"), std::string::npos);
}

}  // namespace
