#include "app/shell/settings_file.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "app/data/atomic_file.h"
#include "app/data/file_reading.h"
#include "app/data/number_text.h"
#include "app/data/program_state.h"

namespace {

constexpr std::string_view BlockStart = "[Kulmo_Optionen]\n";
constexpr std::string_view BlockEnd = "[End_Optionen]\n";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The rest of the piece after its key, without its line feed.
std::string ValueAfter(std::string_view piece, std::string_view key) {
    std::string_view value = piece.substr(key.size());
    if (!value.empty() && value.back() == '\n') {
        value.remove_suffix(1);
    }
    return std::string(value);
}

void ScanRealInto(const std::string& value, double& target) {
    const char* text = value.c_str();
    ScanReal(text, target);
}

void ScanIntegerInto(const std::string& value, std::int16_t& target) {
    const char* text = value.c_str();
    ScanInteger(text, target);
}

// Handles one line inside the block, given with its line feed when it has one; a line
// matches at most one key.
void ApplyLine(const std::string& piece, std::string& selected,
               const DatabaseLoadReporter& report) {
    struct RealKey {
        std::string_view key;
        double* target;
    };
    const RealKey realKeys[] = {
        {"Longitude=", &SiteSettings.Longitude},
        {"Lattitude=", &SiteSettings.Latitude},
        {"Attitude=", &SiteSettings.Altitude},
    };
    for (const RealKey& k : realKeys) {
        if (StartsWith(piece, k.key)) {
            ScanRealInto(ValueAfter(piece, k.key), *k.target);
            return;
        }
    }
    if (constexpr std::string_view key = "Timeoffset="; StartsWith(piece, key)) {
        ScanIntegerInto(ValueAfter(piece, key), SiteSettings.UtcOffset);
    } else if (constexpr std::string_view key = "Updatetime="; StartsWith(piece, key)) {
        ScanIntegerInto(ValueAfter(piece, key), SiteSettings.UpdateInterval);
        if (SiteSettings.UpdateInterval <= 0) {
            SiteSettings.UpdateInterval = 2;
        }
    } else if (constexpr std::string_view key = "Minelevation="; StartsWith(piece, key)) {
        ScanRealInto(ValueAfter(piece, key), SiteSettings.MinElevation);
    } else if (constexpr std::string_view key = "Database="; StartsWith(piece, key)) {
        const std::string name = ValueAfter(piece, key);
        const DatabaseFileLoad load = LoadDatabaseFile(*SatelliteDatabase, name);
        SatelliteDatabase->FileName = name;
        if (report) {
            report(name, load);
        }
    } else if (constexpr std::string_view key = "SelectedSat="; StartsWith(piece, key)) {
        selected = ValueAfter(piece, key).substr(0, CurrentSatelliteNameSize - 1);
    }
}

// The satellite to remember: the wanted one when the database holds a satellite of exactly
// that name, else AO-13 when held, else the first satellite; null when the database holds
// none. A name longer than a record's name belongs to no satellite, although the database's
// lookup would find the record holding its first characters.
const char* ChosenSatellite(const char* wanted) {
    if (std::strlen(wanted) <= MaxRecordNameLength && SatelliteDatabase->HasSatellite(wanted)) {
        return wanted;
    }
    if (SatelliteDatabase->HasSatellite("AO-13")) {
        return "AO-13";
    }
    if (SatelliteDatabase->Satellites != nullptr) {
        return SatelliteDatabase->Satellites->Name;
    }
    return nullptr;
}

}  // namespace

bool ReadSettingsFile(const char* path, const DatabaseLoadReporter& report) {
    ByteSource source(path);
    if (!source.IsOpen()) {
        return true;
    }
    TextLineReader lines(source, TextLineReader::LongLines::Cut);
    bool inBlock = false;
    std::string selected;
    std::string line;
    bool lineFeed = false;
    while (lines.Next(line, &lineFeed)) {
        // The line as a zero-terminated text with its line feed: a zero byte ends what is seen.
        if (lineFeed) {
            line += '\n';
        }
        line.resize(std::min(line.find('\0'), line.size()));
        if (line == BlockStart) {
            inBlock = true;
        }
        if (line == BlockEnd) {
            inBlock = false;
        }
        if (inBlock) {
            ApplyLine(line, selected, report);
        }
    }
    if (!selected.empty() && SatelliteDatabase->Open != 0) {
        if (const char* chosen = ChosenSatellite(selected.c_str()))
            SetCurrentSatelliteName(std::string(chosen));
    }
    return !lines.Failed() && !lines.MetLongLine();
}

bool WriteSettingsFile(const char* path) {
    if (path == nullptr) {
        return false;
    }
    std::string out;
    out += "[Kulmo_Optionen]\r\n";
    AppendFormatted(out, "Longitude=%.3lf\r\n", SiteSettings.Longitude);
    AppendFormatted(out, "Lattitude=%.3lf\r\n", SiteSettings.Latitude);
    AppendFormatted(out, "Attitude=%.2lf\r\n", SiteSettings.Altitude);
    AppendFormatted(out, "Timeoffset=%i\r\n", static_cast<int>(SiteSettings.UtcOffset));
    out += "Database=";
    out += FileNameFitsSettingsFile(SatelliteDatabase->FileName) ? SatelliteDatabase->FileName
                                                                 : "new.sdb";
    out += "\r\n";
    AppendFormatted(out, "Updatetime=%i\r\n", static_cast<int>(SiteSettings.UpdateInterval));
    AppendFormatted(out, "Minelevation=%.1f\r\n", SiteSettings.MinElevation);
    if (const char* chosen = ChosenSatellite(CurrentSatelliteName)) {
        out += "SelectedSat=";
        out += chosen;
        out += "\r\n";
    }
    out += "[End_Optionen]\r\n";
    return WriteFileAtomically(path, out);
}

bool FileNameFitsSettingsFile(std::string_view name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 32) {
            return false;
        }
    }
    return true;
}
