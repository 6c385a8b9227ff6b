#include "app/shell/settings_file.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "app/data/atomic_file.h"
#include "app/data/number_text.h"
#include "app/data/program_state.h"

namespace {

// The reader takes the file in pieces of at most this many characters.
constexpr std::size_t PieceLength = 49;

constexpr std::string_view BlockStart = "[Kulmo_Optionen]\n";
constexpr std::string_view BlockEnd = "[End_Optionen]\n";

// The file as a text-mode reader sees it: each carriage return before a line feed dropped.
std::string AsText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    return text;
}

// Hands out pieces that end after a line feed or after PieceLength characters. A piece is
// taken as a zero-terminated text, so a zero byte ends what is seen of it.
class PieceReader {
  public:
    explicit PieceReader(std::string_view text) : rest(text) {}

    bool Next(std::string& piece) {
        if (rest.empty()) {
            return false;
        }
        std::size_t length = rest.find('\n');
        length = length == std::string_view::npos ? rest.size() : length + 1;
        length = std::min(length, PieceLength);
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        piece.assign(taken.substr(0, std::min(taken.find('\0'), taken.size())));
        return true;
    }

  private:
    std::string_view rest;
};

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

void CopyName(char (&target)[CurrentSatelliteNameSize], const char* name) {
    std::strncpy(target, name, CurrentSatelliteNameSize - 1);
    target[CurrentSatelliteNameSize - 1] = '\0';
}

// Handles one piece inside the block; a piece matches at most one key.
void ApplyPiece(const std::string& piece, std::string& selected) {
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
        SatelliteDatabase->Load(name.c_str());
        SatelliteDatabase->FileName = name;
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

void ReadSettingsFile(const char* path) {
    std::string bytes;
    if (path == nullptr || !ReadWholeFile(path, bytes)) {
        return;
    }
    const std::string text = AsText(bytes);
    PieceReader pieces(text);
    bool inBlock = false;
    std::string selected;
    std::string piece;
    while (pieces.Next(piece)) {
        if (piece == BlockStart) {
            inBlock = true;
        }
        if (piece == BlockEnd) {
            inBlock = false;
        }
        if (inBlock) {
            ApplyPiece(piece, selected);
        }
    }
    if (!selected.empty() && SatelliteDatabase->Open != 0) {
        if (const char* chosen = ChosenSatellite(selected.c_str())) {
            const std::string name(chosen);
            CopyName(CurrentSatelliteName, name.c_str());
        }
    }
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
    out += "Database=" + SatelliteDatabase->FileName + "\r\n";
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
