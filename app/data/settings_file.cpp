#include "app/data/settings_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/atomic_file.h"
#include "app/data/file_reading.h"
#include "app/data/number_text.h"
#include "app/data/program_state.h"

namespace {

constexpr std::string_view BlockStart = "[Kulmo_Optionen]\n";
constexpr std::string_view BlockEnd = "[End_Optionen]\n";

// The keys the reader knows, in the order in which it compares a line with them.
enum class Key {
    Longitude,
    Latitude,
    Altitude,
    UtcOffset,
    UpdateInterval,
    MinElevation,
    Database,
    SelectedSat
};
constexpr std::pair<Key, std::string_view> Keys[] = {
    {Key::Longitude, "Longitude="},       {Key::Latitude, "Lattitude="},
    {Key::Altitude, "Attitude="},         {Key::UtcOffset, "Timeoffset="},
    {Key::UpdateInterval, "Updatetime="}, {Key::MinElevation, "Minelevation="},
    {Key::Database, "Database="},         {Key::SelectedSat, "SelectedSat="},
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The key the line begins with, or null.
const std::pair<Key, std::string_view>* KeyOf(std::string_view line) {
    for (const auto& key : Keys) {
        if (StartsWith(line, key.second)) {
            return &key;
        }
    }
    return nullptr;
}

// Empty, or blanks only.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Whether the reader understands a line as read (without its line end): blank, a section
// line or a key line, and all of it seen by the reader.
bool Understood(std::string_view line) {
    if (line.find('\0') != std::string_view::npos) {
        return false;  // the reader sees the line only up to it
    }
    // A carriage return without its line feed ends the line for the user, not for the reader.
    if (const std::size_t cr = line.find('\r'); cr != std::string_view::npos) {
        if (line.find_first_not_of(" \r", cr) != std::string_view::npos) {
            return false;
        }
        line = line.substr(0, cr);
    }
    const bool section = line.size() >= 2 && line.front() == '[' && line.back() == ']';
    return IsBlank(line) || section || KeyOf(line) != nullptr;
}

// Whether a name can stand on a line of its own in the settings file.
bool FitsOneLine(std::string_view name) {
    return name.find_first_of("\r\n") == std::string_view::npos;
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

// What one reading of the file keeps from line to line.
struct Reading {
    const DatabaseLoadReporter& report;
    std::string selected;
    // The database files loaded so far, by device and inode.
    std::vector<std::pair<dev_t, ino_t>> loaded;
};

// Loads the database file of a Database line, unless this reading has loaded that file.
void LoadDatabaseLine(const std::string& name, Reading& reading) {
    struct stat info {};
    const bool there = ::stat(name.c_str(), &info) == 0;
    const std::pair<dev_t, ino_t> identity{info.st_dev, info.st_ino};
    if (there &&
        std::find(reading.loaded.begin(), reading.loaded.end(), identity) != reading.loaded.end()) {
        return;
    }
    if (there) {
        reading.loaded.push_back(identity);
    }
    const DatabaseFileLoad load = LoadDatabaseFile(*SatelliteDatabase, name);
    SatelliteDatabase->FileName = name;
    if (reading.report) {
        reading.report(name, load);
    }
}

// Handles one line inside the block, given with its line feed when it has one; a line
// matches at most one key.
void ApplyLine(const std::string& piece, Reading& reading) {
    const auto* key = KeyOf(piece);
    if (key == nullptr) {
        return;
    }
    const std::string value = ValueAfter(piece, key->second);
    switch (key->first) {
        case Key::Longitude:
            ScanRealInto(value, SiteSettings.Longitude);
            break;
        case Key::Latitude:
            ScanRealInto(value, SiteSettings.Latitude);
            break;
        case Key::Altitude:
            ScanRealInto(value, SiteSettings.Altitude);
            break;
        case Key::UtcOffset:
            ScanIntegerInto(value, SiteSettings.UtcOffset);
            break;
        case Key::UpdateInterval:
            ScanIntegerInto(value, SiteSettings.UpdateInterval);
            if (SiteSettings.UpdateInterval <= 0) {
                SiteSettings.UpdateInterval = 2;
            }
            break;
        case Key::MinElevation:
            ScanRealInto(value, SiteSettings.MinElevation);
            break;
        case Key::Database:
            LoadDatabaseLine(value, reading);
            break;
        case Key::SelectedSat:
            reading.selected = value.substr(0, CurrentSatelliteNameSize - 1);
            break;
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

SettingsFileOutcome ReadSettingsFile(const char* path, const DatabaseLoadReporter& report) {
    SelectedSatAsRead.clear();
    if (path == nullptr) {
        return SettingsFileOutcome::Missing;
    }
    ByteSource source(path);
    if (!source.IsOpen()) {
        struct stat info {};
        const bool missing = ::stat(path, &info) != 0 && errno == ENOENT;
        return missing ? SettingsFileOutcome::Missing : SettingsFileOutcome::NotReadable;
    }
    TextLineReader lines(source, TextLineReader::LongLines::Cut);
    Reading reading{report, {}, {}};
    bool inBlock = false;
    bool blockStartRead = false;
    bool blockEndRead = false;
    bool notUnderstood = false;         // a line not understood before an end line
    bool pendingNotUnderstood = false;  // one since the last end line
    bool onlyBlank = true;
    std::string line;
    bool lineFeed = false;
    while (lines.Next(line, &lineFeed)) {
        onlyBlank = onlyBlank && IsBlank(line);
        pendingNotUnderstood = pendingNotUnderstood || !Understood(line);
        // The line as a zero-terminated text with its line feed: a zero byte ends what is seen.
        if (lineFeed) {
            line += '\n';
        }
        line.resize(std::min(line.find('\0'), line.size()));
        if (line == BlockStart) {
            inBlock = true;
            blockStartRead = true;
        }
        if (line == BlockEnd) {
            inBlock = false;
            blockEndRead = true;
            notUnderstood = notUnderstood || pendingNotUnderstood;
            pendingNotUnderstood = false;
        }
        if (inBlock) {
            ApplyLine(line, reading);
        }
    }
    if (!reading.selected.empty() && SatelliteDatabase->Open != 0) {
        if (const char* chosen = ChosenSatellite(reading.selected.c_str()))
            SetCurrentSatelliteName(std::string(chosen));
    }
    SelectedSatAsRead = reading.selected;
    if (lines.Failed() || lines.MetLongLine()) {
        return SettingsFileOutcome::ReadInPart;
    }
    // Lines after the last end line are ignored, as the reader ignores them.
    notUnderstood = notUnderstood || (pendingNotUnderstood && (inBlock || !blockEndRead));
    if (!onlyBlank && (!blockStartRead || notUnderstood)) {
        return SettingsFileOutcome::NotUnderstood;
    }
    return SettingsFileOutcome::Read;
}

SettingsFileLoad LoadSettingsFile(const char* path, const DatabaseLoadReporter& report) {
    SettingsFileLoad load;
    load.Outcome = ReadSettingsFile(path, report);
    switch (load.Outcome) {
        case SettingsFileOutcome::Missing:
        case SettingsFileOutcome::Read:
            load.MayBeWritten = true;
            break;
        case SettingsFileOutcome::NotUnderstood:
            load.DamagedCopy = CopyToFreeName(path, SettingsDamagedCopySuffix);
            load.MayBeWritten = !load.DamagedCopy.empty();
            break;
        case SettingsFileOutcome::ReadInPart:
        case SettingsFileOutcome::NotReadable:
            load.MayBeWritten = false;
            break;
    }
    return load;
}

std::string SettingsFileMessage(const std::string& path, const SettingsFileLoad& load) {
    std::string text;
    if (load.Outcome != SettingsFileOutcome::NotUnderstood) {
        return text;
    }
    if (!load.DamagedCopy.empty()) {
        AppendFormatted(
            text, "Settings file %s is not understood.\r\nA copy of it as it was is kept in %s",
            path.c_str(), load.DamagedCopy.c_str());
    } else {
        AppendFormatted(text,
                        "Settings file %s is not understood and no copy of it could be made.\r\n"
                        "It is not written over at exit, so that nothing is lost",
                        path.c_str());
    }
    return text;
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
    const char* chosen = ChosenSatellite(CurrentSatelliteName);
    if (chosen == nullptr && SatelliteDatabase->Open == 0 && !SelectedSatAsRead.empty()) {
        chosen = SelectedSatAsRead.c_str();  // no database was loaded: the choice stays
    }
    if (chosen != nullptr && FitsOneLine(chosen)) {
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
