/*
 * Turns orbital elements, or a geostationary longitude, into the azimuth and elevation seen from a
 * site. The element path checks its inputs, converts the local clock to UTC days, propagates the
 * orbit and rotates the result into the Earth-fixed frame. The geostationary path starts with a
 * point already in that frame, and both end in LookAngles. A false result means that azel was not
 * written. Only a caller's OrbitModel carries state from one call to the next.
 */
#include "platform/elements/sky_position.h"

#include <cmath>
#include <numbers>

namespace elements {
namespace {

constexpr double deg2rad = std::numbers::pi / 180.0;
constexpr double rad2deg = 180.0 / std::numbers::pi;

// WGS-84 ellipsoid.
constexpr double wgs84Radius = 6378.137;  // km
constexpr double wgs84Flattening = 1.0 / 298.257223563;
constexpr double wgs84EccSq = wgs84Flattening * (2.0 - wgs84Flattening);

// The month indexes the table, so it must already be 1..12; MomentDays tests it before calling.
// 2000 is a leap year, 1900 is not.
int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

bool ElementsUsable(const MeanElements& e) {
    // Even the unused decay and ballistic coefficient must be finite. An infinite mean motion
    // would otherwise pass the test for being above 0.
    const double values[] = {
        e.meanAnomaly, e.rightAscension, e.argumentOfPerigee,    e.inclination, e.eccentricity,
        e.meanMotion,  e.decay,          e.ballisticCoefficient, e.bstar,       e.epochDay};
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return e.eccentricity >= 0.0 && e.eccentricity < 1.0 && e.meanMotion > 0.0 &&
           e.epochYear >= 0 && e.epochYear <= 99;
}

// Any finite longitude will do, as it is only used through its sine and cosine.
bool SiteUsable(const Site& site) {
    return std::isfinite(site.longitude) && std::isfinite(site.latitude) &&
           std::isfinite(site.altitude) && site.latitude >= -90.0 && site.latitude <= 90.0;
}

bool MomentDays(const ClockReading& c, double& days) {
    if (c.year < 1 || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month) || c.hour < 0 || c.hour > 23 || c.minute < 0 ||
        c.minute > 59 || c.second < 0 || c.second > 59)
        return false;
    const long day = CivilDays(c.year, c.month, c.day);
    // The offset can push this below 0 or past one day, so the day shift rounds down. With
    // 00:30:00 and utcOffset -2 it is -5400, which gives dayShift -1 and secondOfDay 81000, or
    // 22:30 on the day before.
    const long seconds =
        (static_cast<long>(c.hour) + c.utcOffset) * 3600L + c.minute * 60L + c.second;
    // Whole days and the second of the day apart, so the fraction stays exact.
    const long dayShift = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const long secondOfDay = seconds - dayShift * 86400;
    days = static_cast<double>(day + dayShift) + static_cast<double>(secondOfDay) / 86400.0;
    return true;
}

SiteFrame MakeSiteFrame(const Site& site) {
    SiteFrame f;
    const double lon = site.longitude * deg2rad;
    const double lat = site.latitude * deg2rad;
    f.sinLat = std::sin(lat);
    f.cosLat = std::cos(lat);
    f.sinLon = std::sin(lon);
    f.cosLon = std::cos(lon);
    const double h = site.altitude / 1000.0;
    // Distance from the Earth's axis to the surface along the ellipsoid normal: 6378.137 km at the
    // equator. The factor 1 - wgs84EccSq below shortens it for the polar axis, to about 6356.752
    // km at a pole.
    const double n = wgs84Radius / std::sqrt(1.0 - wgs84EccSq * f.sinLat * f.sinLat);
    f.position[0] = (n + h) * f.cosLat * f.cosLon;
    f.position[1] = (n + h) * f.cosLat * f.sinLon;
    f.position[2] = (n * (1.0 - wgs84EccSq) + h) * f.sinLat;
    return f;
}

void LookAngles(const double target[3], const SiteFrame& f, double azel[2]) {
    const double dx = target[0] - f.position[0];
    const double dy = target[1] - f.position[1];
    const double dz = target[2] - f.position[2];
    const double east = -f.sinLon * dx + f.cosLon * dy;
    const double north = -f.sinLat * f.cosLon * dx - f.sinLat * f.sinLon * dy + f.cosLat * dz;
    const double up = f.cosLat * f.cosLon * dx + f.cosLat * f.sinLon * dy + f.sinLat * dz;

    double azimuth = std::atan2(east, north) * rad2deg;
    if (azimuth < 0.0) azimuth += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which has to become 0 to stay in
    // [0, 360). The comparison with 0.0 also turns a negative zero into a plain one.
    if (azimuth >= 360.0 || azimuth == 0.0) azimuth = 0.0;
    azel[0] = azimuth;
    azel[1] = std::atan2(up, std::hypot(east, north)) * rad2deg;
}

bool OrbitLookAngles(OrbitModel& model, double days, const SiteFrame& site, double azel[2]) {
    double r[3], v[3];
    // Minutes are negative for moments before the epoch. Decayed counts as failure here, although
    // the model fills in a position for it.
    if (PropagateOrbit(model, (days - model.epoch) * 1440.0, r, v) != ModelError::None)
        return false;
    // Element values far outside any real orbit can overflow the model without an error.
    if (!std::isfinite(r[0]) || !std::isfinite(r[1]) || !std::isfinite(r[2])) return false;
    // TEME to Earth-fixed by the mean sidereal angle alone.
    const double g = GreenwichSiderealAngle(days);
    const double cg = std::cos(g), sg = std::sin(g);
    // Rotates about the polar axis by -g: with g at 90 degrees, a satellite on the x axis ends up
    // on the negative y axis, at 90 degrees west.
    const double earthFixed[3] = {cg * r[0] + sg * r[1], -sg * r[0] + cg * r[1], r[2]};
    LookAngles(earthFixed, site, azel);
    return true;
}

bool GeoLookAngles(double satelliteLongitude, const Site& site, double azel[2]) {
    if (!std::isfinite(satelliteLongitude) || !SiteUsable(site)) return false;
    const double lon = satelliteLongitude * deg2rad;
    const double target[3] = {geostationaryRadius * std::cos(lon),
                              geostationaryRadius * std::sin(lon), 0.0};
    LookAngles(target, MakeSiteFrame(site), azel);
    return true;
}

bool OrbitPositionUncached(const MeanElements& elements, const ClockReading& clock,
                           const Site& site, double azel[2]) {
    double days;
    // The order matters: days is only set once MomentDays has returned true.
    if (!ElementsUsable(elements) || !SiteUsable(site) || !MomentDays(clock, days)) return false;
    OrbitModel model;
    if (InitialiseOrbit(elements, model) != ModelError::None) return false;
    return OrbitLookAngles(model, days, MakeSiteFrame(site), azel);
}

}  // namespace elements
