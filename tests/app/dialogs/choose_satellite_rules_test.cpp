// The rules of the choose-satellite dialog, without a window.
#include "app/dialogs/choose_satellite_rules.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ChooseSatelliteRules, TheListOpensOnTheFirstExactlyEqualName) {
    Satellitendatenbank database;
    EXPECT_EQ(ChooseSatelliteStartIndex(database, "ISS"), 0);  // an empty list
    for (const char* name : {"ao-1", "AO-10", "ISS", "ISS", "ASTRA 1C"})
        database.AddGeoSatellite(name, 1.0);
    // in database order: AO-10, ASTRA 1C, ISS, ISS, ao-1
    const std::pair<const char*, int> cases[] = {
        {"ISS", 2}, {"ao-1", 4}, {"AO-10", 0}, {"ASTRA 1C", 1},
        {"iss", 0}, {"AO-1", 0}, {"", 0},      {"ISS ", 0},
    };
    for (auto [current, index] : cases)
        EXPECT_EQ(ChooseSatelliteStartIndex(database, current), index) << current;
}

}  // namespace
