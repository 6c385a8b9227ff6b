/*
 * Hands orbital data and the site from SiteSettings to the orbit library and wraps what comes
 * back. Callers see a null result as an empty optional.
 */
#include "app/tracking/orbit_position.h"

#include "app/data/program_state.h"
#include "platform/elements/elements.h"

namespace {

std::optional<OrbitFix> Read(const double* result) {
    if (result == nullptr) return std::nullopt;
    // Copies azimuth and elevation out at once, so the fix does not depend on the library's
    // storage afterwards.
    return OrbitFix{result[0], result[1]};
}

}  // namespace

std::optional<OrbitFix> GeoSatellitePosition(double satelliteLongitude) {
    return Read(GEOPOSITION(satelliteLongitude, SiteSettings.Longitude, SiteSettings.Latitude));
}

std::optional<OrbitFix> OrbitSatellitePosition(const KeplerElements& e, const Moment& at) {
    // The arguments are matched by position, and a swapped pair of numbers would still compile.
    // UtcOffset goes along because `at` is local time.
    return Read(ORBITPOSITION(e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee, e.Inclination,
                              e.Eccentricity, e.MeanMotion, e.Decay, e.BallisticCoefficient,
                              e.Bstar, e.EpochYear, e.EpochDay, at.year, at.month, at.day, at.hour,
                              at.minute, at.second, SiteSettings.Longitude, SiteSettings.Latitude,
                              SiteSettings.Altitude, SiteSettings.UtcOffset));
}
