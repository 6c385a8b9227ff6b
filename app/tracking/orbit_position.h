// Satellite positions from the orbit library, for the site in SiteSettings.
#pragma once

#include <optional>

#include "app/data/satellite_database.h"
#include "app/tracking/moment.h"

struct OrbitFix {
    double Azimuth;    // degrees
    double Elevation;  // degrees
};

// Geosynchronous satellite at the given longitude.
std::optional<OrbitFix> GeoSatellitePosition(double satelliteLongitude);
// Elliptical orbit at the moment given in the PC clock's local time.
std::optional<OrbitFix> OrbitSatellitePosition(const KeplerElements& elements, const Moment& at);
