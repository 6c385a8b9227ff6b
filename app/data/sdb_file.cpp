// The .sdb file: Save and Load of Satellitendatenbank.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/atomic_file.h"
#include "app/data/file_reading.h"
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

// Empty, or blanks only.
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// Scans count reals from text; numbers that cannot be read stay 0, as do all after them.
// The text may hold zero bytes, which end the scan. Null when not all were read.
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

}  // namespace

bool Satellitendatenbank::Save() const {
    return WriteFileAtomically(FileName, FormatDatabaseFile(*this));
}

bool Satellitendatenbank::Load(const char* fileName, LoadOutcome* outcome) {
    const LoadOutcome result = ReadFile(fileName);
    if (outcome != nullptr) {
        *outcome = result;
    }
    return result == LoadOutcome::Read || result == LoadOutcome::Damaged;
}

LoadOutcome Satellitendatenbank::ReadFile(const char* fileName) {
    ByteSource source(fileName);
    if (!source.IsOpen()) {
        return LoadOutcome::NotOpened;
    }
    const std::uint8_t wasOpen = Open;
    Open = 1;
    TextLineReader lines(source, TextLineReader::LongLines::Fail);
    std::vector<SatelliteRecord*> addedSatellites;
    std::vector<LocationRecord*> addedLocations;
    std::string nameLine;
    std::string dataLine;
    bool damaged = false;

    const auto addSatellite = [&] {
        const std::string name = NameOf(nameLine);
        const std::string numbers = AfterFirst(dataLine);
        const char kind = dataLine.empty() ? '\0' : dataLine.front();
        if (kind == 'G') {
            double longitude[1];
            damaged |= ScanReals(numbers.c_str(), longitude) == nullptr;
            if (!name.empty()) {
                auto* record = new SatelliteRecord{};
                std::memcpy(record->Name, name.c_str(), name.size() + 1);
                record->Longitude = new double(longitude[0]);
                addedSatellites.push_back(InsertSatellite(record));
            }
            return;
        }
        // "M", and any other first character, is read as elements.
        double e[10];
        std::int16_t epochYear = 0;
        const char* after = ScanReals(numbers.c_str(), e);
        const bool allNumbers = after != nullptr && ScanInteger(after, epochYear);
        damaged |= kind != 'M' || !allNumbers;
        if (!name.empty()) {
            auto* record = new SatelliteRecord{};
            std::memcpy(record->Name, name.c_str(), name.size() + 1);
            record->Elements = new KeplerElements{e[0], e[1], e[2], e[3], e[4],     e[5],
                                                  e[6], e[7], e[8], e[9], epochYear};
            addedSatellites.push_back(InsertSatellite(record));
        }
    };
    const auto addLocation = [&] {
        const std::string name = NameOf(nameLine);
        double values[3];
        damaged |= ScanReals(dataLine.c_str(), values) == nullptr;
        if (!name.empty()) {
            auto* record = new LocationRecord{};
            std::memcpy(record->Name, name.c_str(), name.size() + 1);
            record->Longitude = values[0];
            record->Latitude = values[1];
            record->Altitude = values[2];
            addedLocations.push_back(InsertLocation(record));
        }
    };

    // Reads pairs and adds each until a pair that ends the section: true there, false at the
    // end of the file (or where the reading failed).
    const auto readSection = [&](const auto& add) {
        for (;;) {
            if (!lines.Next(nameLine) || !lines.Next(dataLine)) {
                return false;
            }
            if (StartsSection(dataLine) || StartsSection(nameLine)) {
                return true;
            }
            add();
        }
    };

    // The header, the empty line and the satellites mark are not examined.
    int headerLines = 0;
    while (headerLines < 3 && lines.Next(nameLine)) {
        ++headerLines;
    }
    bool reachedEnd = false;
    if (headerLines == 3 && readSection(addSatellite) && readSection(addLocation)) {
        reachedEnd = nameLine == "[End]" || dataLine == "[End]";
        // Only blank lines may follow the end mark: anything else (a second database joined
        // to this one, say) would be lost by the next save.
        bool onlyBlanks = nameLine != "[End]" || IsBlank(dataLine);
        while (reachedEnd && onlyBlanks && lines.Next(dataLine)) {
            onlyBlanks = IsBlank(dataLine);
        }
        reachedEnd = reachedEnd && onlyBlanks;
    }

    if (lines.Failed()) {
        for (auto r = addedSatellites.rbegin(); r != addedSatellites.rend(); ++r) {
            RemoveRecord(*r);
        }
        for (auto r = addedLocations.rbegin(); r != addedLocations.rend(); ++r) {
            RemoveRecord(*r);
        }
        Open = wasOpen;
        return LoadOutcome::ReadFailed;
    }
    if (headerLines == 0) {
        return LoadOutcome::Read;  // an empty file
    }
    return damaged || !reachedEnd ? LoadOutcome::Damaged : LoadOutcome::Read;
}
