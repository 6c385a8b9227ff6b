/*
 * Answers both position functions from one shared FakeOrbit record and keeps the arguments of each
 * call there. GEOPOSITION gives the preset fix, while ORBITPOSITION asks the function a test has
 * set. Both return through Answer, which gives null for no position.
 */
#include "tests/support/fake_elements.h"

#include "platform/elements/elements.h"

namespace {
// Both entry points return this buffer, azimuth first. The pointer stays valid, but its numbers
// last only until the next answer with a fix, so a caller that needs two positions must copy the
// first.
double result[2];

const double* Answer(const std::optional<FakeFix>& fix) {
    if (!fix) return nullptr;
    result[0] = fix->azimuth;
    result[1] = fix->elevation;
    return result;
}
}  // namespace

FakeOrbit& TheFakeOrbit() {
    static FakeOrbit orbit;
    return orbit;
}

void ResetFakeOrbit() { TheFakeOrbit() = FakeOrbit{}; }

extern "C" {

const double* GEOPOSITION(double satelliteLongitude, double siteLongitude, double siteLatitude) {
    TheFakeOrbit().geoCalls.push_back({satelliteLongitude, siteLongitude, siteLatitude});
    return Answer(TheFakeOrbit().geo);
}

const double* ORBITPOSITION(double meanAnomaly, double rightAscension, double argumentOfPerigee,
                            double inclination, double eccentricity, double meanMotion,
                            double decay, double ballisticCoefficient, double bstar,
                            int16_t epochYear, double epochDay, int16_t year, int16_t month,
                            int16_t day, int16_t hour, int16_t minute, int16_t second,
                            double siteLongitude, double siteLatitude, double siteAltitude,
                            int16_t utcOffset) {
    // The values are matched to the fields by position, so this order must follow FakeOrbitCall.
    // Two swapped doubles would still compile.
    FakeOrbitCall call{meanAnomaly,
                       rightAscension,
                       argumentOfPerigee,
                       inclination,
                       eccentricity,
                       meanMotion,
                       decay,
                       ballisticCoefficient,
                       bstar,
                       epochYear,
                       epochDay,
                       year,
                       month,
                       day,
                       hour,
                       minute,
                       second,
                       siteLongitude,
                       siteLatitude,
                       siteAltitude,
                       utcOffset};
    // The call is recorded before the check below, so calls that get no position are seen too.
    TheFakeOrbit().orbitCalls.push_back(call);
    // An empty std::function throws when called, so an unset one is answered as no position.
    if (!TheFakeOrbit().orbit) return nullptr;
    return Answer(TheFakeOrbit().orbit(call));
}

}  // extern "C"
