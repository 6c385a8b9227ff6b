// The rules of the visible-satellites list: which satellites it shows, the line it shows for
// each, and which satellite a line names.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/data/satellite_database.h"
#include "app/tracking/orbit_position.h"

// One line of the list, 43 characters: the whole name over 13 blank columns, then
// "Azim.:%5.1lf°      Elev.:%5.1lf°" with the degree sign of the Windows code page (0xB0). A
// name longer than 12 characters keeps one blank after it and takes its extra columns out of
// the blanks before "Elev.:".
std::string VisibleSatelliteLine(const char* name, double azimuth, double elevation);

// A satellite's position now, or none (SatellitePositionNow in the program).
using PositionNow = std::function<std::optional<OrbitFix>(const SatelliteRecord&)>;

// A line of the list and the name of the satellite it was made from.
struct VisibleSatellite {
    std::string name;
    std::string line;
};
// The satellites in database order whose position comes and stands at or above minElevation.
std::vector<VisibleSatellite> VisibleSatellites(const Satellitendatenbank& database,
                                                double minElevation, const PositionNow& position);
// The name of the satellite of a line of the list that follows `before` lines equal to it: a
// sorted list keeps equal lines in the order they came, so that is the satellite with that line
// after `before` others. Empty when there is none.
std::string NameOfLine(const std::vector<VisibleSatellite>& satellites, const std::string& line,
                       int before);
