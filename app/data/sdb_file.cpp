// The .sdb file: Save and Load of Satellitendatenbank.

#include <string>
#include <string_view>

#include "app/data/atomic_file.h"
#include "app/data/number_text.h"
#include "app/data/satellite_database.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

std::string FormatDatabaseFile(const Satellitendatenbank& database) {
    std::string out;
    out += "[Satellite-Database Version 1.0]\r\n\r\n[Satellites]\r\n";
    for (const SatelliteRecord* satellite = database.Satellites; satellite != nullptr;
         satellite = satellite->Next) {
        out += satellite->Name;
        out += LineEnd;
        if (satellite->Longitude != nullptr) {
            out += "G ";
            AppendFixed(out, *satellite->Longitude, 3);
            out += LineEnd;
        } else {
            // "M", then each of the ten reals as "%.10lg" and the year as "%i", each followed
            // by a blank.
            const KeplerElements& e = *satellite->Elements;
            out += 'M';
            for (const double value : {e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee,
                                       e.Inclination, e.Eccentricity, e.MeanMotion, e.Decay,
                                       e.BallisticCoefficient, e.Bstar, e.EpochDay}) {
                out += ' ';
                AppendGeneral(out, value, 10);
            }
            out += ' ';
            AppendInteger(out, e.EpochYear);
            out += ' ';
            out += LineEnd;
        }
    }
    out += " \r\n[Locations]\r\n";
    for (const LocationRecord* location = database.Locations; location != nullptr;
         location = location->Next) {
        out += location->Name;
        out += LineEnd;
        AppendFixed(out, location->Longitude, 3);
        out += "  ";
        AppendFixed(out, location->Latitude, 3);
        out += "  ";
        AppendFixed(out, location->Altitude, 3);
        out += LineEnd;
    }
    out += " \r\n[End]\r\n";
    return out;
}

// Splits text into lines as a text-mode reader sees them: a line ends at a line feed, and a
// carriage return right before it is not part of the line. A last line without a line feed
// still counts when it is not empty.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : rest(text) {}

    bool Next(std::string_view& line) {
        if (rest.empty()) {
            return false;
        }
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            line = rest;
            rest = {};
        } else {
            line = rest.substr(0, end);
            rest.remove_prefix(end + 1);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
        }
        return true;
    }

  private:
    std::string_view rest;
};

// The name of a name line: up to its first byte of value 0 to 15, at most 14 characters.
std::string NameOf(std::string_view line) {
    std::string name;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) <= 15 || name.size() == MaxRecordNameLength) {
            break;
        }
        name += c;
    }
    return name;
}

bool StartsSection(std::string_view line) { return !line.empty() && line.front() == '['; }

// Scans count reals from text; numbers that cannot be read stay 0, as do all after them.
// The text may hold zero bytes, which end the scan.
template <std::size_t count>
const char* ScanReals(const char* text, double (&values)[count]) {
    for (double& value : values) {
        value = 0.0;
    }
    for (double& value : values) {
        if (!ScanReal(text, value)) {
            return nullptr;
        }
    }
    return text;
}

// The text of a data line after its first character, as a zero-terminated string.
std::string AfterFirst(std::string_view line) {
    return line.empty() ? std::string() : std::string(line.substr(1));
}

void AddSatelliteLine(Satellitendatenbank& database, const std::string& name,
                      std::string_view data) {
    const std::string numbers = AfterFirst(data);
    if (!data.empty() && data.front() == 'G') {
        double longitude[1];
        ScanReals(numbers.c_str(), longitude);
        if (!name.empty()) {
            database.AddGeoSatellite(name.c_str(), longitude[0]);
        }
        return;
    }
    double e[10];
    std::int16_t epochYear = 0;
    if (const char* after = ScanReals(numbers.c_str(), e)) {
        ScanInteger(after, epochYear);
    }
    if (!name.empty()) {
        database.AddOrbitSatellite(name.c_str(), e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7],
                                   e[8], e[9], epochYear);
    }
}

void AddLocationLine(Satellitendatenbank& database, const std::string& name,
                     std::string_view data) {
    const std::string numbers(data);
    double values[3];
    ScanReals(numbers.c_str(), values);
    if (!name.empty()) {
        database.AddLocation(name.c_str(), values[0], values[1], values[2]);
    }
}

}  // namespace

bool Satellitendatenbank::Save() const {
    return WriteFileAtomically(FileName, FormatDatabaseFile(*this));
}

bool Satellitendatenbank::Load(const char* fileName) {
    std::string content;
    if (fileName == nullptr || !ReadWholeFile(fileName, content)) {
        return false;
    }
    Open = 1;
    LineReader lines(content);
    std::string_view nameLine;
    std::string_view dataLine;
    for (int skipped = 0; skipped < 3; ++skipped) {
        if (!lines.Next(nameLine)) {
            return true;
        }
    }
    for (;;) {
        if (!lines.Next(nameLine) || !lines.Next(dataLine)) {
            return true;
        }
        if (StartsSection(dataLine) || StartsSection(nameLine)) {
            break;
        }
        AddSatelliteLine(*this, NameOf(nameLine), dataLine);
    }
    for (;;) {
        if (!lines.Next(nameLine) || !lines.Next(dataLine)) {
            return true;
        }
        if (StartsSection(dataLine) || StartsSection(nameLine)) {
            break;
        }
        AddLocationLine(*this, NameOf(nameLine), dataLine);
    }
    return true;
}
