// The library's entry points: look angles against independent references, the refusals, and
// the model cache.
#include "platform/elements/elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "platform/elements/sky_position.h"
#include "tests/platform/elements/two_line_columns.h"

namespace {

constexpr double deg2rad = std::numbers::pi / 180.0;

// Angle between two directions on the sky, degrees.
double SkyDistance(double az1, double el1, double az2, double el2) {
    // Haversine formula, which stays accurate for the tiny angles compared here, where an arc
    // cosine would lose digits. It also handles the wrap at north: azimuths 359.9999 and 0.0001
    // differ by nearly 360, but the sine of half of that is close to 0, so the distance comes out
    // as about 0.0002 or less.
    const double sinHalfEl = std::sin((el2 - el1) * deg2rad / 2.0);
    const double sinHalfAz = std::sin((az2 - az1) * deg2rad / 2.0);
    const double h = sinHalfEl * sinHalfEl +
                     std::cos(el1 * deg2rad) * std::cos(el2 * deg2rad) * sinHalfAz * sinHalfAz;
    return 2.0 * std::asin(std::sqrt(h)) / deg2rad;
}

// A file that cannot be opened yields no rows instead of an error, so callers must assert that the
// result is not empty; otherwise their loops would pass without checking anything.
std::vector<std::vector<std::string>> ReadCsv(const std::string& name) {
    std::ifstream in(elements_test::FixturePath(name));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line))
        if (!line.empty()) rows.push_back(elements_test::SplitCsv(line));
    return rows;
}

// Spreads the three structs over the flat argument list of ORBITPOSITION, where the site goes in
// as longitude, latitude, altitude and the UTC offset comes last. Calendar fields are narrowed to
// 16 bits, so test values have to fit. A null result means that there is no position.
const double* Orbit(const elements::MeanElements& e, const elements::ClockReading& c,
                    const elements::Site& s) {
    return ORBITPOSITION(e.meanAnomaly, e.rightAscension, e.argumentOfPerigee, e.inclination,
                         e.eccentricity, e.meanMotion, e.decay, e.ballisticCoefficient, e.bstar,
                         static_cast<int16_t>(e.epochYear), e.epochDay,
                         static_cast<int16_t>(c.year), static_cast<int16_t>(c.month),
                         static_cast<int16_t>(c.day), static_cast<int16_t>(c.hour),
                         static_cast<int16_t>(c.minute), static_cast<int16_t>(c.second),
                         s.longitude, s.latitude, s.altitude, static_cast<int16_t>(c.utcOffset));
}

TEST(OrbitPositionTest, MatchesTheReferenceLookAnglesWithinAThousandthOfADegree) {
    const auto rows = ReadCsv("azel-reference.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // Columns: 0 label, 1-2 the element lines, 3-5 site longitude, latitude and altitude, 6
        // UTC offset, 7-12 local date and time, 13-14 reference azimuth and elevation.
        ASSERT_EQ(row.size(), 15u);
        SCOPED_TRACE(row[0] + " " + row[7] + "-" + row[8] + "-" + row[9] + " " + row[10] + ":" +
                     row[11] + ":" + row[12]);
        const elements::MeanElements e = elements_test::ParseTwoLines(row[1], row[2]);
        const elements::Site site{std::stod(row[3]), std::stod(row[4]), std::stod(row[5])};
        // Column 6 is read last because the offset is the final member of ClockReading, although
        // the file places it before the date.
        const elements::ClockReading clock{
            std::stoi(row[7]),  std::stoi(row[8]),  std::stoi(row[9]), std::stoi(row[10]),
            std::stoi(row[11]), std::stoi(row[12]), std::stoi(row[6])};
        const double* azel = Orbit(e, clock, site);
        ASSERT_NE(azel, nullptr);
        EXPECT_GE(azel[0], 0.0);
        EXPECT_LT(azel[0], 360.0);
        // The limit applies to the arc between the two directions, not to each coordinate: close
        // to the zenith a large azimuth difference can be a negligible one on the sky.
        EXPECT_LT(SkyDistance(azel[0], azel[1], std::stod(row[13]), std::stod(row[14])), 0.001)
            << "got " << azel[0] << " " << azel[1];
    }
}

TEST(GeoPositionTest, MatchesTheReferenceLookAnglesWithinAThousandthOfADegree) {
    const auto rows = ReadCsv("geo-reference.csv");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // Columns: 0 satellite longitude, 1-2 site longitude and latitude, 4-5 reference azimuth
        // and elevation. Column 3 is not used here.
        ASSERT_EQ(row.size(), 6u);
        SCOPED_TRACE(row[0] + " from " + row[1] + " " + row[2]);
        const double* azel = GEOPOSITION(std::stod(row[0]), std::stod(row[1]), std::stod(row[2]));
        ASSERT_NE(azel, nullptr);
        EXPECT_GE(azel[0], 0.0);
        EXPECT_LT(azel[0], 360.0);
        EXPECT_LT(SkyDistance(azel[0], azel[1], std::stod(row[4]), std::stod(row[5])), 0.001)
            << "got " << azel[0] << " " << azel[1];
    }
}

// A geostationary satellite straight south of a northern site stands due south; one on the
// site's meridian seen from the equator stands at the zenith; one on the far side is below the
// horizon and still has a position (at the nadir).
TEST(GeoPositionTest, SimpleGeometry) {
    // At latitude 45 on the satellite's own meridian the elevation is about 38 degrees on a
    // spherical Earth, so 30 is a loose lower bound, while the azimuth has to be exact.
    const double* azel = GEOPOSITION(10.0, 10.0, 45.0);
    ASSERT_NE(azel, nullptr);
    EXPECT_NEAR(azel[0], 180.0, 1e-9);
    EXPECT_GT(azel[1], 30.0);
    // Only the elevation is checked here and in the next case, since at the zenith and the nadir
    // every azimuth names the same direction.
    azel = GEOPOSITION(-20.0, -20.0, 0.0);
    ASSERT_NE(azel, nullptr);
    EXPECT_NEAR(azel[1], 90.0, 1e-9);
    azel = GEOPOSITION(190.0, 10.0, 0.0);
    ASSERT_NE(azel, nullptr);
    EXPECT_NEAR(azel[1], -90.0, 1e-9);
}

TEST(GeoPositionTest, RefusesArgumentsThatAreNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double satellite, longitude, latitude;
    };
    const Case cases[] = {
        {"satellite longitude not a number", nan, 10.0, 50.0},
        {"satellite longitude infinite", inf, 10.0, 50.0},
        {"site longitude infinite", 10.0, -inf, 50.0},
        {"site latitude not a number", 10.0, 10.0, nan},
        {"site latitude beyond the pole", 10.0, 10.0, -91.0},
    };
    // Shows that the plain arguments are accepted, so a refusal below is due to the one value that
    // its row replaces. The last row is finite but lies outside the latitude range of -90 to 90.
    ASSERT_NE(GEOPOSITION(10.0, 10.0, 50.0), nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(GEOPOSITION(c.satellite, c.longitude, c.latitude), nullptr) << c.what;
}

// The default element set of the satellite editor (deep space, 12-hour resonance).
const elements::MeanElements defaultSet{2.95,     227.15, 345.59, 26.4, 0.59823,   2.058825,
                                        -2.3e-06, 0.0,    0.0,    96,   25.6777196};
// The offset is added to local time to get UTC, so 12:30 with -1 means 11:30 UTC. That is about
// 1.8 days after the epoch of defaultSet, day 25.68 of 1996.
const elements::ClockReading defaultClock{1996, 1, 27, 12, 30, 0, -1};
const elements::Site defaultSite{12.2, 51.2, 100.0};

// One complete argument set for Orbit that must give a null result; what names the broken value in
// the failure message.
struct Refusal {
    const char* what;
    elements::MeanElements elements;
    elements::ClockReading clock;
    elements::Site site;
};

// Works on a by-value copy, so the base set stays intact, and returns it so that calls can be
// nested to change two fields, as the decayed case does.
elements::MeanElements With(elements::MeanElements e, double elements::MeanElements::*field,
                            double value) {
    e.*field = value;
    return e;
}

// Counterpart of With for the clock, needed because its fields are int and a pointer to a double
// member cannot name them.
elements::ClockReading WithClock(elements::ClockReading c, int elements::ClockReading::*field,
                                 int value) {
    c.*field = value;
    return c;
}

TEST(OrbitPositionTest, RefusesArgumentsWithoutAPosition) {
    using E = elements::MeanElements;
    using C = elements::ClockReading;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto e = defaultSet;
    const auto c = defaultClock;
    const auto s = defaultSite;
    elements::MeanElements yearOutOfRange = e;
    // Set by hand because epochYear is an integer field that With cannot address. Epoch years are
    // two-digit values, so 1996 must be refused where 96 is accepted.
    yearOutOfRange.epochYear = 1996;
    // Each group probes an edge just outside its valid range. The date rows include the century
    // rule: 1900 is divisible by 100 but not by 400, so it has no 29 February. In the decayed row,
    // 16.5 revolutions a day give a semi-major axis near 6520 km, and eccentricity 0.5 halves that
    // to a perigee about 3260 km from the Earth's centre.
    const Refusal refusals[] = {
        {"mean anomaly not a number", With(e, &E::meanAnomaly, nan), c, s},
        {"inclination infinite", With(e, &E::inclination, inf), c, s},
        {"BSTAR not a number", With(e, &E::bstar, nan), c, s},
        {"decay infinite", With(e, &E::decay, -inf), c, s},
        {"epoch day not a number", With(e, &E::epochDay, nan), c, s},
        {"site longitude not a number", e, c, {nan, 51.2, 100.0}},
        {"site latitude infinite", e, c, {12.2, inf, 100.0}},
        {"site altitude not a number", e, c, {12.2, 51.2, nan}},
        {"site latitude beyond the pole", e, c, {12.2, 90.5, 100.0}},
        {"eccentricity 1", With(e, &E::eccentricity, 1.0), c, s},
        {"eccentricity negative", With(e, &E::eccentricity, -0.01), c, s},
        {"mean motion 0", With(e, &E::meanMotion, 0.0), c, s},
        {"mean motion negative", With(e, &E::meanMotion, -2.0), c, s},
        {"epoch year of four digits", yearOutOfRange, c, s},
        {"month 13", e, WithClock(c, &C::month, 13), s},
        {"month 0", e, WithClock(c, &C::month, 0), s},
        {"day 32", e, WithClock(c, &C::day, 32), s},
        {"day 0", e, WithClock(c, &C::day, 0), s},
        {"30 February", e, {1996, 2, 30, 12, 0, 0, 0}, s},
        {"29 February of a common year", e, {1997, 2, 29, 12, 0, 0, 0}, s},
        {"29 February 1900", e, {1900, 2, 29, 12, 0, 0, 0}, s},
        {"31 April", e, {1996, 4, 31, 12, 0, 0, 0}, s},
        {"hour 24", e, WithClock(c, &C::hour, 24), s},
        {"hour negative", e, WithClock(c, &C::hour, -1), s},
        {"minute 60", e, WithClock(c, &C::minute, 60), s},
        {"second 60", e, WithClock(c, &C::second, 60), s},
        {"year 0", e, WithClock(c, &C::year, 0), s},
        // Perigee far inside the Earth: the model reports a decayed orbit.
        {"decayed", With(With(e, &E::meanMotion, 16.5), &E::eccentricity, 0.5), c, s},
        // Mean motion too small for the model: the eccentricity leaves its range.
        {"eccentricity out of range in the model",
         {302.5767, 236.1303, 123.7484, 68.4714, 0.5602877, 0.00001, 0.0000062, 0.0, 1.0e-4, 6,
          174.85818871},
         {2006, 6, 23, 21, 0, 0, 0},
         s},
    };
    // The base case has a position, so every refusal comes from its one change.
    ASSERT_NE(Orbit(e, c, s), nullptr);
    for (const Refusal& r : refusals) {
        EXPECT_EQ(Orbit(r.elements, r.clock, r.site), nullptr) << r.what;
    }
}

TEST(OrbitPositionTest, NoPositionWhileTheModelFindsTheOrbitBelowTheSurface) {
    // Element set of a sub-orbital stage that the model loses within the hour after its epoch.
    const elements::MeanElements e = elements_test::ParseTwoLines(
        "1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534",
        "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708");
    // Epoch 2005-11-29 0:28:58.939 UTC; the site clock runs one hour ahead of UTC.
    const elements::Site site{10.0, 50.0, 0.0};
    // Local 1:58 with offset -1 is 0:58 UTC, 29 minutes after the epoch; 2:30 becomes 1:30 UTC, 61
    // minutes after it. The elements are valid in both calls, so the refusal depends on the moment
    // alone.
    EXPECT_NE(Orbit(e, {2005, 11, 29, 1, 58, 0, -1}, site), nullptr);  // 29 minutes
    EXPECT_EQ(Orbit(e, {2005, 11, 29, 2, 30, 0, -1}, site), nullptr);  // 61 minutes
}

// Element values far from any real orbit give either no position or one within the ranges,
// never a value that is not a number.
TEST(OrbitPositionTest, ExtremeElementValuesGiveAPositionInRangeOrNone) {
    // The lists mix plausible orbits with values chosen to overflow, underflow or leave the
    // physical range. Combined they give 10 * 4 * 4 * 4 = 640 element sets.
    const double meanMotions[] = {1e-300, 1e-6, 0.5, 1.0027, 2.06, 14.0, 17.0, 100.0, 1e6, 1e300};
    const double eccentricities[] = {0.0, 1e-12, 0.5, 0.9999999};
    const double inclinations[] = {0.0, 180.0, -30.0, 1e6};
    const double bstars[] = {0.0, 1e-4, -1.0, 1e10};
    int positions = 0;
    for (double n : meanMotions)
        for (double ecc : eccentricities)
            for (double incl : inclinations)
                for (double bstar : bstars) {
                    const elements::MeanElements e{10.0, 20.0, 30.0,  incl, ecc, n,
                                                   0.0,  0.0,  bstar, 18,   20.5};
                    const double* azel = Orbit(e, {2018, 1, 21, 12, 0, 0, -1}, defaultSite);
                    if (azel == nullptr) continue;
                    ++positions;
                    // Any comparison with a NaN is false, so stating the range as positive
                    // conditions also fails for results that are not a number.
                    EXPECT_TRUE(azel[0] >= 0.0 && azel[0] < 360.0 && azel[1] >= -90.0 &&
                                azel[1] <= 90.0)
                        << "n " << n << " e " << ecc << " i " << incl << " B* " << bstar << ": "
                        << azel[0] << " " << azel[1];
                }
    // Keeps the test from passing by refusal alone: if every set were turned down, the range check
    // above would never have run.
    EXPECT_GT(positions, 0);
}

// The same UTC moment read on clocks with different offsets gives the same answer; the date
// rolls over when the offset crosses midnight, the end of a month or of a year.
TEST(OrbitPositionTest, UtcOffsetRollsTheDateOver) {
    struct Case {
        const char* what;
        elements::ClockReading local;
        elements::ClockReading utc;
    };
    // UTC is local time plus offset: 23:30:15 on the 26th with offset 2 is 01:30:15 on the 27th,
    // and 0:10 with offset -3 is 21:10 on the day before.
    const Case cases[] = {
        {"forward over midnight", {1996, 1, 26, 23, 30, 15, 2}, {1996, 1, 27, 1, 30, 15, 0}},
        {"forward over a year", {1995, 12, 31, 23, 59, 59, 1}, {1996, 1, 1, 0, 59, 59, 0}},
        {"back over midnight", {1996, 1, 27, 0, 10, 0, -3}, {1996, 1, 26, 21, 10, 0, 0}},
        {"back into a leap day", {1996, 3, 1, 1, 0, 0, -12}, {1996, 2, 29, 13, 0, 0, 0}},
        {"forward out of a leap day", {1996, 2, 29, 22, 0, 0, 12}, {1996, 3, 1, 10, 0, 0, 0}},
        {"no offset", {1996, 1, 27, 12, 0, 0, 0}, {1996, 1, 27, 12, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        double localDays = 0.0, utcDays = 0.0;
        ASSERT_TRUE(elements::MomentDays(k.local, localDays));
        ASSERT_TRUE(elements::MomentDays(k.utc, utcDays));
        // Exact equality is intended: both readings must reduce to the same day number, or the
        // positions compared below could differ in their last bits.
        EXPECT_EQ(localDays, utcDays);
        const double* azel = Orbit(defaultSet, k.local, defaultSite);
        ASSERT_NE(azel, nullptr);
        // Copied out before the next call, so that the comparison still holds if the library hands
        // back the same array again.
        const double fromLocal[2] = {azel[0], azel[1]};
        azel = Orbit(defaultSet, k.utc, defaultSite);
        ASSERT_NE(azel, nullptr);
        EXPECT_EQ(fromLocal[0], azel[0]);
        EXPECT_EQ(fromLocal[1], azel[1]);
    }
    // One hour of offset moves the satellite on.
    const double* azel = Orbit(defaultSet, {1996, 1, 27, 12, 0, 0, 0}, defaultSite);
    ASSERT_NE(azel, nullptr);
    const double noon[2] = {azel[0], azel[1]};
    azel = Orbit(defaultSet, {1996, 1, 27, 12, 0, 0, 1}, defaultSite);
    ASSERT_NE(azel, nullptr);
    // Guards against an offset that is ignored: the cases above show equal moments agreeing, and
    // this shows that different moments do not.
    EXPECT_GT(SkyDistance(noon[0], noon[1], azel[0], azel[1]), 1.0);
}

TEST(MomentDaysTest, CountsFromTheEndOf1949) {
    double days = 0.0;
    // 1 January 1950 counts as day 1.0, not 0.0, so that the day of the year can be added straight
    // to the day number of the preceding year's end.
    ASSERT_TRUE(elements::MomentDays({1950, 1, 1, 0, 0, 0, 0}, days));
    EXPECT_EQ(days, 1.0);
    ASSERT_TRUE(elements::MomentDays({2000, 1, 1, 12, 0, 0, 0}, days));
    // Fifty years of 365 days plus 12 leap days make 18262; one more because counting starts at 1,
    // and 0.5 for noon.
    EXPECT_EQ(days, 18263.5);  // J2000.0
    // Element epochs: two-digit years of both centuries.
    EXPECT_EQ(elements::EpochDays(99, 366.0), elements::EpochDays(0, 1.0));
    EXPECT_EQ(elements::EpochDays(0, 1.5), 18263.5);
    // Two-digit years turn over between 56 and 57: 56 is read as 2056, which lies 56 * 365 + 14
    // leap days = 20454 days after the start of 2000.
    EXPECT_EQ(elements::EpochDays(56, 1.0), elements::EpochDays(0, 1.0) + 20454.0);
    // 57 is read as 1957: seven years of 365 days plus the leap days of 1952 and 1956 make 2557,
    // and counting from 1 gives 2558.
    EXPECT_EQ(elements::EpochDays(57, 1.0), 2558.0);
}

// Repeated calls take the model from the cache; the answers must equal those of a model set up
// for the call alone, bit for bit, also after the cache has had to drop models and for moments
// that the deep-space integrator reaches from either side.
TEST(OrbitPositionTest, CachedAnswersEqualUncachedOnesBitForBit) {
    const auto rows = ReadCsv("azel-reference.csv");
    ASSERT_FALSE(rows.empty());
    std::vector<elements::MeanElements> sets;
    for (const auto& row : rows) sets.push_back(elements_test::ParseTwoLines(row[1], row[2]));
    sets.push_back(defaultSet);
    // More distinct sets than the cache holds.
    const std::size_t base = sets.size();
    // Adds 20 variants of each set, with the mean anomaly moved by 0.5 to 10 degrees, for 21 times
    // the base number. The base size is fixed beforehand because the vector grows inside the loop.
    for (int copy = 1; copy <= 20; ++copy)
        for (std::size_t i = 0; i < base; ++i) {
            elements::MeanElements e = sets[i];
            e.meanAnomaly += copy * 0.5;
            sets.push_back(e);
        }

    // Deliberately out of order: ahead two days, back to 30 seconds after the first moment, back
    // further, then ahead again. A cached model thus carries state from a later moment as well as
    // from an earlier one.
    const elements::ClockReading moments[] = {
        {2018, 1, 21, 12, 0, 0, 0}, {2018, 1, 23, 3, 0, 30, 0}, {2018, 1, 21, 12, 0, 30, 0},
        {2018, 1, 19, 6, 0, 0, 0},  {2018, 1, 25, 18, 0, 0, 1},
    };
    std::size_t compared = 0;
    // The sets form the innermost loop, so all the others are requested between two uses of the
    // same one. The second pass returns to the first moment after the models have been used for
    // the last.
    for (int pass = 0; pass < 2; ++pass)
        for (const elements::ClockReading& moment : moments)
            for (const elements::MeanElements& e : sets) {
                double expected[2];
                const bool has = elements::OrbitPositionUncached(e, moment, defaultSite, expected);
                const double* azel = Orbit(e, moment, defaultSite);
                // Refusals have to agree too: a cached model may neither lose a position nor
                // invent one.
                ASSERT_EQ(azel != nullptr, has);
                if (!has) continue;
                // Compares bytes rather than values, so even 0.0 against -0.0 counts as a
                // difference.
                ASSERT_EQ(std::memcmp(azel, expected, sizeof expected), 0)
                    << "epoch day " << e.epochDay << " mean anomaly " << e.meanAnomaly;
                ++compared;
            }
    // With more comparisons than sets, at least one set must have been compared more than once, so
    // repeated use was really exercised.
    EXPECT_GT(compared, sets.size());
}

// Element sets that differ in one value only are different models in the cache.
TEST(OrbitPositionTest, CacheTellsApartSetsThatDifferInOneValue) {
    using E = elements::MeanElements;
    struct Change {
        const char* what;
        double E::*field;
        double by;
    };
    // The steps are tiny so that a cache key that rounded its values, or left one of these fields
    // out, would match the base set and hand back its model.
    const Change changes[] = {
        {"mean anomaly", &E::meanAnomaly, 1e-6},
        {"right ascension", &E::rightAscension, 1e-6},
        {"argument of perigee", &E::argumentOfPerigee, 1e-6},
        {"inclination", &E::inclination, 1e-6},
        {"eccentricity", &E::eccentricity, 1e-9},
        {"mean motion", &E::meanMotion, 1e-9},
        {"BSTAR", &E::bstar, 1e-4},
        {"epoch day", &E::epochDay, 1e-6},
        {"decay", &E::decay, 1e-6},
        {"ballistic coefficient", &E::ballisticCoefficient, 1e-6},
    };
    const elements::ClockReading clock{1996, 1, 27, 12, 30, 0, -1};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ASSERT_NE(Orbit(defaultSet, clock, defaultSite), nullptr);  // the base set is cached
        E changed = defaultSet;
        changed.*change.field += change.by;
        // The uncached answer for the changed set is the yardstick; a cache that confused the two
        // sets would return the position of defaultSet instead.
        double expected[2];
        ASSERT_TRUE(elements::OrbitPositionUncached(changed, clock, defaultSite, expected));
        const double* azel = Orbit(changed, clock, defaultSite);
        ASSERT_NE(azel, nullptr);
        EXPECT_EQ(azel[0], expected[0]);
        EXPECT_EQ(azel[1], expected[1]);
    }
    // The epoch year is an integer, so it does not fit the table of double fields and is checked
    // separately. The base set is requested again first, so that it is the most recent one when
    // the changed year is looked up.
    E otherYear = defaultSet;
    otherYear.epochYear = 97;
    ASSERT_NE(Orbit(defaultSet, clock, defaultSite), nullptr);
    double expected[2];
    ASSERT_TRUE(elements::OrbitPositionUncached(otherYear, clock, defaultSite, expected));
    const double* azel = Orbit(otherYear, clock, defaultSite);
    ASSERT_NE(azel, nullptr);
    EXPECT_EQ(azel[0], expected[0]);
    EXPECT_EQ(azel[1], expected[1]);
}

}  // namespace
