// The rules of the visible-satellites list, without windows.
#include "app/dialogs/visible_satellites_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

// The count must not be negative: the cast would turn it into a huge size and the string could not
// be built.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(VisibleSatelliteLineTest, TheWholeNameThenAzimuthAndElevationInFortyThreeCharacters) {
    struct Case {
        std::string name;
        double azimuth, elevation;
        std::string line;
    };
    const std::string azimuth = "Azim.:123.5\xB0";
    const std::string elevation = "Elev.: 12.3\xB0";
    // Twelve characters of azimuth, six blanks and twelve of elevation make 30, which leaves 13
    // columns of the 43 for the name. "AO-10" therefore gets 8 blanks. The angles are rounded to
    // one decimal, 123.46 to 123.5.
    const std::string rest = azimuth + Blanks(6) + elevation;
    // The degree sign is the single byte B0, so it counts as one character in the length. The
    // literal with \x7F is split because the B after it would otherwise be read as another hex
    // digit.
    const Case cases[] = {
        {"AO-10", 123.46, 12.3, "AO-10" + Blanks(8) + rest},
        {"ASTRA 1C", 123.46, 12.3, "ASTRA 1C" + Blanks(5) + rest},  // blanks and all
        {"MOLNIYA 1-91", 123.46, 12.3, "MOLNIYA 1-91 " + rest},
        {"", 123.46, 12.3, Blanks(13) + rest},
        // Longer names keep one blank and take their extra columns from before "Elev.:".
        {"THIRTEEN-CHAR", 123.46, 12.3, "THIRTEEN-CHAR " + azimuth + Blanks(5) + elevation},
        {"FOURTEEN CHARS", 123.46, 12.3, "FOURTEEN CHARS " + azimuth + Blanks(4) + elevation},
        // Any character of the name is shown.
        {"SAT\xE9LLITE", 123.46, 12.3, "SAT\xE9LLITE" + Blanks(4) + rest},
        {"A\x7F"
         "B\tC",
         123.46, 12.3,
         "A\x7F"
         "B\tC" +
             Blanks(8) + rest},
        {"LOW", 0.0, -5.04, "LOW" + Blanks(10) + "Azim.:  0.0\xB0" + Blanks(6) + "Elev.: -5.0\xB0"},
        {"HIGH", 360.0, 90.0,
         "HIGH" + Blanks(9) + "Azim.:360.0\xB0" + Blanks(6) + "Elev.: 90.0\xB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = VisibleSatelliteLine(c.name.c_str(), c.azimuth, c.elevation);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), 43u);
    }
}

// A line alone may fit several satellites, so NameOfLine also takes the number of equal lines
// standing before it. For the line of "AO", 0 gives "AO", 1 gives "AO " and 2 gives an empty name,
// as does a line that is not in the list.
TEST(VisibleSatelliteLineTest, ALineGivesTheNameOfItsSatellite) {
    // "AO" and "AO " give equal lines at the same position; the list keeps their order.
    const std::vector<VisibleSatellite> satellites = {
        {"MOLNIYA 3-50", VisibleSatelliteLine("MOLNIYA 3-50", 1.0, 2.0)},
        {"AO", VisibleSatelliteLine("AO", 1.0, 2.0)},
        {"MOLNIYA 1-91", VisibleSatelliteLine("MOLNIYA 1-91", 1.0, 2.0)},
        {"AO ", VisibleSatelliteLine("AO ", 1.0, 2.0)},
    };
    struct Case {
        std::string line;
        int before;
        std::string name;
    };
    const Case cases[] = {
        {satellites[0].line, 0, "MOLNIYA 3-50"},
        {satellites[2].line, 0, "MOLNIYA 1-91"},
        {satellites[1].line, 0, "AO"},
        {satellites[1].line, 1, "AO "},
        {satellites[1].line, 2, ""},
        {VisibleSatelliteLine("MOLNIYA", 1.0, 2.0), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " after " + std::to_string(c.before));
        EXPECT_EQ(NameOfLine(satellites, c.line, c.before), c.name);
    }
}

TEST(VisibleSatelliteLineTest, SatellitesInDatabaseOrderAtOrAboveTheMinimum) {
    Satellitendatenbank database;
    database.AddGeoSatellite("C-AT", 1.0);
    database.AddGeoSatellite("A-BELOW", 2.0);
    database.AddGeoSatellite("B-NONE", 3.0);
    database.AddGeoSatellite("D HIGH", 4.0);
    // The longitude serves as the key to each satellite's position, so every record added above
    // needs its own entry; at() throws for one that is missing. An elevation of exactly 3.0 is
    // kept, 2.9999 is dropped although it would print as 3.0, and a satellite without a position
    // is left out.
    const std::map<double, std::optional<OrbitFix>> fixes = {
        {1.0, OrbitFix{10.0, 3.0}},
        {2.0, OrbitFix{20.0, 2.9999}},
        {3.0, std::nullopt},
        {4.0, OrbitFix{30.0, 45.0}},
    };
    const auto visible = VisibleSatellites(
        database, 3.0, [&](const SatelliteRecord& s) { return fixes.at(*s.Longitude); });
    // Stops the test here if the count is wrong, since the checks below index both entries.
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].name, "C-AT");
    EXPECT_EQ(visible[0].line, VisibleSatelliteLine("C-AT", 10.0, 3.0));
    EXPECT_EQ(visible[1].name, "D HIGH");
    EXPECT_EQ(visible[1].line, VisibleSatelliteLine("D HIGH", 30.0, 45.0));
}

}  // namespace
