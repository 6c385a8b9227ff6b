// The orbit library ELEMENTS: azimuth and elevation of a satellite seen from a site.
// Both functions answer the address of two doubles in the library's own storage, azimuth
// (degrees clockwise from true north, [0, 360)) then elevation (degrees above the geodetic
// horizon), valid until the next call; or nullptr when there is no position.
// Longitudes east-positive, latitudes north-positive, degrees; the site is WGS-84 geodetic.
#pragma once

#include <cstdint>

#define ELEMENTS_EXPORT __attribute__((visibility("default")))

extern "C" {

// Ideal geostationary satellite above satelliteLongitude, seen from a site on the ellipsoid.
ELEMENTS_EXPORT const double* GEOPOSITION(double satelliteLongitude, double siteLongitude,
                                          double siteLatitude);

// Satellite of a two-line or AMSAT element set (angles in degrees, mean motion in rev/day,
// BSTAR in inverse Earth radii, epoch year of two digits: 57..99 = 1957..1999, 0..56 =
// 2000..2056, epoch day of year with fraction) at a moment of the PC clock's local time
// (UTC = local time + utcOffset hours), seen from a site (altitude in metres above the
// ellipsoid). Decay and ballistic coefficient are unused.
ELEMENTS_EXPORT const double* ORBITPOSITION(
    double meanAnomaly, double rightAscension, double argumentOfPerigee, double inclination,
    double eccentricity, double meanMotion, double decay, double ballisticCoefficient, double bstar,
    int16_t epochYear, double epochDay, int16_t year, int16_t month, int16_t day, int16_t hour,
    int16_t minute, int16_t second, double siteLongitude, double siteLatitude, double siteAltitude,
    int16_t utcOffset);
}
