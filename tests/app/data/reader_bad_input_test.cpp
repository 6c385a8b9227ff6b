// Every reader of outside files takes any bytes: damaged, binary, cut short or with numbers
// too large for their fields. The sanitizer build turns any undefined behaviour into a failure.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/data/amsat_reader.h"
#include "app/data/program_state.h"
#include "app/data/satellite_database.h"
#include "app/data/settings_file.h"
#include "app/data/two_line_reader.h"
#include "tests/support/program_state_reset.h"
#include "tests/support/temp_folder.h"

namespace {

// The tests call c_str() on the returned temporary, which lives until the end of the full
// expression and so through the reader's call. Keeping that pointer past the statement would leave
// it dangling.
std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    WriteWholeFile(path, bytes);
    return path;
}

// One M record and one G record, so damage reaches both kinds. With CR LF line ends, some of the
// cuts fall between the two characters.
const std::string sdbSample =
    "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\n"
    "AO-10\r\nM 12.5 100.25 200.75 26.3 0.6 2.05 -1e-07 0 0 120.5 95 \r\n"
    "Astra 1\r\nG 19.200\r\n"
    " \r\n[Locations]\r\nHome\r\n12.200  51.200  100.000\r\n \r\n[End]\r\n";

const std::string iniSample =
    "[Kulmo_Optionen]\nLongitude=12.346\nLattitude=51.200\nAttitude=100.00\nTimeoffset=-1\n"
    "Database=new.sdb\nUpdatetime=2\nMinelevation=3.0\nSelectedSat=AO-13\n[End_Optionen]\n";

const std::string amsatSample =
    "Satellite: AO-13\nEpoch time:      95120.84567678\nInclination:       57.4150 deg\n"
    "RA of node:       212.6880 deg\nEccentricity:    0.7217000\n"
    "Arg of perigee:   335.3100 deg\nMean anomaly:       5.4300 deg\n"
    "Mean motion:    2.09716030 rev/day\nDecay rate:      -1.1e-07 rev/day^2\n\n";

// The last line is 69 characters and a line feed; the test of cut files counts back from the end
// by that length.
const std::string tleSample =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";

// A fixed seed repeats the same bytes on each run, so a failing input can be had again. The
// distribution draws int because the standard does not allow char as its type.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(byte(generator));
    }
    return bytes;
}

// Inputs that no reader may trip over, whatever format it expects.
std::vector<std::string> HostileInputs(const std::string& sample) {
    std::vector<std::string> inputs = {
        "",
        std::string(4096, '\0'),
        std::string(200000, 'x'),
        std::string(100000, '\n'),
        std::string(50000, '\r'),
        "\xff\xfe\x00\x01\x80\x7f",
        RandomBytes(1 << 16, 1),
        RandomBytes(777, 2),
        sample + std::string(300000, '9'),
    };
    // The sample with each byte in turn replaced by NUL, by 0xFF and by a line feed.
    for (std::size_t i = 0; i < sample.size(); i += 3) {
        // NUL ends a C string early, 0xFF is negative where char is signed, and a line feed splits
        // a line in two.
        for (const char c : {'\0', '\xff', '\n'}) {
            std::string damaged = sample;
            damaged[i] = c;
            inputs.push_back(damaged);
        }
    }
    // The sample cut short at every length.
    for (std::size_t length = 0; length < sample.size(); ++length) {
        inputs.push_back(sample.substr(0, length));
    }
    return inputs;
}

TEST(ReaderBadInputTest, ElementReadersTakeAnyBytes) {
    for (const std::string& input : HostileInputs(amsatSample)) {
        for (const ElementSet& set : ReadAmsatSets(input)) {
            EXPECT_LE(set.Name.size(), MaxElementLineLength);
        }
    }
    for (const std::string& input : HostileInputs(tleSample)) {
        for (const ElementSet& set : ReadTwoLineSets(input)) {
            EXPECT_LE(set.Name.size(), MaxElementLineLength);
        }
    }
}

TEST(ReaderBadInputTest, CutShortElementFilesGiveNoMoreSetsThanTheWholeFile) {
    for (std::size_t length = 0; length <= amsatSample.size(); ++length) {
        EXPECT_LE(ReadAmsatSets(amsatSample.substr(0, length)).size(), 1u);
    }
    for (std::size_t length = 0; length <= tleSample.size(); ++length) {
        EXPECT_EQ(ReadTwoLineSets(tleSample.substr(0, length)).size(),
                  length >= tleSample.size() - 69 ? 1u : 0u)
            << length;
    }
}

TEST(ReaderBadInputTest, ElementNumbersTooLargeForTheirFields) {
    const std::string huge = "1" + std::string(400, '0');
    const std::vector<ElementSet> amsat =
        ReadAmsatSets("Satellite: BIG\nInclination: 1e999\nMean motion: -" + huge +
                      "\nEpoch time: 99999999999\n");
    ASSERT_EQ(amsat.size(), 1u);
    EXPECT_EQ(amsat[0].Elements.Inclination, HUGE_VAL);
    // The label, the blank and the minus sign take 14 of those characters, which leaves a 1 and 84
    // zeros.
    EXPECT_EQ(amsat[0].Elements.MeanMotion, -1e84);  // the line's first 99 characters
    EXPECT_EQ(amsat[0].Elements.EpochYear, 32767);

    std::string line1(69, '9');
    line1[0] = '1';
    std::string line2(69, '9');
    line2[0] = '2';
    const KeplerElements e = TwoLineElements(line1, line2);
    EXPECT_EQ(e.EpochYear, 99);
    // Seven nines would be 0.9999999, outside what EXPECT_DOUBLE_EQ accepts, so the digits are
    // read on beyond the usual seven columns.
    EXPECT_DOUBLE_EQ(e.Eccentricity, 1.0);  // .999... from the assumed point on
    EXPECT_DOUBLE_EQ(e.Bstar, 0.99999e9);

    std::string high1 = line1;
    high1[18] = '\xff';
    high1[19] = '\x01';
    // Each year column counts as its unsigned byte value minus 48, digit or not: 207 * 10 - 47 =
    // 2023. Taken as a signed char, 0xFF would be -1 and the year -537.
    EXPECT_EQ(TwoLineElements(high1, line2).EpochYear, (255 - 48) * 10 + (1 - 48));
}

class FileReaderBadInputTest : public ProgramStateTest {
  protected:
    TempFolder folder;
};

TEST_F(FileReaderBadInputTest, DatabaseReaderTakesAnyBytes) {
    for (const std::string& input : HostileInputs(sdbSample)) {
        Satellitendatenbank database;
        // Load returns true even for an empty or damaged file, so its result says nothing about
        // the records; the loop below checks those.
        EXPECT_TRUE(database.Load(WriteFile(folder, "bad.sdb", input).c_str()));
        for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
            // Comparing the two null tests with != demands that exactly one of the pointers is
            // set, not both and not neither.
            EXPECT_TRUE((s->Longitude == nullptr) != (s->Elements == nullptr));
            EXPECT_LE(std::char_traits<char>::length(s->Name), MaxRecordNameLength);
        }
    }
}

TEST_F(FileReaderBadInputTest, DatabaseNumbersTooLargeForTheirFields) {
    const std::string huge = "1" + std::string(400, '0');
    Satellitendatenbank database;
    ASSERT_TRUE(database.Load(
        WriteFile(folder, "big.sdb",
                  "[Satellite-Database Version 1.0]\n\n[Satellites]\nBIG\nM " + huge +
                      " 0 0 0 0 0 0 0 0 0 99999999999 \nGEO\nG -" + huge + "\n \n[Locations]\n")
            .c_str()));
    const SatelliteRecord* big = database.FindSatellite("BIG");
    ASSERT_NE(big, nullptr);
    ASSERT_NE(big->Elements, nullptr);
    // Infinity shows that the number was not cut at 99 characters as in the AMSAT reader, which
    // would have left a finite value.
    EXPECT_EQ(big->Elements->MeanAnomaly, HUGE_VAL);
    const SatelliteRecord* geo = database.FindSatellite("GEO");
    ASSERT_NE(geo, nullptr);
    ASSERT_NE(geo->Longitude, nullptr);
    EXPECT_EQ(*geo->Longitude, -HUGE_VAL);
}

TEST_F(FileReaderBadInputTest, SettingsReaderTakesAnyBytes) {
    for (const std::string& input : HostileInputs(iniSample)) {
        // ReadSettingsFile writes to program-wide state, so without the reset a value from one
        // input could still stand when the next is checked.
        ResetProgramState();
        ReadSettingsFile(WriteFile(folder, "Kulmo.ini", input).c_str());
        EXPECT_LT(std::char_traits<char>::length(CurrentSatelliteName), CurrentSatelliteNameSize);
    }
}

TEST_F(FileReaderBadInputTest, SettingsNumbersTooLargeForTheirFields) {
    ReadSettingsFile(WriteFile(folder, "Kulmo.ini",
                               "[Kulmo_Optionen]\nTimeoffset=99999999999\n"
                               "Updatetime=-99999999999999999999999\nLongitude=1" +
                                   std::string(30, '0') + "\nLattitude=7.5\n[End_Optionen]\n")
                         .c_str());
    EXPECT_EQ(SiteSettings.Longitude, 1e30);
    EXPECT_EQ(SiteSettings.Latitude, 7.5);  // the lines after the large numbers are still read
    // Only the sign is checked: after a huge negative number in the file the interval must still
    // be positive.
    EXPECT_GT(SiteSettings.UpdateInterval, 0);
}

}  // namespace
