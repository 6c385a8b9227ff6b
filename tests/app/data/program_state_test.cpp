/*
 * Checks the program-wide variables as they stand at load, and that the satellite database can
 * already be used while other global objects are being constructed. A global object in this file
 * touches the database before main and records what it saw; the tests later compare that record.
 * The field types and buffer sizes are pinned at compile time.
 */
#include "app/data/program_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace {

// What a program-wide initialiser of this file saw of the database before main.
struct SeenAtStart {
    // These starting values differ from the expected ones, so an observation that was not made
    // shows up as a failure.
    bool present = false;
    int open = -1;
    std::string fileName;
    bool empty = false;
};

// Must stay above earlyUser: globals of one source file are initialised in order of definition,
// and a later initialisation would overwrite what earlyUser recorded.
SeenAtStart seenAtStart;

struct EarlyUser {
    EarlyUser() {
        seenAtStart.present = SatelliteDatabase != nullptr;
        if (seenAtStart.present) {
            seenAtStart.open = SatelliteDatabase->Open;
            seenAtStart.fileName = SatelliteDatabase->FileName;
            seenAtStart.empty =
                SatelliteDatabase->Satellites == nullptr && SatelliteDatabase->Locations == nullptr;
            // Using it here must work as well.
            SatelliteDatabase->AddGeoSatellite("EARLY", 1.0);
            SatelliteDatabase->DeleteSatellite("EARLY");
        }
    }
};

EarlyUser earlyUser;

static_assert(std::is_same_v<decltype(RotatorPort), std::int8_t>);
static_assert(std::is_same_v<decltype(MotorStatus), std::int16_t>);
static_assert(std::is_same_v<decltype(ZeroPoint.Horizontal), std::int16_t>);
static_assert(std::is_same_v<decltype(SiteSettings.UtcOffset), std::int16_t>);
static_assert(std::is_same_v<decltype(SiteSettings.UpdateInterval), std::int16_t>);
// The sizes include the terminating NUL, so there is room for 19 and 14 characters.
static_assert(sizeof CurrentSatelliteName == 20);
static_assert(sizeof KeplerEditName == 15);

TEST(ProgramState, DatabaseExistsBeforeOtherInitialisers) {
    EXPECT_TRUE(seenAtStart.present);
    EXPECT_EQ(seenAtStart.open, 0);
    EXPECT_EQ(seenAtStart.fileName, "new.sdb");
    EXPECT_TRUE(seenAtStart.empty);
    EXPECT_EQ(SatelliteDatabase->HasSatellite("EARLY"), 0);
}

// Nothing is reset here, so the test holds only while no earlier test in the same process has
// written to these variables.
TEST(ProgramState, VariablesHoldZerosAtLoad) {
    EXPECT_STREQ(CurrentSatelliteName, "");
    EXPECT_STREQ(KeplerEditName, "");
    EXPECT_EQ(RotatorPort, 0);
    EXPECT_EQ(MotorStatus, 0);
    EXPECT_EQ(LastRotatorPosition.Horizontal, 0);
    EXPECT_EQ(LastRotatorPosition.Vertical, 0);
    EXPECT_EQ(ZeroPoint.Horizontal, 0);
    EXPECT_EQ(ZeroPoint.Vertical, 0);
    EXPECT_EQ(KeplerEdit.MeanMotion, 0.0);
    EXPECT_EQ(KeplerEdit.EpochYear, 0);
    EXPECT_EQ(SiteSettings.Longitude, 0.0);
}

TEST(ProgramState, DefaultSiteSettings) {
    EXPECT_EQ(DefaultSiteSettings.Longitude, 12.2);
    EXPECT_EQ(DefaultSiteSettings.Latitude, 51.2);
    EXPECT_EQ(DefaultSiteSettings.Altitude, 100.0);
    EXPECT_EQ(DefaultSiteSettings.UtcOffset, -1);
    EXPECT_EQ(DefaultSiteSettings.UpdateInterval, 2);
    EXPECT_EQ(DefaultSiteSettings.MinElevation, 3.0);
}

}  // namespace
