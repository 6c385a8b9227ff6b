/*
 * Puts Kulmo.ini into a temp folder, reads or writes it, and compares the outcome with the
 * program's global state: SiteSettings, SatelliteDatabase and CurrentSatelliteName. Text reaches
 * the disk through Read or WriteWholeFile, ReadSettingsFile carries it into the globals, and
 * WriteSettingsFile turns the globals back into text. The globals outlive a single reading, so
 * loops over cases reset them before each case, and round trips put the defaults back between
 * writing and reading; a value found afterwards then comes from the file. Beside the values, the
 * returned SettingsFileOutcome tells a file that was understood from one that was not or was read
 * only in part.
 */
#include "app/data/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "app/data/file_reading.h"
#include "app/data/program_state.h"
#include "tests/support/program_state_reset.h"
#include "tests/support/temp_folder.h"

namespace {

// gtest builds a new fixture object for each TEST_F, so folder and ini are made anew per test.
// Loops inside one test go on using the same file, and each round overwrites it.
class SettingsFile : public ProgramStateTest {
  protected:
    // Reads settings text given with \n line ends (written to disk with CR LF).
    void Read(const std::string& text, bool crlf = true) {
        // The bytes are put together by hand so that a case decides its own line ends: with crlf
        // set, "a\n" becomes a, CR, LF. A \r already in the text is kept, so "\r\r\n" would gain a
        // third CR.
        std::string bytes;
        for (char c : text) {
            if (c == '\n' && crlf) {
                bytes += '\r';
            }
            bytes += c;
        }
        WriteWholeFile(ini, bytes);
        // The outcome is dropped here. A test that needs it calls ReadSettingsFile itself on the
        // file left on disk.
        ReadSettingsFile(ini.c_str());
    }

    // A database file in the temp folder holding the given geosynchronous satellites.
    std::string MakeDatabase(const std::string& name, std::initializer_list<const char*> sats) {
        // A database object of its own, so that making the file adds nothing to the global
        // SatelliteDatabase. The satellites get there only when the file is loaded.
        Satellitendatenbank database;
        for (const char* sat : sats) {
            database.AddGeoSatellite(sat, 1.0);
        }
        // Save takes no path, so the name has to be set first.
        database.FileName = folder.File(name);
        // ASSERT_TRUE would not compile here: it returns without a value, and this method returns
        // a string.
        EXPECT_TRUE(database.Save());
        return database.FileName;
    }

    // Must stay above ini: members are initialised in the order of their declaration, and ini asks
    // folder for its path.
    TempFolder folder;
    std::string ini = folder.File("Kulmo.ini");
};

TEST_F(SettingsFile, DefaultsAreWrittenWithoutSelectedSat) {
    ASSERT_TRUE(WriteSettingsFile(ini.c_str()));
    // Comparing the whole text fixes the order of the keys, the decimals and the CR LF line ends.
    // The spellings Lattitude and Attitude belong to the format, since the reader is tested with
    // the same ones.
    EXPECT_EQ(ReadWholeFile(ini),
              "[Kulmo_Optionen]\r\n"
              "Longitude=12.200\r\n"
              "Lattitude=51.200\r\n"
              "Attitude=100.00\r\n"
              "Timeoffset=-1\r\n"
              "Database=new.sdb\r\n"
              "Updatetime=2\r\n"
              "Minelevation=3.0\r\n"
              "[End_Optionen]\r\n");
}

TEST_F(SettingsFile, NumbersAreRoundedByTheirFormats) {
    // In field order: longitude, latitude, altitude, UTC offset, update interval, minimum
    // elevation. Longitude and latitude get three decimals, altitude two and elevation one, so
    // 12.34567 becomes 12.346 and 3.27 becomes 3.3. A negative value that rounds to zero keeps its
    // sign: -0.0004 is written as -0.000.
    SiteSettings = {12.34567, -0.0004, 1234.567, -12, 300, 3.27};
    ASSERT_TRUE(WriteSettingsFile(ini.c_str()));
    const std::string text = ReadWholeFile(ini);
    EXPECT_NE(text.find("Longitude=12.346\r\n"), std::string::npos);
    EXPECT_NE(text.find("Lattitude=-0.000\r\n"), std::string::npos);
    EXPECT_NE(text.find("Attitude=1234.57\r\n"), std::string::npos);
    EXPECT_NE(text.find("Timeoffset=-12\r\n"), std::string::npos);
    EXPECT_NE(text.find("Updatetime=300\r\n"), std::string::npos);
    EXPECT_NE(text.find("Minelevation=3.3\r\n"), std::string::npos);

    // Without the defaults put back, the unrounded values from above would still be in place and
    // the reading would prove nothing.
    SiteSettings = DefaultSiteSettings;
    ReadSettingsFile(ini.c_str());
    // Exact comparison works because "12.346" in the file and 12.346 in the source both become the
    // double nearest to that decimal number.
    EXPECT_EQ(SiteSettings.Longitude, 12.346);
    EXPECT_EQ(SiteSettings.Altitude, 1234.57);
    EXPECT_EQ(SiteSettings.UtcOffset, -12);
    EXPECT_EQ(SiteSettings.UpdateInterval, 300);
    EXPECT_EQ(SiteSettings.MinElevation, 3.3);
}

// The expected value is a whole record, so a case also checks that the fields it does not mention
// keep their defaults.
struct ReadCase {
    const char* label;
    std::string text;
    SiteSettingsRecord expected;
};

// Lines count only between the two section lines and only if the key matches exactly. A number
// that cannot be parsed leaves the value of an earlier line in place, whereas an update interval
// of zero or less is replaced by 2. The other numbers are taken without a range check, so a
// longitude of 999 is kept.
TEST_F(SettingsFile, ReaderKeysAndNumbers) {
    const SiteSettingsRecord d = DefaultSiteSettings;
    const auto block = [](const std::string& lines) {
        return "[Kulmo_Optionen]\n" + lines + "[End_Optionen]\n";
    };
    // Integers follow the C prefixes: 010 is 8, 0x10 is 16, and 08 stops at the 8, which is no
    // octal digit, and gives 0. They are cut to sixteen bits: 65537 - 65536 = 1. "Longitude=" with
    // a 1 and 38 zeros has 49 characters, with a 2 and 37 zeros 48; both lines must be read in one
    // piece. The text with zero bytes needs its length of 27 spelled out, because a string built
    // from a plain literal would end at the first of them.
    const ReadCase cases[] = {
        {"all keys",
         block("Longitude=1.5\nLattitude=-2.5\nAttitude=3e2\nTimeoffset=5\n"
               "Updatetime=7\nMinelevation=9.25\n"),
         {1.5, -2.5, 300, 5, 7, 9.25}},
        {"octal and hexadecimal",
         block("Timeoffset=010\nUpdatetime=0x10\n"),
         {d.Longitude, d.Latitude, d.Altitude, 8, 16, d.MinElevation}},
        {"08 reads as 0",
         block("Timeoffset=08\n"),
         {d.Longitude, d.Latitude, d.Altitude, 0, d.UpdateInterval, d.MinElevation}},
        {"update interval 0 gives 2", block("Updatetime=9\nUpdatetime=0\n"), d},
        {"update interval negative gives 2", block("Updatetime=-3\n"), d},
        {"unparsable keeps the earlier value",
         block("Updatetime=5\nUpdatetime=abc\nLongitude=7\nLongitude=x\nTimeoffset=\n"),
         {7, d.Latitude, d.Altitude, d.UtcOffset, 5, d.MinElevation}},
        {"blanks before the number and text after it",
         block("Longitude=   4.25 degrees\nTimeoffset= +3h\n"),
         {4.25, d.Latitude, d.Altitude, 3, d.UpdateInterval, d.MinElevation}},
        {"lower-case key and leading blank are ignored",
         block("longitude=5\n Longitude=6\nLongitude =7\n"), d},
        {"keys outside the block are ignored",
         "Longitude=5\n" + block("Lattitude=6\n") + "Attitude=7\n",
         {d.Longitude, 6, d.Altitude, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"several blocks are all read",
         block("Longitude=5\n") + "Lattitude=1\n" + block("Attitude=7\n"),
         {5, d.Latitude, 7, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"section line with trailing blank does not count",
         "[Kulmo_Optionen] \nLongitude=5\n[Kulmo_Optionen]\nLattitude=6\n"
         "[End_Optionen] \nAttitude=7\n[End_Optionen]\nTimeoffset=4\n",
         {d.Longitude, 6, 7, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"later lines replace earlier ones",
         block("Longitude=5\nLongitude=6\n"),
         {6, d.Latitude, d.Altitude, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"no range applies",
         block("Longitude=999\nMinelevation=-45\nTimeoffset=-40\n"),
         {999, d.Latitude, d.Altitude, -40, d.UpdateInterval, -45}},
        {"a long line is one line: its tail is no key of its own",
         block("Longitude=1" + std::string(38, '0') + "Lattitude=8\n"),
         {1e38, d.Latitude, d.Altitude, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"a line of 48 characters comes whole",
         block("Longitude=2" + std::string(37, '0') + "\nLattitude=3\n"),
         {2e37, 3, d.Altitude, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"last line without line end",
         "[Kulmo_Optionen]\nLongitude=5",
         {5, d.Latitude, d.Altitude, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"zero byte ends a line's text",
         block(std::string("Longitude=5\0"
                           "9\nLattitude\0=3\n",
                           27)),
         {5, d.Latitude, d.Altitude, d.UtcOffset, d.UpdateInterval, d.MinElevation}},
        {"sixteen-bit integers wrap",
         block("Timeoffset=65537\n"),
         {d.Longitude, d.Latitude, d.Altitude, 1, d.UpdateInterval, d.MinElevation}},
    };
    for (const ReadCase& c : cases) {
        // Both kinds of line end must give the same values, so a CR left at the end of a line must
        // not disturb the number before it.
        for (bool crlf : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + (crlf ? " (CR LF)" : " (LF)"));
            // Needed inside the inner loop too: otherwise the LF round could pass on values left
            // by the CR LF round.
            ResetProgramState();
            Read(c.text, crlf);
            EXPECT_EQ(SiteSettings.Longitude, c.expected.Longitude);
            EXPECT_EQ(SiteSettings.Latitude, c.expected.Latitude);
            EXPECT_EQ(SiteSettings.Altitude, c.expected.Altitude);
            EXPECT_EQ(SiteSettings.UtcOffset, c.expected.UtcOffset);
            EXPECT_EQ(SiteSettings.UpdateInterval, c.expected.UpdateInterval);
            EXPECT_EQ(SiteSettings.MinElevation, c.expected.MinElevation);
        }
    }
}

// Puts the byte order mark in front and widens each character to two bytes: 'K' becomes 00 4B in
// big-endian and 4B 00 in little-endian order. This is enough for the plain ASCII text it is
// given.
std::string Utf16(const std::string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : text) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

// What the reader did not understand is lost when the file is written over: such a file is
// told apart from one read whole and understood.
TEST_F(SettingsFile, WhatCountsAsNotUnderstood) {
    // Has the writer's own layout, with values that differ from the defaults where the last part
    // of the test looks at them. The variants below are derived from it, so they differ in their
    // line ends or encoding and not in content.
    const std::string written =
        "[Kulmo_Optionen]\r\nLongitude=7.000\r\nLattitude=50.000\r\nAttitude=100.00\r\n"
        "Timeoffset=1\r\nDatabase=my.sdb\r\nUpdatetime=2\r\nMinelevation=3.0\r\n"
        "SelectedSat=AO-13\r\n[End_Optionen]\r\n";
    std::string crOnly = written;
    crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
    std::string lfOnly = written;
    lfOnly.erase(std::remove(lfOnly.begin(), lfOnly.end(), '\r'), lfOnly.end());
    std::string mixed = written;
    // Drops the LF before Timeoffset, which leaves "Attitude=100.00\rTimeoffset=1" between two
    // proper line ends. A reader that splits at LF sees one line there, and the Timeoffset key is
    // hidden in its tail.
    mixed.replace(mixed.find("\r\nTimeoffset"), 2, "\r");
    const auto block = [](const std::string& lines) {
        return "[Kulmo_Optionen]\n" + lines + "[End_Optionen]\n";
    };
    struct Case {
        const char* what;
        std::string bytes;
        SettingsFileOutcome outcome;
    };
    using O = SettingsFileOutcome;
    // The line is drawn by what rewriting would lose. A known key with a useless value, a blank
    // line or another section line still counts as Read, and so does text after the last end line.
    // An unknown line inside a block, before the first block or between two blocks makes the file
    // NotUnderstood. The same notes after an end line can thus go either way, depending on whether
    // another block follows.
    const Case cases[] = {
        {"a file the writer wrote", written, O::Read},
        {"LF line ends", lfOnly, O::Read},
        {"an empty file", "", O::Read},
        {"blank lines only", "\r\n  \r\n\n", O::Read},
        {"blank lines, a trailing blank and a doubled carriage return",
         block("\n  \nLongitude=5 \nLattitude=6\r\r\n"), O::Read},
        {"values the reader cannot use, of keys it knows",
         block("Longitude=abc\nTimeoffset=\nDatabase=\nSelectedSat=\n"), O::Read},
        {"known keys before the block", "Longitude=5\n" + block("Lattitude=6\n"), O::Read},
        {"other section lines", "[Mine]\n" + block("[Other]\nLongitude=5\n"), O::Read},
        {"text after the end line", block("Longitude=5\n") + "my notes\n\x01\n", O::Read},
        {"CR-only line ends", crOnly, O::NotUnderstood},
        {"UTF-16, little-endian", Utf16(written, false), O::NotUnderstood},
        {"UTF-16, big-endian", Utf16(written, true), O::NotUnderstood},
        {"no section line", lfOnly.substr(lfOnly.find('\n') + 1), O::NotUnderstood},
        {"a section line with a trailing blank", "[Kulmo_Optionen] \nLongitude=5\n[End_Optionen]\n",
         O::NotUnderstood},
        {"mixed line ends: a key after a stray CR", mixed, O::NotUnderstood},
        {"NUL bytes only", std::string(1 << 20, '\0'), O::NotUnderstood},
        {"a NUL byte in a line",
         block(std::string("Longitude=5\0"
                           "9\n",
                           14)),
         O::NotUnderstood},
        {"a comment line in the block", block("; my site\nLongitude=5\n"), O::NotUnderstood},
        {"a key in lower case", block("longitude=5\n"), O::NotUnderstood},
        {"a key after a blank", block(" Longitude=5\n"), O::NotUnderstood},
        {"a comment before the block", "my settings\n" + block("Longitude=5\n"), O::NotUnderstood},
        {"a comment between two blocks",
         block("Longitude=5\n") + "notes\n" + block("Lattitude=6\n"), O::NotUnderstood},
        {"a comment in a block without its end line", "[Kulmo_Optionen]\nLongitude=5\nnotes\n",
         O::NotUnderstood},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        // Written directly and not through Read, which would drop the outcome and put another CR
        // in front of each LF.
        WriteWholeFile(ini, c.bytes);
        EXPECT_EQ(ReadSettingsFile(ini.c_str()), c.outcome);
    }
    // What was understood is still taken.
    ResetProgramState();
    // Being NotUnderstood does not undo the reading: longitude and latitude from the lines before
    // the stray CR are taken, while the hidden Timeoffset=1 leaves the default offset.
    WriteWholeFile(ini, mixed);
    ReadSettingsFile(ini.c_str());
    EXPECT_EQ(SiteSettings.Longitude, 7);
    EXPECT_EQ(SiteSettings.Latitude, 50);
    EXPECT_EQ(SiteSettings.UtcOffset, DefaultSiteSettings.UtcOffset);
}

// Whatever the program holds, the file it writes is read back as understood.
TEST_F(SettingsFile, WhatTheWriterWroteIsUnderstood) {
    struct Case {
        const char* what;
        // Brings the globals into the state to be written. It runs after the reset, which would
        // otherwise wipe it out.
        std::function<void()> state;
    };
    // Aims at names that could upset the format: brackets, an equals sign, the text of the end
    // line, blanks at both ends, bytes above 7F, and CR or LF, which would split a line in two if
    // written as they are. The last case first reads a satellite name without having a database,
    // then overwrites that same file.
    const Case cases[] = {
        {"defaults", [] {}},
        {"a database with odd names",
         [] {
             SatelliteDatabase->AddGeoSatellite("\xE9t\xE9 [x] = ", 1);
             SatelliteDatabase->FileName = " my folder/[End_Optionen]=\xFC.sdb ";
             SatelliteDatabase->Open = 1;
         }},
        {"a name that breaks a line, current and in the database",
         [] {
             SatelliteDatabase->AddGeoSatellite("A\rB\nC", 1);
             SetCurrentSatelliteName("A\rB\nC");
             SatelliteDatabase->FileName = "x\ry.sdb";
         }},
        {"no database and a chosen satellite read before",
         [this] {
             WriteWholeFile(ini, "[Kulmo_Optionen]\nSelectedSat=FO-20 \xE9 \n[End_Optionen]\n");
             ReadSettingsFile(ini.c_str());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        c.state();
        ASSERT_TRUE(WriteSettingsFile(ini.c_str()));
        // The file has to be understood by itself, without help from the state that produced it.
        ResetProgramState();
        EXPECT_EQ(ReadSettingsFile(ini.c_str()), SettingsFileOutcome::Read) << ReadWholeFile(ini);
    }
}

// With no database loaded, the chosen satellite of the file is written back as it was, so that
// it is there again when the database is back. With a database, the writer chooses as before.
TEST_F(SettingsFile, SelectedSatIsKeptWhenNoDatabaseCouldBeLoaded) {
    struct Case {
        const char* what;
        // Creates, or leaves out, what the Database line will point to. It gets the path that
        // MakeDatabase also arrives at for the name db.sdb.
        std::function<void(const std::string& db)> prepare;
        const char* line;  // the SelectedSat line written, or null
    };
    // Starts like a database and then has a line of 5000 characters. That makes the file far
    // larger than the limit of 1000 bytes set below, so a copy of it cannot be written.
    const std::string damaged =
        "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\nFO-20\r\nG 1\r\n"
        "\r\n" +
        std::string(5000, 'x') + "\r\n";
    // The blank after FO-20 shows that the value is given back unchanged and not rebuilt from a
    // satellite's name. Once a database is loaded, the kept value no longer counts: AO-10 is
    // written as the first satellite, and an empty database gets no line at all.
    const Case cases[] = {
        {"the database is missing", [](const std::string&) {}, "SelectedSat=FO-20 \r\n"},
        {"the database cannot be read",
         [](const std::string& db) { std::filesystem::create_directory(db); },
         "SelectedSat=FO-20 \r\n"},
        {"the database is damaged and no copy of it can be made",
         [&damaged](const std::string& db) { WriteWholeFile(db, damaged); },
         "SelectedSat=FO-20 \r\n"},
        {"the database is loaded without that satellite",
         [this](const std::string&) {
             MakeDatabase("db.sdb", {"AO-10", "RS-12"});
         },
         "SelectedSat=AO-10\r\n"},
        {"the database is loaded and empty",
         [this](const std::string&) { MakeDatabase("db.sdb", {}); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        const std::string db = folder.File("db.sdb");
        // An earlier case may have left a directory or a file under this name; remove_all clears
        // either and accepts that nothing is there.
        std::filesystem::remove_all(db);
        c.prepare(db);
        WriteWholeFile(
            ini, "[Kulmo_Optionen]\nDatabase=" + db + "\nSelectedSat=FO-20 \n[End_Optionen]\n");
        // Room for the settings file, not for a copy of the damaged database.
        struct rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit small = saved;
        // Only the soft limit is lowered, because a process may raise that again up to the hard
        // limit without special rights.
        small.rlim_cur = 1000;
        // Writing beyond RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write call fails instead and the program has to deal with the error.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        ReadSettingsFile(ini.c_str());
        // Kept in a variable and asserted only after the limit and the handler are restored: a
        // failing ASSERT leaves the test at once, and the small limit would stay on for the tests
        // that follow.
        const bool written = WriteSettingsFile(ini.c_str());
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        ASSERT_TRUE(written);
        const std::string text = ReadWholeFile(ini);
        if (c.line == nullptr) {
            EXPECT_EQ(text.find("SelectedSat="), std::string::npos) << text;
        } else {
            // Looking for the line together with its neighbours checks that it starts a line of
            // its own and is the last one before the end line.
            EXPECT_NE(text.find(std::string("\r\n") + c.line + "[End_Optionen]"), std::string::npos)
                << text;
        }
    }
}

TEST_F(SettingsFile, MissingFileChangesNothing) {
    SiteSettings.Longitude = 77;
    ReadSettingsFile(folder.File("absent.ini").c_str());
    // A directory exists but cannot be read as a file, and must change as little as an absent file
    // does.
    ReadSettingsFile(folder.Path().c_str());
    EXPECT_EQ(SiteSettings.Longitude, 77);
    EXPECT_EQ(SatelliteDatabase->Open, 0);
    EXPECT_EQ(SatelliteDatabase->FileName, "new.sdb");
    EXPECT_STREQ(CurrentSatelliteName, "");
}

TEST_F(SettingsFile, DatabaseLinesLoadEveryFileAndKeepTheLastName) {
    const std::string first = MakeDatabase("a.sdb", {"AO-10", "FO-20"});
    const std::string second = MakeDatabase("b.sdb", {"RS-12"});
    // The second Database line adds to what the first one loaded and does not replace it, while
    // FileName ends up with the later path.
    Read("[Kulmo_Optionen]\nDatabase=" + first + "\nDatabase=" + second + "\n[End_Optionen]\n");
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    EXPECT_EQ(SatelliteDatabase->FileName, second);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("AO-10"), 1);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("FO-20"), 1);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("RS-12"), 1);
}

TEST_F(SettingsFile, MissingDatabaseFileStillSetsTheName) {
    const std::string missing = folder.File("gone.sdb");
    Read("[Kulmo_Optionen]\nDatabase=" + missing + "\nSelectedSat=AO-13\n[End_Optionen]\n");
    EXPECT_EQ(SatelliteDatabase->Open, 0);
    // The name is kept though loading failed, so the next writing still points to the same file.
    // Open stays 0, and for that reason SelectedSat does not become the current satellite.
    EXPECT_EQ(SatelliteDatabase->FileName, missing);
    EXPECT_STREQ(CurrentSatelliteName, "");
}

// Database paths of any length are found again at the next start (the file is read whole
// lines at a time), also where a key follows in the same line.
TEST_F(SettingsFile, LongDatabaseLinesAreTakenWhole) {
    struct Case {
        const char* label;
        std::size_t length;
        const char* tail;
    };
    const Case cases[] = {
        {"40 characters", 40, ""},
        {"60 characters", 60, ""},
        {"4000 characters", 4000, ""},
        {"a key in the tail stays part of the name", 60, "Longitude=5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResetProgramState();
        std::string name = folder.File("");
        // Fills the path up to the wanted length. The min guards the unsigned subtraction: with a
        // folder path of 45 characters and a length of 40 it gives 40 - 40 = 0 fill characters,
        // where 40 - 45 would wrap to a huge number.
        name += std::string(c.length - std::min(c.length, name.size()), 'd');
        name += c.tail;
        Read("[Kulmo_Optionen]\nDatabase=" + name + "\nLattitude=7\n[End_Optionen]\n");
        EXPECT_EQ(SatelliteDatabase->FileName, name);
        // With the tail "Longitude=5" this shows that the long line was not split, since a second
        // piece starting there would have set the longitude to 5.
        EXPECT_EQ(SiteSettings.Longitude, DefaultSiteSettings.Longitude);
        EXPECT_EQ(SiteSettings.Latitude, 7);
    }
}

// A line of 16 MiB and more keeps its first 16 MiB; the file then counts as read in part.
TEST_F(SettingsFile, OverlongLineIsCutAndTheFileCountsAsReadInPart) {
    // Eleven characters longer than MaxTextLineLength, and what is cut off is only blanks, so the
    // value 4 survives.
    std::string huge = "Longitude=4" + std::string(MaxTextLineLength, ' ');
    Read("[Kulmo_Optionen]\nLattitude=6\n" + huge + "\nAttitude=9\n[End_Optionen]\n", false);
    EXPECT_EQ(SiteSettings.Longitude, 4);
    EXPECT_EQ(SiteSettings.Latitude, 6);
    // The rest of the overlong line is skipped up to its line end, and the reader goes on with the
    // next key.
    EXPECT_EQ(SiteSettings.Altitude, 9);
    // Reads the same file again, because Read does not hand back the outcome.
    EXPECT_EQ(ReadSettingsFile(ini.c_str()), SettingsFileOutcome::ReadInPart);
    // The outcome belongs to one reading: a short file read afterwards is Read again, without a
    // reset in between.
    WriteWholeFile(ini, "[Kulmo_Optionen]\nLattitude=6\n[End_Optionen]\n");
    EXPECT_EQ(ReadSettingsFile(ini.c_str()), SettingsFileOutcome::Read);
}

struct SelectedCase {
    const char* label;
    // An initializer_list refers to elements it does not own. They live as long as the array of
    // cases, so a copied case must not outlive that array.
    std::initializer_list<const char*> satellites;
    std::string selected;
    const char* expected;
};

TEST_F(SettingsFile, SelectedSatChoosesTheCurrentSatellite) {
    // The order of choice is the exact name, then AO-13, then the first satellite by name. Names
    // are compared with letter case and blanks, so "fo-20" and "FO-20 " both miss FO-20. An empty
    // value starts no such search: the name stays empty although AO-10 is there.
    const SelectedCase cases[] = {
        {"held satellite", {"AO-10", "AO-13", "FO-20"}, "FO-20", "FO-20"},
        {"missing one falls back to AO-13", {"AO-10", "AO-13", "FO-20"}, "XX", "AO-13"},
        {"then the first in name order", {"RS-12", "FO-20", "AO-10"}, "XX", "AO-10"},
        {"case counts", {"AO-10", "FO-20"}, "fo-20", "AO-10"},
        {"blanks are part of the value", {"AO-10", "FO-20"}, "FO-20 ", "AO-10"},
        {"empty database keeps the name empty", {}, "FO-20", ""},
        {"empty value keeps the name empty", {"AO-10"}, "", ""},
        // No satellite carries a name longer than 14 characters, so such a value is never
        // taken, not even when a satellite holds its first 14 characters.
        {"longer than 19 names no satellite",
         {"AO-10", "ZZZZZZZZZZZZZZ"},
         std::string(30, 'Z'),
         "AO-10"},
        {"longer than 14 names no satellite",
         {"AO-10", "AO-13", "ABCDEFGHIJKLMN"},
         "ABCDEFGHIJKLMNO",
         "AO-13"},
        {"exactly 14 is taken",
         {"AO-10", "AO-13", "ABCDEFGHIJKLMN"},
         "ABCDEFGHIJKLMN",
         "ABCDEFGHIJKLMN"},
    };
    for (const SelectedCase& c : cases) {
        SCOPED_TRACE(c.label);
        ResetProgramState();
        const std::string path = MakeDatabase("sel.sdb", c.satellites);
        // The Database line comes before SelectedSat, as in files the writer makes, so the
        // satellites are loaded by the time the name is looked up.
        Read("[Kulmo_Optionen]\nDatabase=" + path + "\nSelectedSat=" + c.selected +
             "\n[End_Optionen]\n");
        EXPECT_STREQ(CurrentSatelliteName, c.expected);
    }
}

TEST_F(SettingsFile, SelectedSatNeedsAnOpenDatabase) {
    // Adding a satellite does not set Open, so the first reading finds FO-20 held and still leaves
    // the current name empty.
    SatelliteDatabase->AddGeoSatellite("FO-20", 1);
    Read("[Kulmo_Optionen]\nSelectedSat=FO-20\n[End_Optionen]\n");
    EXPECT_STREQ(CurrentSatelliteName, "");
    SatelliteDatabase->Open = 1;
    // AO-13 is not in the database, and the fallback from it can only end at FO-20, the one
    // satellite held.
    Read("[Kulmo_Optionen]\nSelectedSat=FO-20\nSelectedSat=AO-13\n[End_Optionen]\n");
    EXPECT_STREQ(CurrentSatelliteName, "FO-20");
}

TEST_F(SettingsFile, WriterChoosesTheSelectedSatLine) {
    struct Case {
        const char* label;
        std::initializer_list<const char*> satellites;
        const char* current;
        const char* line;  // null: no SelectedSat line
    };
    // The writer chooses in the reader's order: the current name, AO-13, the first by name. RS-12
    // is added before FO-20, yet FO-20 is written. The name of 19 letters starts with a held name
    // of 14, which must not count as a match. An empty database gives no line even though a
    // current name is set.
    const Case cases[] = {
        {"current satellite held", {"AO-10", "AO-13", "FO-20"}, "FO-20", "SelectedSat=FO-20\r\n"},
        {"AO-13 held", {"AO-10", "AO-13"}, "XX", "SelectedSat=AO-13\r\n"},
        {"first satellite", {"RS-12", "FO-20"}, "", "SelectedSat=FO-20\r\n"},
        {"current name longer than any record",
         {"AO-13", "ABCDEFGHIJKLMN"},
         "ABCDEFGHIJKLMNOPQRS",
         "SelectedSat=AO-13\r\n"},
        {"empty database", {}, "FO-20", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResetProgramState();
        for (const char* sat : c.satellites) {
            SatelliteDatabase->AddGeoSatellite(sat, 0);
        }
        // strcpy checks no length, so a name added to the table has to fit CurrentSatelliteName
        // with its closing zero byte.
        std::strcpy(CurrentSatelliteName, c.current);
        ASSERT_TRUE(WriteSettingsFile(ini.c_str()));
        const std::string text = ReadWholeFile(ini);
        if (c.line == nullptr) {
            EXPECT_EQ(text.find("SelectedSat="), std::string::npos);
        } else {
            EXPECT_NE(
                text.find(std::string("Minelevation=3.0\r\n") + c.line + "[End_Optionen]\r\n"),
                std::string::npos)
                << text;
        }
    }
}

TEST_F(SettingsFile, WriteThenReadRestoresTheState) {
    const std::string path = MakeDatabase("round.sdb", {"AO-10", "FO-20"});
    SatelliteDatabase->Load(path.c_str());
    SatelliteDatabase->FileName = path;
    std::strcpy(CurrentSatelliteName, "FO-20");
    // Chosen to fit the decimals the writer keeps, such as -7.125 with three and 250.25 with two,
    // so that rounding loses nothing and the values come back exactly.
    SiteSettings = {-7.125, 48.5, 250.25, 2, 4, 5.5};
    ASSERT_TRUE(WriteSettingsFile(ini.c_str()));

    ResetProgramState();
    ReadSettingsFile(ini.c_str());
    EXPECT_EQ(SiteSettings.Longitude, -7.125);
    EXPECT_EQ(SiteSettings.Latitude, 48.5);
    EXPECT_EQ(SiteSettings.Altitude, 250.25);
    EXPECT_EQ(SiteSettings.UtcOffset, 2);
    EXPECT_EQ(SiteSettings.UpdateInterval, 4);
    EXPECT_EQ(SiteSettings.MinElevation, 5.5);
    EXPECT_EQ(SatelliteDatabase->FileName, path);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("FO-20"), 1);
    EXPECT_STREQ(CurrentSatelliteName, "FO-20");
}

TEST_F(SettingsFile, FailedWriteKeepsTheOldFile) {
    // A directory in the file's place cannot be replaced by a file, so the writer has to report
    // failure and leave it standing. The second call fails because the parent folder does not
    // exist.
    std::filesystem::create_directory(ini);
    EXPECT_FALSE(WriteSettingsFile(ini.c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(ini));
    EXPECT_FALSE(WriteSettingsFile(folder.File("no-folder/Kulmo.ini").c_str()));
}

TEST_F(SettingsFile, OddBytesAreReadWithoutHarm) {
    std::string binary;
    for (int i = 0; i < 8192; ++i) {
        // 131 is odd, so any 256 steps in a row go through all byte values once; the 8192 bytes
        // hold each value 32 times, zero bytes and line ends among them.
        binary += static_cast<char>((i * 131 + 7) & 0xFF);
    }
    const std::string inputs[] = {
        "[Kulmo_Optionen]\n" + binary,
        "[Kulmo_Optionen]\nLongitude=1e999999\nTimeoffset=999999999999999999999999\n",
        "[Kulmo_Optionen]\nDatabase=\nSelectedSat=\n",
        "[Kulmo_Optionen]\nDatabase=" + folder.Path().string() + "\n",
        std::string(1 << 20, '['),
    };
    for (const std::string& text : inputs) {
        ResetProgramState();
        // Nothing is compared here: the loop passes if reading comes to an end without a crash.
        Read(text);
    }
    ResetProgramState();
    Read(inputs[1]);
    // A number too large for a double becomes HUGE_VAL, as strtod defines it, and is stored like
    // other values because no range applies.
    EXPECT_EQ(SiteSettings.Longitude, HUGE_VAL);
}

}  // namespace
