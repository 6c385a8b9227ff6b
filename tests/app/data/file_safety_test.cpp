// Files a user owns are never lost: read errors, huge and damaged files, folders without write
// permission, saves killed before their rename and file-size limits.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/data/atomic_file.h"
#include "app/data/database_file.h"
#include "app/data/element_import.h"
#include "app/data/file_reading.h"
#include "app/data/program_state.h"
#include "app/data/satellite_database.h"
#include "app/data/settings_file.h"
#include "app/data/two_line_reader.h"
#include "tests/support/temp_folder.h"

namespace {

// The tests build their files as Head, records, Tail. Tail starts with a line of a single blank,
// which closes the satellites, and ends with the 7 bytes "[End]\r\n" that one damage case cuts
// off. Good has to stay in the form that Save writes, since it stands for an undamaged file.
const std::string Head = "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\n";
const std::string Tail = " \r\n[Locations]\r\nHOME\r\n12.200  51.200  100.000\r\n \r\n[End]\r\n";
const std::string Good = Head +
                         "AO-10\r\nM 1 2 3 4 0.5 6 7 8 9 10 95 \r\n"
                         "ASTRA\r\nG 19.200\r\n" +
                         Tail;

// Lists the satellites and then the locations, each in list order, so comparing two results checks
// order as well as content. The "@" keeps a location apart from a satellite of the same name.
std::vector<std::string> Names(const Satellitendatenbank& database) {
    std::vector<std::string> names;
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
        names.emplace_back(s->Name);
    }
    for (const LocationRecord* l = database.Locations; l != nullptr; l = l->Next) {
        names.push_back(std::string("@") + l->Name);
    }
    return names;
}

// Sorted because directory_iterator promises no order. Comparing the whole list also catches
// temporary files and copies that should not be there.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A database of many satellites, so that its file takes several reads.
std::string ManySatellites(int count) {
    // Counting from 100000 keeps the names equally long. Record 7 is "SAT-100007" with the data
    // line "G 7.000"; a record takes 21 to 24 bytes for counts up to 10000.
    std::string file = Head;
    for (int i = 0; i < count; ++i) {
        file += "SAT-" + std::to_string(100000 + i) + "\r\nG " + std::to_string(i) + ".000\r\n";
    }
    return file + Tail;
}

// ---------------------------------------------------------------- read errors

// Makes the nth read(2) of the readers fail with EIO, while the object lives.
class FailingRead {
  public:
    explicit FailingRead(int nth) {
        failAt = nth;
        calls = 0;
        previous = SetReadSeam(&Read);
    }
    ~FailingRead() { SetReadSeam(previous); }

  private:
    static ssize_t Read(int fd, void* buffer, std::size_t size) {
        if (++calls == failAt) {
            errno = EIO;
            return -1;
        }
        return ::read(fd, buffer, size);
    }
    static inline int failAt = 0;
    static inline int calls = 0;
    ReadSeam previous;
};

// A read error is a failed load: whatever the load had added is taken out again, the open flag
// stays as it was, and the file stays as it is.
TEST(ReadErrorTest, FailedReadOfADatabaseChangesNothing) {
    TempFolder folder;
    const std::string path = folder.File("many.sdb");
    const std::string bytes = ManySatellites(10000);  // some 230 kB: four reads
    WriteWholeFile(path, bytes);
    struct Case {
        const char* what;
        int failingRead;
        bool openBefore;
        bool holdingBefore;
    };
    // With reads of 64 kB, a failing second or third read comes after thousands of records have
    // been parsed, so there is something to take out again. The third case already holds
    // SAT-100007, which is also in the first block: only the record that the load added may go.
    const Case cases[] = {
        {"first read, closed and empty", 1, false, false},
        {"second read, closed and empty", 2, false, false},
        {"second read, open with records of the same names", 2, true, true},
        {"third read, open and empty", 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Satellitendatenbank database;
        database.Open = c.openBefore ? 1 : 0;
        if (c.holdingBefore) {
            database.AddGeoSatellite("SAT-100007", 1);
            database.AddGeoSatellite("AAA", 2);
            database.AddLocation("HOME", 1, 2, 3);
        }
        const std::vector<std::string> before = Names(database);
        // Starts with the value the test does not expect, so a Load that leaves the outcome unset
        // is noticed.
        LoadOutcome outcome = LoadOutcome::Read;
        {
            // Lives only in this inner scope, so normal reading is back before the checks.
            FailingRead failing(c.failingRead);
            EXPECT_FALSE(database.Load(path.c_str(), &outcome));
        }
        EXPECT_EQ(outcome, LoadOutcome::ReadFailed);
        EXPECT_EQ(Names(database), before);
        EXPECT_EQ(database.Open, c.openBefore ? 1 : 0);
        // This name lies in the first block and was not held before in any case, so finding it
        // would mean that part of the load was left behind.
        EXPECT_EQ(database.HasSatellite("SAT-100001"), 0);
        // The lists and their indexes still agree: adding and deleting work as before.
        database.AddGeoSatellite("SAT-100007", 3);
        database.DeleteSatellite("SAT-100007");
        EXPECT_EQ(Names(database), before);
    }
    EXPECT_EQ(ReadWholeFile(path), bytes);

    // LoadDatabaseFile leaves the database closed, also when it was open before.
    Satellitendatenbank database;
    database.Open = 1;
    FailingRead failing(2);
    // Unlike Load, which left the flag at 1 in the cases that began open, this call has to clear
    // it.
    EXPECT_EQ(LoadDatabaseFile(database, path).Outcome, LoadOutcome::ReadFailed);
    EXPECT_EQ(database.Open, 0);
    EXPECT_EQ(database.Satellites, nullptr);
}

TEST(ReadErrorTest, ImportStopsAtAReadErrorAndSaysSo) {
    TempFolder folder;
    std::string file;
    std::size_t inFirstRead = 0;  // sets that end within the first read of 64 kB
    for (int i = 0; i < 3000; ++i) {
        file += "SAT-" + std::to_string(i) +
                "\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
                "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";
        if (file.size() <= (std::size_t{1} << 16)) {
            ++inFirstRead;
        }
    }
    const std::string path = folder.File("many.txt");
    WriteWholeFile(path, file);
    Satellitendatenbank database;
    ImportResult result;
    {
        FailingRead failing(2);
        result = ImportTwoLineFile(database, path, [](const char*) { return true; });
    }
    // Opened and ReadFailed are both set: the file could be opened, but not read to its end.
    // Unlike a failed Load, an import keeps what it stored before the error.
    EXPECT_TRUE(result.Opened);
    EXPECT_TRUE(result.ReadFailed);
    // The sets of the first read are stored, none that the error cut short.
    EXPECT_GT(inFirstRead, 100u);
    EXPECT_EQ(Names(database).size(), inFirstRead);

    // The same file without the fault gives all 3000 sets, so the shorter count above comes from
    // the error and not from the sets.
    Satellitendatenbank whole;
    result = ImportTwoLineFile(whole, path, [](const char*) { return true; });
    EXPECT_FALSE(result.ReadFailed);
    EXPECT_EQ(Names(whole).size(), 3000u);
}

TEST(ReadErrorTest, SettingsFileReadInPartSaysSo) {
    TempFolder folder;
    const std::string path = folder.File("Kulmo.ini");
    WriteWholeFile(path, "[Kulmo_Optionen]\nLongitude=5\n[End_Optionen]\n");
    {
        FailingRead failing(1);
        EXPECT_EQ(ReadSettingsFile(path.c_str()), SettingsFileOutcome::ReadInPart);
    }
    EXPECT_EQ(ReadSettingsFile(path.c_str()), SettingsFileOutcome::Read);
    SiteSettings = DefaultSiteSettings;
}

// ---------------------------------------------------------------- reading in blocks

// A carriage return at the end of one block of the file and its line feed at the start of the
// next: the file readers see the lines the readers of bytes in memory see. Shift 1 puts the
// line end across the border, 0 and 2 just before and after it.
TEST(BlockReadingTest, LineEndAcrossTwoBlocksIsOneLineEnd) {
    // Has to equal the size of the readers' blocks; with another size the line ends below would no
    // longer meet a border.
    constexpr std::size_t Block = std::size_t{1} << 16;
    TempFolder folder;
    for (std::size_t shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        // The database's last line end there: a carriage return left in the line would make
        // "[End]" a line the reader does not know.
        const std::string rest = Good.substr(Good.find("\r\n"));
        // The header line is replaced by a run of 'h' just long enough to make the file Block +
        // shift bytes. The last carriage return then sits at Block - 2 + shift: for shift 0 the
        // pair ends the first block, for shift 1 it is split, for shift 2 it opens the next block.
        const std::string sdb = std::string(Block + shift - rest.size(), 'h') + rest;
        ASSERT_EQ(sdb.rfind('\r'), Block - 2 + shift);
        const std::string sdbPath = folder.File("block.sdb");
        WriteWholeFile(sdbPath, sdb);
        Satellitendatenbank database;
        LoadOutcome outcome = LoadOutcome::NotOpened;
        EXPECT_TRUE(database.Load(sdbPath.c_str(), &outcome));
        EXPECT_EQ(outcome, LoadOutcome::Read);
        EXPECT_EQ(Names(database), (std::vector<std::string>{"AO-10", "ASTRA", "@HOME"}));

        // A two-line file in CR LF whose first element line 2 ends there.
        const std::string line1 =
            "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927";
        const std::string line2 =
            "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537";
        std::string tle(Block - 2 + shift - (4 + 2 + 2 * 69 + 2), 'x');
        // Each set starts with the line end of the line before it, so the "\r\n" in front of N1 is
        // the one that falls on the border.
        for (int i = 0; i < 10; ++i) {
            tle += "\r\nN" + std::to_string(i) + "\r\n" + line1 + "\r\n" + line2;
        }
        tle += "\r\n";
        ASSERT_EQ(tle.find("\r\n1 ") + 2 + 69 + 2 + 69, Block - 2 + shift);
        const std::string tlePath = folder.File("block.txt");
        WriteWholeFile(tlePath, tle);
        Satellitendatenbank fromFile;
        ImportTwoLineFile(fromFile, tlePath, [](const char*) { return true; });
        Satellitendatenbank fromMemory;
        // The reader of bytes in memory has no block borders, so its result is the measure for the
        // file reader.
        StoreElementSets(fromMemory, ReadTwoLineSets(tle), [](const char*) { return true; });
        EXPECT_EQ(Names(fromFile).size(), 10u);
        // Saving both turns every stored number into text, so comparing the two files compares the
        // elements and not just the names.
        fromFile.FileName = folder.File("a.sdb");
        fromMemory.FileName = folder.File("b.sdb");
        ASSERT_TRUE(fromFile.Save() && fromMemory.Save());
        EXPECT_EQ(ReadWholeFile(fromFile.FileName), ReadWholeFile(fromMemory.FileName));
        EXPECT_NE(ReadWholeFile(fromFile.FileName).find("N0\r\nM 325.0288 247.4627 130.536 "),
                  std::string::npos);
    }
}

// ---------------------------------------------------------------- files larger than memory

TEST(HugeFileTest, SparseFileFarLargerThanMemoryIsAFailedLoad) {
    TempFolder folder;
    const std::string path = folder.File("huge.sdb");
    // resize_file needs a file that exists, so an empty one is made first.
    WriteWholeFile(path, "");
    std::error_code error;
    // Only the length grows, to 200 * 2^30 bytes; nothing is written. The hole reads as zero bytes
    // without a line end, so to the loader it is one endless line, and it has to give up long
    // before the end instead of collecting it in memory.
    std::filesystem::resize_file(path, std::uintmax_t{200} << 30, error);
    if (error) {
        GTEST_SKIP() << "this file system takes no sparse file of 200 GB: " << error.message();
    }
    Satellitendatenbank database;
    LoadOutcome outcome = LoadOutcome::Read;
    EXPECT_FALSE(database.Load(path.c_str(), &outcome));
    EXPECT_EQ(outcome, LoadOutcome::ReadFailed);
    EXPECT_EQ(database.Open, 0);
    EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{200} << 30);
}

TEST(HugeFileTest, LineLongerThanAnyDatabaseLineIsAFailedLoad) {
    TempFolder folder;
    const std::string path = folder.File("long.sdb");
    // The limit itself is still accepted and one more character is not. The length counts the
    // whole data line without its line end: "G " takes 2 characters, hence length - 2 digits.
    for (const std::size_t length : {MaxTextLineLength, MaxTextLineLength + 1}) {
        SCOPED_TRACE(length);
        WriteWholeFile(path, Head + "A\r\nG " + std::string(length - 2, '1') + "\r\n" + Tail);
        Satellitendatenbank database;
        LoadOutcome outcome = LoadOutcome::Read;
        database.Load(path.c_str(), &outcome);
        EXPECT_EQ(outcome,
                  length <= MaxTextLineLength ? LoadOutcome::Read : LoadOutcome::ReadFailed);
    }
}

// ---------------------------------------------------------------- damage

struct DamageCase {
    const char* what;
    std::string bytes;
    LoadOutcome outcome;
};

TEST(DamageTest, WhatCountsAsDamage) {
    std::string binary;
    for (int i = 0; i < 3000; ++i) {
        binary += static_cast<char>((i * 73 + 29) & 0xFF);
    }
    std::string crOnly = Good;
    crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
    std::string lfOnly = Good;
    lfOnly.erase(std::remove(lfOnly.begin(), lfOnly.end(), '\r'), lfOnly.end());
    const DamageCase cases[] = {
        {"a file that Save wrote", Good, LoadOutcome::Read},
        {"LF line ends", lfOnly, LoadOutcome::Read},
        {"an empty file", "", LoadOutcome::Read},
        {"extra blanks",
         Head + "A\r\nG    19.2   \r\nB\r\nM  1 2 3 4 5 6 7 8 9 10  95  \r\n" + Tail,
         LoadOutcome::Read},
        {"numbers in other forms",
         Head + "A\r\nG 1e1\r\nB\r\nG .5\r\nC\r\nG 0x1p4\r\nD\r\nG nan\r\n" +
             "E\r\nM inf -1E-3 +2 3. 4 5 6 7 8 9 0x1F \r\n" + Tail,
         LoadOutcome::Read},
        {"text after the numbers", Head + "A\r\nG 19.2 degrees east\r\n" + Tail, LoadOutcome::Read},
        {"a long name line", Head + "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nG 1\r\n" + Tail,
         LoadOutcome::Read},
        {"an empty name line with its data line", Head + "\r\nG 1\r\nB\r\nG 2\r\n" + Tail,
         LoadOutcome::Read},
        {"CR-only line ends", crOnly, LoadOutcome::Damaged},
        {"a stray blank line between satellites",
         Head + "A\r\nG 1\r\n\r\nB\r\nG 2\r\nC\r\nG 3\r\n" + Tail, LoadOutcome::Damaged},
        {"a stray blank line between locations",
         Head + " \r\n[Locations]\r\nL1\r\n1 2 3\r\n\r\nL2\r\n4 5 6\r\n \r\n[End]\r\n",
         LoadOutcome::Damaged},
        {"random bytes", binary, LoadOutcome::Damaged},
        {"a text file", "Dear user,\r\nthis is a letter.\r\nIt holds no satellites.\r\n\r\nBye\r\n",
         LoadOutcome::Damaged},
        {"cut before the end mark", Good.substr(0, Good.size() - 7), LoadOutcome::Damaged},
        {"cut inside the satellites", Good.substr(0, Head.size() + 20), LoadOutcome::Damaged},
        {"no locations section", Head + "A\r\nG 1\r\n \r\n[End]\r\n", LoadOutcome::Damaged},
        {"a kind letter the reader does not know",
         Head + "A\r\nX 1 2 3 4 5 6 7 8 9 10 11\r\n" + Tail, LoadOutcome::Damaged},
        {"an empty data line", Head + "A\r\n\r\n" + Tail, LoadOutcome::Damaged},
        {"a G line without its number", Head + "A\r\nG\r\n" + Tail, LoadOutcome::Damaged},
        {"an M line with nine numbers", Head + "A\r\nM 1 2 3 4 5 6 7 8 9\r\n" + Tail,
         LoadOutcome::Damaged},
        {"an M line without its year", Head + "A\r\nM 1 2 3 4 5 6 7 8 9 10\r\n" + Tail,
         LoadOutcome::Damaged},
        {"a numbers line of two", Head + " \r\n[Locations]\r\nL\r\n1 2\r\n \r\n[End]\r\n",
         LoadOutcome::Damaged},
        {"blank lines after the end mark", Good + "\r\n   \r\n\n \r\n", LoadOutcome::Read},
        {"a last blank line without line end after the end mark", Good + "  ", LoadOutcome::Read},
        {"two databases joined", Good + Good, LoadOutcome::Damaged},
        {"text after the end mark and blank lines", Good + "\r\n \r\nAO-40\r\n",
         LoadOutcome::Damaged},
        {"a last line without line end after the end mark", Good + "x", LoadOutcome::Damaged},
        {"a tab after the end mark", Good + "\t\r\n", LoadOutcome::Damaged},
        {"the end mark as a name line, blank after it", Head + " \r\n[Locations]\r\n[End]\r\n \r\n",
         LoadOutcome::Read},
        {"the end mark as a name line, text after it",
         Head + " \r\n[Locations]\r\n[End]\r\nL\r\n1 2 3\r\n", LoadOutcome::Damaged},
    };
    TempFolder folder;
    const std::string path = folder.File("case.sdb");
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWholeFile(path, c.bytes);
        Satellitendatenbank database;
        LoadOutcome outcome = LoadOutcome::NotOpened;
        EXPECT_TRUE(database.Load(path.c_str(), &outcome));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(database.Open, 1);
    }
}

// A copy is made once for each content a damaged file has had: a file that stays damaged gets
// no second copy, however often it is loaded.
TEST(DamageTest, DamagedFileIsCopiedWholeToAFreeNameOncePerContent) {
    TempFolder folder;
    const std::string path = folder.File("db.sdb");
    const std::string damaged = Head + "A\r\nG 1\r\n\r\nB\r\nG 2\r\n" + Tail;
    const std::string other = Head + "A\r\nX\r\n" + Tail;
    struct Step {
        const char* what;
        std::string bytes;
        const char* copy;  // the name the load gives, within the folder
    };
    const Step steps[] = {
        {"first load", damaged, "db.sdb.damaged"},
        {"the same bytes again", damaged, "db.sdb.damaged"},
        {"and again", damaged, "db.sdb.damaged"},
        {"other damage", other, "db.sdb.damaged.1"},
        {"the first damage back", damaged, "db.sdb.damaged"},
        {"the second damage back", other, "db.sdb.damaged.1"},
        {"the same length, other bytes", std::string(other).replace(other.find('X'), 1, "Y"),
         "db.sdb.damaged.2"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        WriteWholeFile(path, step.bytes);
        std::filesystem::permissions(path, std::filesystem::perms(0640));
        Satellitendatenbank database;
        const DatabaseFileLoad load = LoadDatabaseFile(database, path);
        EXPECT_EQ(load.Outcome, LoadOutcome::Damaged);
        EXPECT_EQ(load.DamagedCopy, folder.File(step.copy));
        EXPECT_EQ(ReadWholeFile(load.DamagedCopy), step.bytes);
        EXPECT_EQ(std::filesystem::status(load.DamagedCopy).permissions(),
                  std::filesystem::perms(0640));
        EXPECT_EQ(database.Open, 1);
        EXPECT_EQ(database.HasSatellite("A"), 1);
    }
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::vector<std::string>{"db.sdb", "db.sdb.damaged", "db.sdb.damaged.1",
                                        "db.sdb.damaged.2"}));

    // A name that a link holds is no copy, even where the link leads to the same bytes.
    std::filesystem::remove_all(folder.File("db.sdb.damaged.1"));
    std::filesystem::remove_all(folder.File("db.sdb.damaged.2"));
    std::filesystem::rename(folder.File("db.sdb.damaged"), folder.File("elsewhere"));
    std::filesystem::create_symlink("elsewhere", folder.File("db.sdb.damaged"));
    WriteWholeFile(path, damaged);
    Satellitendatenbank linked;
    EXPECT_EQ(LoadDatabaseFile(linked, path).DamagedCopy, folder.File("db.sdb.damaged.1"));
    EXPECT_EQ(ReadWholeFile(folder.File("db.sdb.damaged.1")), damaged);

    // A file that Save wrote gets no copy.
    Satellitendatenbank database;
    database.Load(path.c_str());
    database.FileName = path;
    ASSERT_TRUE(database.Save());
    Satellitendatenbank again;
    const DatabaseFileLoad load = LoadDatabaseFile(again, path);
    EXPECT_EQ(load.Outcome, LoadOutcome::Read);
    EXPECT_EQ(load.DamagedCopy, "");
    EXPECT_EQ(FolderEntries(folder.Path()).size(), 4u);
}

// With no room for the copy the database is emptied and closed, so nothing replaces the file.
TEST(DamageTest, DamagedFileWithoutRoomForACopyIsNotOpened) {
    TempFolder folder;
    const std::string path = folder.File("db.sdb");
    // Cut among the satellites, and with 3000 bytes three times as long as the limit set below, so
    // a whole copy cannot be written.
    const std::string damaged = ManySatellites(200).substr(0, 3000);
    WriteWholeFile(path, damaged);
    Satellitendatenbank database;
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, which is what lets the process raise the
    // limit again afterwards.
    small.rlim_cur = 1000;
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const DatabaseFileLoad load = LoadDatabaseFile(database, path);
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(load.Outcome, LoadOutcome::Damaged);
    EXPECT_EQ(load.DamagedCopy, "");
    EXPECT_EQ(database.Open, 0);
    EXPECT_EQ(database.Satellites, nullptr);
    // The copy that was begun must be gone too; half a copy could be taken for a whole one.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"db.sdb"});
    EXPECT_EQ(ReadWholeFile(path), damaged);
}

// ---------------------------------------------------------------- saves

// Runs save as an ordinary user: in this process when it is not root's, else in a child
// process that has become the user nobody. Gives save's answer, or -1 when no ordinary user
// could be had.
int RunAsOrdinaryUser(const std::function<bool()>& save) {
    // Root may write into any folder whatever its mode, so the permission tests would prove
    // nothing when run as root.
    if (::geteuid() != 0) {
        return save() ? 1 : 0;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups and group id go first, because after setuid the process no longer has the right
        // to change them. Exit code 77 stands apart from save's 0 and 1. The child leaves by
        // _exit, so it runs no destructors and does not delete the parent's temporary folder.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(77);
        }
        ::_exit(save() ? 1 : 0);
    }
    int status = 0;
    // A failed fork is tested first, as waitpid(-1) would wait for any child. A child ended by a
    // signal has no exit code and gives -1 as well.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 77) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A file the user may write, in a folder where the user may not create files.
class ClosedFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Lets other users enter the folder, as the child running as nobody has to reach the file
        // in it.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
    }
    // Writes the old content and closes the folder to the ordinary user.
    void Prepare(const std::string& path, const std::string& old) {
        // The file has to be made before the folder is closed, since an ordinary user could not
        // create it afterwards. Mode 0666 is needed because under root the saving user does not
        // own the file.
        WriteWholeFile(path, old);
        std::filesystem::permissions(path, std::filesystem::perms(0666));
        // As root, 0755 is enough: the folder is root's, and nobody has no write permission there.
        // An ordinary user owns the folder, so the owner's own write bit has to go.
        std::filesystem::permissions(folder.Path(),
                                     std::filesystem::perms(::geteuid() == 0 ? 0755 : 0555));
    }
    void TearDown() override {
        // Runs before the member folder is destroyed and gives the write permission back, without
        // which an ordinary user could not delete the files in it.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms(0700));
    }

    TempFolder folder;
};

TEST_F(ClosedFolderTest, SaveRewritesTheFileInPlace) {
    struct Case {
        const char* what;
        const char* name;
        std::function<bool(const std::string&)> save;
        std::string expected;
    };
    Satellitendatenbank database;
    for (int i = 0; i < 50; ++i) {
        database.AddGeoSatellite(("SAT-" + std::to_string(i)).c_str(), i);
    }
    std::string databaseBytes;
    {
        // The expected bytes come from a normal save into an open folder, so the in-place rewrite
        // is held to exactly the same content.
        TempFolder open;
        database.FileName = open.File("x.sdb");
        ASSERT_TRUE(database.Save());
        databaseBytes = ReadWholeFile(database.FileName);
    }
    const Case cases[] = {
        {"a database file", "db.sdb",
         [&database](const std::string& path) {
             database.FileName = path;
             return database.Save();
         },
         databaseBytes},
        {"the settings file", "Kulmo.ini",
         [](const std::string& path) { return WriteSettingsFile(path.c_str()); },
         "[Kulmo_Optionen]\r\nLongitude=12.200\r\nLattitude=51.200\r\nAttitude=100.00\r\n"
         "Timeoffset=-1\r\nDatabase=new.sdb\r\nUpdatetime=2\r\nMinelevation=3.0\r\n"
         "[End_Optionen]\r\n"},
    };
    // WriteSettingsFile takes only a path and writes the shared settings, so they must hold the
    // defaults that the expected text spells out.
    SiteSettings = DefaultSiteSettings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.File(c.name);
        // Longer and shorter old contents: the new one replaces each whole.
        for (const std::string& old : {std::string(20000, 'o'), std::string("old\r\n")}) {
            // 20000 bytes are more than either new content, so a rewrite that did not shorten the
            // file would leave a tail of 'o'. The 5 bytes of "old\r\n" test the other way, where
            // the file has to grow.
            Prepare(path, old);
            struct stat before {};
            ::stat(path.c_str(), &before);
            const int saved = RunAsOrdinaryUser([&] { return c.save(path); });
            if (saved < 0) {
                GTEST_SKIP() << "no ordinary user to run as (setuid to nobody failed)";
            }
            EXPECT_EQ(saved, 1);
            EXPECT_EQ(ReadWholeFile(path), c.expected);
            struct stat info {};
            ::stat(path.c_str(), &info);
            EXPECT_EQ(info.st_ino, before.st_ino);  // the same file, written in place
            EXPECT_EQ(info.st_mode & 0777, 0666u);
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{c.name});
            // Opened again so that an ordinary user can remove the file and the next Prepare can
            // create a new one.
            std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
            std::filesystem::remove(path);
        }
    }
}

// A damaged file that the user may not write stays damaged: each start loads it again and
// its exit save fails, and still one copy of it is kept.
TEST(DamageTest, ReadOnlyDamagedFileLoadedThreeTimesHasOneCopy) {
    TempFolder folder;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
    const std::string path = folder.File("db.sdb");
    const std::string damaged = Head + "A\r\nG 1\r\n\r\nB\r\nG 2\r\n" + Tail;
    WriteWholeFile(path, damaged);
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    const int result = RunAsOrdinaryUser([&] {
        for (int start = 0; start < 3; ++start) {
            Satellitendatenbank database;
            const DatabaseFileLoad load = LoadDatabaseFile(database, path);
            database.FileName = path;
            if (load.DamagedCopy != path + ".damaged" || database.Open != 1 || database.Save()) {
                return false;
            }
        }
        return true;
    });
    if (result < 0) {
        GTEST_SKIP() << "no ordinary user to run as (setuid to nobody failed)";
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"db.sdb", "db.sdb.damaged"}));
    EXPECT_EQ(ReadWholeFile(path), damaged);
    EXPECT_EQ(ReadWholeFile(path + ".damaged"), damaged);
}

// A settings file that the user may write but not read is not written over at exit, and
// nothing of it is taken.
TEST(UnreadableSettingsTest, WriteOnlySettingsFileIsNotWrittenOver) {
    TempFolder folder;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0777));
    const std::string path = folder.File("Kulmo.ini");
    WriteWholeFile(path, "[Kulmo_Optionen]\r\nLongitude=7.000\r\n[End_Optionen]\r\n");
    std::filesystem::permissions(path, std::filesystem::perms(0222));
    SiteSettings = DefaultSiteSettings;
    const int result = RunAsOrdinaryUser([&] {
        const SettingsFileLoad load = LoadSettingsFile(path.c_str());
        return load.Outcome == SettingsFileOutcome::NotReadable && !load.MayBeWritten &&
               load.DamagedCopy.empty() && SiteSettings.Longitude == DefaultSiteSettings.Longitude;
    });
    if (result < 0) {
        GTEST_SKIP() << "no ordinary user to run as (setuid to nobody failed)";
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"Kulmo.ini"});
    // Missing is another thing: that file is written at exit.
    std::filesystem::remove(path);
    const SettingsFileLoad missing = LoadSettingsFile(path.c_str());
    EXPECT_EQ(missing.Outcome, SettingsFileOutcome::Missing);
    EXPECT_TRUE(missing.MayBeWritten);
}

// Under a file-size limit, or with a folder open after all, the in-place rewrite is not used
// or fails before it writes: the old file stays whole.
TEST_F(ClosedFolderTest, InPlaceRewriteNeverLeavesHalfAFile) {
    Satellitendatenbank database;
    // 200 satellites take 10 * 16 + 90 * 18 + 100 * 20 = 3780 bytes, well over the limit of 1000
    // set below.
    for (int i = 0; i < 200; ++i) {
        database.AddGeoSatellite(("SAT-" + std::to_string(i)).c_str(), i);
    }
    const std::string path = folder.File("db.sdb");
    const std::string old = "old content\r\n";
    Prepare(path, old);
    database.FileName = path;
    const int saved = RunAsOrdinaryUser([&] {
        struct rlimit small {};
        getrlimit(RLIMIT_FSIZE, &small);
        // The limit is lowered inside the function, so it applies to the process that saves. The
        // rewrite has to find out that the new content will not fit before it touches the old,
        // because once the file is cut short its 13 bytes are gone.
        small.rlim_cur = 1000;
        std::signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &small) == 0 && database.Save();
    });
    if (saved < 0) {
        GTEST_SKIP() << "no ordinary user to run as (setuid to nobody failed)";
    }
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(ReadWholeFile(path), old);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"db.sdb"});
}

// Where the folder is open, the file is replaced by a rename, never written in place.
TEST(AtomicSaveTest, OpenFolderGetsANewFileByRename) {
    TempFolder folder;
    const std::string path = folder.File("db.sdb");
    WriteWholeFile(path, "old");
    struct stat before {};
    ::stat(path.c_str(), &before);
    const int held = ::open(path.c_str(), O_RDONLY);  // keeps the old inode from being reused
    Satellitendatenbank database;
    database.FileName = path;
    ASSERT_TRUE(database.Save());
    struct stat after {};
    ::stat(path.c_str(), &after);
    ::close(held);
    // The reverse of the in-place test, where the inode has to stay the same.
    EXPECT_NE(after.st_ino, before.st_ino);
}

// A link to a file not yet there (settings kept in another folder, say): the save creates the
// file where the link points and keeps the link; where that folder is missing, the save fails
// and leaves the link as it is.
TEST(AtomicSaveTest, LinkToAFileNotYetThereIsKept) {
    struct Case {
        const char* what;
        const char* name;
        std::function<bool(const std::string&)> save;
        const char* begins;      // how the saved file begins
        bool folderThere;        // the folder "store" that the link points into
        bool throughSecondLink;  // name -> link -> store/file
    };
    const auto saveDatabase = [](const std::string& path) {
        Satellitendatenbank database;
        database.AddGeoSatellite("ASTRA", 19.2);
        database.FileName = path;
        return database.Save();
    };
    const auto saveSettings = [](const std::string& path) {
        return WriteSettingsFile(path.c_str());
    };
    const Case cases[] = {
        {"database, folder there", "db.sdb", saveDatabase, "[Satellite-Database", true, false},
        {"database, folder missing", "db.sdb", saveDatabase, "", false, false},
        {"settings, folder there", "Kulmo.ini", saveSettings, "[Kulmo_Optionen]", true, false},
        {"settings, folder missing", "Kulmo.ini", saveSettings, "", false, false},
        {"settings through two links", "Kulmo.ini", saveSettings, "[Kulmo_Optionen]", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.File(c.name);
        const std::string target = std::string("store/") + c.name;
        if (c.folderThere) {
            std::filesystem::create_directory(folder.File("store"));
        }
        std::vector<std::string> entries{c.name};
        if (c.throughSecondLink) {
            std::filesystem::create_symlink(target, folder.File("hop"));
            std::filesystem::create_symlink("hop", path);
            entries.push_back("hop");
        } else {
            std::filesystem::create_symlink(target, path);
        }
        if (c.folderThere) {
            entries.push_back("store");
        }
        std::sort(entries.begin(), entries.end());

        EXPECT_EQ(c.save(path), c.folderThere);
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(std::filesystem::read_symlink(path), c.throughSecondLink ? "hop" : target);
        EXPECT_EQ(FolderEntries(folder.Path()), entries);
        if (c.folderThere) {
            EXPECT_EQ(ReadWholeFile(folder.File(target)).rfind(c.begins, 0), 0u);
            EXPECT_EQ(FolderEntries(folder.File("store")), std::vector<std::string>{c.name});
        }
    }
}

// SIGKILL cannot be caught, so no clean-up code runs and the temporary file stays behind, as after
// a crash.
void KillSelf() { ::raise(SIGKILL); }

// Runs a save of database in a child process that is killed right before its rename.
void SaveKilledBeforeRename(Satellitendatenbank& database) {
    const pid_t child = ::fork();
    if (child == 0) {
        SetBeforeRenameSeam(&KillSelf);
        database.Save();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(AtomicSaveTest, SavesKilledBeforeTheirRenameLeaveOneFileThatTheNextSaveRemoves) {
    TempFolder folder;
    const std::string path = folder.File("db.sdb");
    WriteWholeFile(path, "old");
    Satellitendatenbank database;
    database.AddGeoSatellite("A", 1);
    database.FileName = path;
    // The temporary file must lie in the same folder, since a rename replaces a file in one step
    // only within one file system.
    const std::string leftover = TemporaryFileFor(path);
    EXPECT_EQ(std::filesystem::path(leftover).parent_path(), folder.Path());
    // The temporary name depends on the path alone, so each killed save reuses the leftover of the
    // one before. With a new name each time, four files would pile up.
    for (int i = 0; i < 4; ++i) {
        SaveKilledBeforeRename(database);
        EXPECT_EQ(ReadWholeFile(path), "old");
        EXPECT_EQ(FolderEntries(folder.Path()),
                  (std::vector<std::string>{".db.sdb.kulmo-tmp", "db.sdb"}));
    }
    ASSERT_TRUE(database.Save());
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"db.sdb"});
    EXPECT_NE(ReadWholeFile(path).find("A\r\nG 1.000\r\n"), std::string::npos);
}

// Blocks in the middle of a save until it is killed.
int holdPipe = -1;
void SignalAndWait() {
    char c = 1;
    (void)!::write(holdPipe, &c, 1);
    // pause returns after a handled signal, hence the loop. The child never gets to its rename and
    // ends only when the parent kills it.
    for (;;) {
        ::pause();
    }
}

TEST(AtomicSaveTest, SaveUnderWayInAnotherProcessIsNotDisturbed) {
    TempFolder folder;
    const std::string path = folder.File("db.sdb");
    WriteWholeFile(path, "old");
    Satellitendatenbank database;
    database.FileName = path;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        holdPipe = pipeEnds[1];
        SetBeforeRenameSeam(&SignalAndWait);
        database.Save();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(pipeEnds[0], &c, 1), 1);
    // The other save holds its temporary file: this one fails and leaves it alone.
    EXPECT_FALSE(database.Save());
    EXPECT_TRUE(std::filesystem::exists(TemporaryFileFor(path)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    EXPECT_TRUE(database.Save());
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"db.sdb"});
}

TEST(AtomicSaveTest, TemporaryNameOfAVeryLongFileNameFitsTheFolder) {
    TempFolder folder;
    // The name has 254 characters, one below the usual limit of 255. With the leading dot and
    // ".kulmo-tmp" added it would come to 265, so the temporary name has to be shortened for the
    // save to work.
    const std::string path = folder.File(std::string(250, 'n') + ".sdb");
    Satellitendatenbank database;
    database.FileName = path;
    ASSERT_TRUE(database.Save());
    EXPECT_LE(std::filesystem::path(TemporaryFileFor(path)).filename().string().size(), 255u);
    EXPECT_EQ(FolderEntries(folder.Path()).size(), 1u);
}

}  // namespace
