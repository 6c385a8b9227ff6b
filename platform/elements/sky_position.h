// Direction of a satellite as seen from a site on the Earth: the clock reading, the site and the
// look angles, shared by the library's entry points and usable without its model cache.
#pragma once

#include "platform/elements/orbit_model.h"

namespace elements {

// PC clock reading in local time; UTC = local time + utcOffset hours.
struct ClockReading {
    int year, month, day, hour, minute, second;
    int utcOffset;
};

// WGS-84 geodetic site: degrees east and north, metres above the ellipsoid.
struct Site {
    double longitude, latitude, altitude;
};

// Radius of the ideal geostationary orbit, km.
inline constexpr double geostationaryRadius = 42164.17;

// The element values can start the model: finite, eccentricity in [0, 1), mean motion above 0,
// epoch year of two digits.
bool ElementsUsable(const MeanElements& elements);

// Finite values and a latitude within -90..90.
bool SiteUsable(const Site& site);

// The UTC moment of an existing local date and time, in days since 1949 December 31 0:00 UTC.
bool MomentDays(const ClockReading& clock, double& days);

// The site's Earth-fixed position (km) and the directions of its horizon.
struct SiteFrame {
    double position[3];
    double sinLat, cosLat, sinLon, cosLon;
};
SiteFrame MakeSiteFrame(const Site& site);

// Azimuth (clockwise from true north, [0, 360)) and elevation (above the geodetic horizon) in
// degrees of a point given in Earth-fixed coordinates (km).
void LookAngles(const double earthFixed[3], const SiteFrame& site, double azel[2]);

// Look angles of the modelled satellite at a moment; false when the model reports an error.
bool OrbitLookAngles(OrbitModel& model, double days, const SiteFrame& site, double azel[2]);

// Look angles of an ideal geostationary satellite above a longitude (degrees east).
bool GeoLookAngles(double satelliteLongitude, const Site& site, double azel[2]);

// The whole computation from the element values, with a model set up for this call alone.
bool OrbitPositionUncached(const MeanElements& elements, const ClockReading& clock,
                           const Site& site, double azel[2]);

}  // namespace elements
