// The rules of the satellite editor: the element set of a new satellite, the texts of its two
// questions (each with the satellite's name for "%s"), and how OK stores the satellite being
// edited.
#pragma once

#include <string>

#include "app/data/satellite_database.h"

// The element set that New puts into KeplerEdit.
inline constexpr KeplerElements kNewSatelliteElements{
    2.95, 227.15, 345.59, 26.4, 0.59823, 2.058825, -2.3e-06, 0, 0, 25.6777196, 96};

inline constexpr const char* kSatelliteReplaceQuestion =
    "Satellite-Data of '%s' already exist.\r\n           Change them ?";
inline constexpr const char* kSatelliteDeleteQuestion =
    "Do You really want delete Satellite-Data of '%s'?";

// Adds the satellite being edited to the database: geosynchronous at the longitude, or in an
// elliptical orbit with the elements.
void StoreEditedSatellite(Satellitendatenbank& database, const std::string& name,
                          bool geosynchronous, double longitude, const KeplerElements& elements);
