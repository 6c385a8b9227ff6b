/*
 * Builds lines of fixed width for the list and finds a line's satellite again by comparing whole
 * lines and counting duplicates.
 */
#include "app/dialogs/visible_satellites_rules.h"

#include <algorithm>
#include <cstring>

#include "app/data/number_text.h"

namespace {

constexpr std::size_t kNameColumns = 13;  // a name of up to 12 characters and its blanks
constexpr std::size_t kElevationGap = 6;  // blanks between the azimuth and "Elev.:"

}  // namespace

std::string VisibleSatelliteLine(const char* name, double azimuth, double elevation) {
    // strnlen reads at most MaxRecordNameLength characters, so a name without a terminating null
    // ends there.
    std::string line = name != nullptr ? std::string(name, strnlen(name, MaxRecordNameLength)) : "";
    const std::size_t columns = std::max(kNameColumns, line.size() + 1);
    line.resize(columns, ' ');
    AppendFormatted(line, "Azim.:%5.1lf\xB0", azimuth);
    // A 14-character name takes 15 columns, 2 more than 13, so 6 - 2 = 4 blanks follow. The
    // subtraction is unsigned and needs columns of at most 19.
    line.append(kElevationGap - (columns - kNameColumns), ' ');
    AppendFormatted(line, "Elev.:%5.1lf\xB0", elevation);
    return line;
}

std::vector<VisibleSatellite> VisibleSatellites(const Satellitendatenbank& database,
                                                double minElevation, const PositionNow& position) {
    std::vector<VisibleSatellite> visible;
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
        const std::optional<OrbitFix> fix = position(*s);
        if (fix && fix->Elevation >= minElevation)
            visible.push_back(
                {s->Name, VisibleSatelliteLine(s->Name, fix->Azimuth, fix->Elevation)});
    }
    return visible;
}

std::string NameOfLine(const std::vector<VisibleSatellite>& satellites, const std::string& line,
                       int before) {
    // The && lets before count down only on equal lines.
    for (const VisibleSatellite& s : satellites)
        if (s.line == line && before-- == 0) return s.name;
    return {};
}
