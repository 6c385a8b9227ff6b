/*
 * Checks saving the database to a file and loading it back. Most tests fill a database, save it
 * into a temporary folder, compare the exact bytes, and load them into a second database. Others
 * hand the reader files made by hand, to pin how it pairs name lines with data lines and what it
 * does with missing or damaged numbers. The last group looks at Save on a real file system: a
 * write that fails part-way, targets that cannot be written, permissions, symbolic links and long
 * paths.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/data/satellite_database.h"
#include "tests/support/temp_folder.h"

namespace {

// With line ends the lines take 34, 2, 14, 3, 13, 3 and 7 bytes, 76 in all. The line with a single
// blank closes a section.
const std::string EmptyFile =
    "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\n \r\n[Locations]\r\n \r\n[End]\r\n";

class SdbFile : public ::testing::Test {
  protected:
    // Leaves FileName set to the new path, and callers use it afterwards to load the same file. A
    // failed Save is reported with EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    std::string SaveAndRead(Satellitendatenbank& database, const std::string& name = "db.sdb") {
        database.FileName = folder.File(name);
        EXPECT_TRUE(database.Save());
        return ReadWholeFile(database.FileName);
    }

    // Loads a hand-made file into database.
    void LoadBytes(Satellitendatenbank& database, const std::string& bytes) {
        const std::string path = folder.File("in.sdb");
        WriteWholeFile(path, bytes);
        EXPECT_TRUE(database.Load(path.c_str()));
    }

    static std::vector<std::string> SatelliteNames(const Satellitendatenbank& database) {
        std::vector<std::string> names;
        for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
            names.emplace_back(s->Name);
        }
        return names;
    }

    static std::size_t LocationCount(const Satellitendatenbank& database) {
        std::size_t count = 0;
        for (const LocationRecord* l = database.Locations; l != nullptr; l = l->Next) {
            ++count;
        }
        return count;
    }

    TempFolder folder;
};

TEST_F(SdbFile, EmptyDatabaseIsTheSeventySixByteFile) {
    Satellitendatenbank database;
    const std::string bytes = SaveAndRead(database);
    EXPECT_EQ(bytes, EmptyFile);
    EXPECT_EQ(bytes.size(), 76u);

    Satellitendatenbank loaded;
    EXPECT_TRUE(loaded.Load(database.FileName.c_str()));
    EXPECT_EQ(loaded.Open, 1);
    EXPECT_EQ(loaded.Satellites, nullptr);
    EXPECT_EQ(loaded.Locations, nullptr);
    // Load sets the open flag but does not take over the path it read from; a caller who wants
    // Save to go there has to set FileName.
    EXPECT_EQ(loaded.FileName, "new.sdb");
}

TEST_F(SdbFile, LinesAreWrittenInTheirFormats) {
    Satellitendatenbank database;
    database.AddGeoSatellite("ASTRA", 19.2);
    database.AddGeoSatellite("EUTELSAT", -5);
    // Element values are written with ten significant digits, so 264.51782528 becomes 264.5178253
    // and 1e10 becomes 1e+10. Longitudes and location values get three decimals, so -51.2004
    // becomes -51.200. Records come out in name order, not in the order they were added.
    database.AddOrbitSatellite("AO-13", 264.51782528, 0.0006703, 1, 57.5, 0.7, 2.097, -1.1606e-05,
                               0, 1e10, 123.45678901234, 8);
    database.AddLocation("Home", 12.2, -51.2004, 100);
    const std::string expected =
        "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\n"
        "AO-13\r\n"
        "M 264.5178253 0.0006703 1 57.5 0.7 2.097 -1.1606e-05 0 1e+10 123.456789 8 \r\n"
        "ASTRA\r\nG 19.200\r\n"
        "EUTELSAT\r\nG -5.000\r\n"
        " \r\n[Locations]\r\n"
        "Home\r\n12.200  -51.200  100.000\r\n"
        " \r\n[End]\r\n";
    EXPECT_EQ(SaveAndRead(database), expected);
}

// Values are rounded when first written, so the loaded numbers may differ from the originals. What
// must hold is that the rounded text reads back to a number that is written as the same text
// again.
TEST_F(SdbFile, WrittenReadAndWrittenAgainGivesTheSameBytes) {
    Satellitendatenbank database;
    database.AddOrbitSatellite("AO-13", 264.51782528, 0.0006703, 1, 57.5, 0.7, 2.097, -1.1606e-05,
                               3e-12, -0.00012345, 98.765432109876, 97);
    // The name has exactly fourteen characters, the most a record keeps, and the year is the
    // lowest 16-bit value.
    database.AddOrbitSatellite("FourteenChars!", 1.0 / 3, 2.0 / 3, 1e-300, -1e300, 0, 0, 0, 0, 0, 0,
                               -32768);
    database.AddGeoSatellite("ASTRA 1A", 19.2);
    database.AddGeoSatellite("\xC4gypten-Sat", 26.0005);
    database.AddLocation("Home", 12.2, 51.2, 100);
    database.AddLocation("Away", -179.9995, -89.5, -12.25);
    const std::string first = SaveAndRead(database, "first.sdb");

    Satellitendatenbank loaded;
    EXPECT_TRUE(loaded.Load(database.FileName.c_str()));
    EXPECT_EQ(SatelliteNames(loaded),
              (std::vector<std::string>{"AO-13", "ASTRA 1A", "FourteenChars!", "\xC4gypten-Sat"}));
    EXPECT_EQ(LocationCount(loaded), 2u);
    EXPECT_EQ(loaded.FindSatellite("AO-13")->Elements->EpochYear, 97);
    EXPECT_EQ(loaded.FindSatellite("FourteenChars!")->Elements->EpochYear, -32768);
    EXPECT_EQ(SaveAndRead(loaded, "second.sdb"), first);
}

TEST_F(SdbFile, RandomDatabasesReadBackToTheSameBytes) {
    // The order in which function arguments are evaluated is not fixed, so another compiler may
    // build different databases from this seed. The check does not depend on particular values.
    std::mt19937_64 random(20261225);
    const auto anyDouble = [&random]() {
        switch (random() % 4) {
            case 0: {
                // Any 64 bits are possible here, including infinities, NaN and subnormal numbers;
                // memcpy turns them into a double without breaking the aliasing rules.
                const std::uint64_t bits = random();
                double value;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
            case 1:
                return std::uniform_real_distribution<double>(-400, 400)(random);
            case 2:
                // Scales by powers of two from -60 to 59, which gives values that need exponent
                // notation as well as plain ones.
                return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                  static_cast<int>(random() % 120) - 60);
            default:
                // Gives multiples of 0.001 from -1000 to 1000. The cast to a signed type has to
                // come before the subtraction, since unsigned arithmetic would wrap below zero.
                return static_cast<double>(static_cast<std::int64_t>(random() % 2000001) -
                                           1000000) /
                       1000;
        }
    };
    for (int round = 0; round < 20; ++round) {
        Satellitendatenbank database;
        for (int i = 0; i < 50; ++i) {
            std::string name = "S" + std::to_string(round) + "-" + std::to_string(i);
            // Gives characters from the blank, 0x20, up to z, 0x7A. Names stay under the limit of
            // fourteen, so none is cut into a duplicate of another.
            name += static_cast<char>(0x20 + random() % 0x5B);  // never '[' first, no control
            if (random() % 3 == 0) {
                database.AddGeoSatellite(name.c_str(), anyDouble());
            } else {
                database.AddOrbitSatellite(name.c_str(), anyDouble(), anyDouble(), anyDouble(),
                                           anyDouble(), anyDouble(), anyDouble(), anyDouble(),
                                           anyDouble(), anyDouble(), anyDouble(),
                                           static_cast<std::int16_t>(random()));
            }
            // Ten of the fifty names also become locations.
            if (i % 5 == 0) {
                database.AddLocation(name.c_str(), anyDouble(), anyDouble(), anyDouble());
            }
        }
        const std::string first = SaveAndRead(database, "first.sdb");
        Satellitendatenbank loaded;
        loaded.Load(database.FileName.c_str());
        ASSERT_EQ(SaveAndRead(loaded, "second.sdb"), first) << "round " << round;
    }
}

// The closing lines of the empty section must not be taken for a location record.
TEST_F(SdbFile, SatellitesWithoutLocationsComeBackWithoutLocations) {
    Satellitendatenbank database;
    database.AddGeoSatellite("ASTRA", 19.2);
    SaveAndRead(database);
    Satellitendatenbank loaded;
    loaded.Load(database.FileName.c_str());
    EXPECT_EQ(SatelliteNames(loaded), (std::vector<std::string>{"ASTRA"}));
    EXPECT_EQ(loaded.Locations, nullptr);
}

// The year is read with its base taken from the prefix, as the OCT case below shows. A zero-padded
// 08 would be read as octal and stop at 0, so the year has to be written as a plain 8.
TEST_F(SdbFile, EpochYearEightEndsTheLineWithEightAndABlank) {
    Satellitendatenbank database;
    database.AddOrbitSatellite("OSCAR", 1, 2, 3, 4, 0.1, 5, 0, 0, 0, 100, 8);
    const std::string bytes = SaveAndRead(database);
    EXPECT_NE(bytes.find(" 100 8 \r\n"), std::string::npos) << bytes;
    Satellitendatenbank loaded;
    loaded.Load(database.FileName.c_str());
    ASSERT_NE(loaded.Satellites, nullptr);
    EXPECT_EQ(loaded.Satellites->Elements->EpochYear, 8);
}

// Load adds to what is already there and does not clear first. A caller who wants to replace the
// contents calls Clear before it.
TEST_F(SdbFile, LoadingTwiceGivesEveryRecordTwice) {
    Satellitendatenbank database;
    database.AddGeoSatellite("A", 1);
    database.AddGeoSatellite("B", 2);
    database.AddLocation("Home", 0, 0, 0);
    SaveAndRead(database);
    Satellitendatenbank loaded;
    loaded.Load(database.FileName.c_str());
    loaded.Load(database.FileName.c_str());
    EXPECT_EQ(SatelliteNames(loaded), (std::vector<std::string>{"A", "A", "B", "B"}));
    EXPECT_EQ(LocationCount(loaded), 2u);
}

// The reader adds nothing for an empty name but still uses up the data line that follows, so B
// stays paired with its own line.
TEST_F(SdbFile, EmptyNameIsWrittenButNotReadBack) {
    Satellitendatenbank database;
    database.AddGeoSatellite("", 1);
    database.AddGeoSatellite("B", 2);
    const std::string bytes = SaveAndRead(database);
    EXPECT_NE(bytes.find("[Satellites]\r\n\r\nG 1.000\r\nB\r\n"), std::string::npos);
    Satellitendatenbank loaded;
    loaded.Load(database.FileName.c_str());
    EXPECT_EQ(SatelliteNames(loaded), (std::vector<std::string>{"B"}));
}

// Load must also refuse things that are not regular files. Reading /dev/zero would not end, and
// opening a pipe without a writer would normally block, so a mistake here may hang the test
// instead of failing it.
TEST_F(SdbFile, MissingFileChangesNothing) {
    Satellitendatenbank database;
    EXPECT_FALSE(database.Load(folder.File("missing.sdb").c_str()));
    EXPECT_FALSE(database.Load(folder.Path().c_str()));
    EXPECT_FALSE(database.Load("/dev/zero"));
    const std::string pipe = folder.File("pipe.sdb");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(database.Load(pipe.c_str()));
    EXPECT_FALSE(database.Load(nullptr));
    EXPECT_EQ(database.Open, 0);
    EXPECT_EQ(database.FileName, "new.sdb");
}

// Bytes of a file made by hand, the satellite names expected in list order, and the number of
// locations.
struct LoadCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> satellites;
    std::size_t locations;
};

// The reader skips three header lines without looking at them and then takes lines in pairs, name
// and data. A section mark in either half ends the section. That is how the closing blank works:
// it fills the name half, and [Locations] or [End] becomes the data half. A name without a data
// line, as after a cut, adds nothing.
TEST_F(SdbFile, ReaderPairsNameAndDataLines) {
    const std::string head = "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\n";
    const LoadCase cases[] = {
        {"empty file", "", {}, 0},
        {"header only", head, {}, 0},
        {"header lines are not examined", "x\ny\nz\nS\nG 1\n", {"S"}, 0},
        {"cut after a satellite", head + "A\r\nG 1\r\nB\r\nG 2\r\nC\r\n", {"A", "B"}, 0},
        {"cut inside the locations",
         head + "A\r\nG 1\r\n \r\n[Locations]\r\nL\r\n1 2 3\r\nM",
         {"A"},
         1},
        {"long name line is cut, pairing kept",
         head + "ABCDEFGHIJKLMNOPQRST\r\nG 5\r\nB\r\nG 6\r\n",
         {"ABCDEFGHIJKLMN", "B"},
         0},
        {"name ends at a control byte",
         head + "AB\tCD\r\nG 1\r\nX\x0fY\r\nG 1\r\n",
         {"AB", "X"},
         0},
        {"name starting with a control byte adds nothing",
         head + "\x01name\r\nG 1\r\nB\r\nG 2\r\n",
         {"B"},
         0},
        {"bytes 128 to 255 are kept", head + "\xE9t\xE9\r\nG 1\r\n", {"\xE9t\xE9"}, 0},
        {"section mark in the name line ends satellites",
         head + "[x\r\nG 1\r\nL\r\n1 2 3\r\n \r\n[End]\r\n",
         {},
         1},
        {"section mark in the data line ends satellites",
         head + "A\r\n[Locations]\r\nL\r\n1 2 3\r\n",
         {},
         1},
        {"LF only line ends",
         "h\n\n[Satellites]\nA\nG 1\n \n[Locations]\nL\n1 2 3\n \n[End]\n",
         {"A"},
         1},
        {"last line without line end counts",
         head + "A\r\nG 1\r\n \r\n[Locations]\r\nL\r\n1 2 3",
         {"A"},
         1},
        {"lone carriage return stays in the line", head + "A\rB\r\nG 1\r\n", {"A"}, 0},
        {"nul byte ends the name", head + std::string("A\0B\r\nG 1\r\n", 10), {"A"}, 0},
        {"empty data line reads as elements", head + "A\r\n\r\nB\r\nG 1\r\n", {"A", "B"}, 0},
        {"locations after [End] pair are ignored",
         head + " \r\n[Locations]\r\n \r\n[End]\r\nL\r\n1 2 3\r\n",
         {},
         0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.label);
        Satellitendatenbank database;
        LoadBytes(database, c.bytes);
        // Even an empty file counts as opened.
        EXPECT_EQ(database.Open, 1);
        EXPECT_EQ(SatelliteNames(database), c.satellites);
        EXPECT_EQ(LocationCount(database), c.locations);
    }
}

TEST_F(SdbFile, MissingNumbersAreZero) {
    const std::string head = "h\r\n\r\n[Satellites]\r\n";
    Satellitendatenbank database;
    // The first character of a data line is skipped, and a line that does not start with G is read
    // as elements, so X1 begins with the number 1. Reading stops at the first thing that is no
    // number: in PART the x ends it, and the 9 behind it is not used.
    LoadBytes(database, head +
                            "FULL\r\nM 1 2 3 4 5 6 7 8 9 10 11 \r\n"
                            "PART\r\nM 9 9 x 9\r\n"
                            "GEO\r\nG\r\n"
                            "HEX\r\nM 1 2 3 4 5 6 7 8 9 10 0x1F\r\n"
                            "OCT\r\nM 1 2 3 4 5 6 7 8 9 10 010\r\n"
                            "ODD\r\nX1 2 3 4 5 6 7 8 9 10 12\r\n"
                            " \r\n[Locations]\r\n"
                            "A\r\n7\r\n"
                            "B\r\n1 2 3\r\n"
                            " \r\n[End]\r\n");
    const KeplerElements& part = *database.FindSatellite("PART")->Elements;
    EXPECT_EQ(part.MeanAnomaly, 9);
    EXPECT_EQ(part.RightAscension, 9);
    EXPECT_EQ(part.ArgumentOfPerigee, 0);
    EXPECT_EQ(part.Inclination, 0);
    EXPECT_EQ(part.EpochDay, 0);
    EXPECT_EQ(part.EpochYear, 0);
    EXPECT_EQ(*database.FindSatellite("GEO")->Longitude, 0);
    EXPECT_EQ(database.FindSatellite("FULL")->Elements->EpochYear, 11);
    EXPECT_EQ(database.FindSatellite("FULL")->Elements->EpochDay, 10);
    // The prefix selects the base: 0x1F is 16 + 15, or 31, and 010 is octal for 8.
    EXPECT_EQ(database.FindSatellite("HEX")->Elements->EpochYear, 31);
    EXPECT_EQ(database.FindSatellite("OCT")->Elements->EpochYear, 8);
    EXPECT_EQ(database.FindSatellite("ODD")->Elements->MeanAnomaly, 1);
    EXPECT_EQ(database.FindSatellite("ODD")->Elements->EpochYear, 12);
    const LocationRecord* a = database.FindLocation("A");
    EXPECT_EQ(a->Longitude, 7);
    EXPECT_EQ(a->Latitude, 0);
    EXPECT_EQ(a->Altitude, 0);
    EXPECT_EQ(database.FindLocation("B")->Altitude, 3);
}

TEST_F(SdbFile, OddBytesAreReadWithoutHarm) {
    const std::string head = "h\r\n\r\n[Satellites]\r\n";
    std::string binary;
    for (int i = 0; i < 4096; ++i) {
        // Because 37 is odd, each run of 256 steps produces every byte value once, line feeds and
        // section brackets included; 4096 bytes give 16 such runs.
        binary += static_cast<char>((i * 37 + 11) & 0xFF);
    }
    const std::string inputs[] = {
        head + "BIG\r\nG 1e99999\r\nNEG\r\nG -1e99999\r\nNAN\r\nG nan\r\n",
        head + "Y\r\nM 1 2 3 4 5 6 7 8 9 10 99999999999999999999999\r\n",
        head + std::string(1 << 20, 'A') + "\r\nG " + std::string(100000, '9') + "\r\n",
        head + "Z\r\nM" + std::string(50000, ' ') + "\r\n",
        head + binary,
        std::string("\0\0\0\n\0\n\0\n\0G\0\n", 13),
        head + "Q\r\nG 0x1p4\r\n",
    };
    // For most of these inputs it is enough that Load comes back with the flag set. Only the first
    // one has its values checked below.
    for (const std::string& bytes : inputs) {
        Satellitendatenbank database;
        LoadBytes(database, bytes);
        EXPECT_EQ(database.Open, 1);
    }
    Satellitendatenbank database;
    LoadBytes(database, inputs[0]);
    EXPECT_EQ(*database.FindSatellite("BIG")->Longitude, HUGE_VAL);
    EXPECT_EQ(*database.FindSatellite("NEG")->Longitude, -HUGE_VAL);
    EXPECT_EQ(SatelliteNames(database).size(), 3u);
}

// A failed write must leave the file the user had.
TEST_F(SdbFile, FailedSaveKeepsTheOldFile) {
    const std::string path = folder.File("keep.sdb");
    const std::string old = "old content\r\n";
    WriteWholeFile(path, old);
    // A mode that newly created files seldom get, so the last check can tell kept permissions from
    // default ones.
    std::filesystem::permissions(path, std::filesystem::perms(0640));

    Satellitendatenbank database;
    // Each satellite takes at least 15 bytes, so the file would need over 3000 and is certain to
    // hit the limit of 1000 set below.
    for (int i = 0; i < 200; ++i) {
        database.AddGeoSatellite(("SAT" + std::to_string(i)).c_str(), i);
    }
    database.FileName = path;

    // A file size limit makes the writes fail part-way, as a full disk would, also for root.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 1000;
    // By default the signal for exceeding the size limit ends the process. Ignored, it lets the
    // write return an error, which Save can then report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit is restored, because output of the test
    // program that goes to a file would be limited as well.
    const bool saved_ok = database.Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadWholeFile(path), old);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        left.push_back(entry.path().filename().string());
    }
    // No partly written helper file may stay behind in the folder.
    EXPECT_EQ(left, (std::vector<std::string>{"keep.sdb"}));

    // With room again the same Save replaces the file and keeps its permissions.
    EXPECT_TRUE(database.Save());
    EXPECT_NE(ReadWholeFile(path), old);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
}

TEST_F(SdbFile, SaveToAnUnwritableTargetFailsAndTouchesNothing) {
    Satellitendatenbank database;
    database.AddGeoSatellite("A", 1);

    // Three targets are tried: a name taken by a directory, a folder that does not exist, and an
    // empty name.
    std::filesystem::create_directory(folder.Path() / "taken.sdb");
    database.FileName = folder.File("taken.sdb");
    EXPECT_FALSE(database.Save());
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "taken.sdb"));

    database.FileName = folder.File("no-such-folder/x.sdb");
    EXPECT_FALSE(database.Save());

    database.FileName = "";
    EXPECT_FALSE(database.Save());

    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        ++entries;
    }
    // Only the directory made above may be there, so none of the failed saves left a file.
    EXPECT_EQ(entries, 1u);
}

// Renaming a new file over the old one needs write permission only on the folder. The file's own
// mode must still make Save refuse.
TEST_F(SdbFile, ReadOnlyFileIsNotReplaced) {
    // Permission bits do not stop root, so the expectation could not hold there.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write every file";
    }
    const std::string path = folder.File("locked.sdb");
    WriteWholeFile(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    Satellitendatenbank database;
    database.FileName = path;
    EXPECT_FALSE(database.Save());
    EXPECT_EQ(ReadWholeFile(path), "old");
}

TEST_F(SdbFile, SaveThroughASymbolicLinkReplacesItsTarget) {
    const std::string target = folder.File("real.sdb");
    const std::string link = folder.File("link.sdb");
    WriteWholeFile(target, "old");
    std::filesystem::create_symlink(target, link);
    Satellitendatenbank database;
    database.FileName = link;
    EXPECT_TRUE(database.Save());
    // Renaming onto the link's own path would replace the link with a plain file and leave the
    // target old; both checks are needed to rule that out.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target), EmptyFile);
}

TEST_F(SdbFile, LongPathsAreKeptWhole) {
    std::filesystem::path deep = folder.Path();
    for (int i = 0; i < 6; ++i) {
        // Six folder names of 40 letters, each with a separator, make 246 characters, above the
        // 200 asserted below, while each single name stays within usual file system limits.
        deep /= std::string(40, static_cast<char>('a' + i));
    }
    std::filesystem::create_directories(deep);
    Satellitendatenbank database;
    database.FileName = (deep / "database.sdb").string();
    ASSERT_GT(database.FileName.size(), 200u);
    database.AddGeoSatellite("A", 1);
    EXPECT_TRUE(database.Save());
    Satellitendatenbank loaded;
    EXPECT_TRUE(loaded.Load(database.FileName.c_str()));
    EXPECT_EQ(loaded.HasSatellite("A"), 1);
}

}  // namespace
