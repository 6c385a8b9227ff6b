/*
 * Works out which satellites stand high enough, writes each as a list line with aligned columns,
 * and turns the chosen line back into a name. SetupWindow fills the list once from
 * VisibleSatelliteLines, with SatellitePositionNow as the source of positions. CmChooseSatellite
 * has only the line's text to go by, so writing and reading a line must share the NameLength rule.
 */
#include "app/dialogs/visible_satellites_dialog.h"

#include "app/data/number_text.h"
#include "app/data/program_state.h"
#include "app/tracking/tracking_commands.h"
#include "resources/resource_ids.h"

namespace {

constexpr std::size_t kNameColumns = 13;

bool NameCharacter(char c) {
    const unsigned char code = static_cast<unsigned char>(c);
    return code >= 33 && code <= 127;
}

std::size_t NameLength(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0' && NameCharacter(text[length])) ++length;
    return length;
}

}  // namespace

std::string VisibleSatelliteLine(const char* name, double azimuth, double elevation) {
    std::string line(kNameColumns, ' ');
    AppendFormatted(line, "Azim.:%5.1lf\xB0      Elev.:%5.1lf\xB0", azimuth, elevation);
    const std::size_t length = name != nullptr ? NameLength(name) : 0;
    // A name of 8 characters overwrites 8 of the 13 blanks and leaves 5. From 13 characters on no
    // blank would remain, so one is added and the rest of the line moves right; NameOfVisibleLine
    // needs that blank to find the name's end.
    if (length < kNameColumns)
        line.replace(0, length, name, length);
    else
        line.replace(0, kNameColumns, std::string(name, length) + ' ');
    return line;
}

std::string NameOfVisibleLine(const std::string& line) {
    return line.substr(0, NameLength(line.c_str()));
}

std::optional<OrbitFix> SatellitePositionNow(const SatelliteRecord& satellite) {
    // The longitude is tested first, so a record that has both counts as geosynchronous; one with
    // neither gets no position and therefore no line.
    if (satellite.Longitude != nullptr) return GeoSatellitePosition(*satellite.Longitude);
    if (satellite.Elements != nullptr)
        return OrbitSatellitePosition(*satellite.Elements, ReadClockMoment());
    return std::nullopt;
}

std::vector<std::string> VisibleSatelliteLines(const Satellitendatenbank& database,
                                               double minElevation, const PositionNow& position) {
    std::vector<std::string> lines;
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
        const std::optional<OrbitFix> fix = position(*s);
        // The fix must be tested before its elevation is read, as it may be empty.
        if (fix && fix->Elevation >= minElevation)
            lines.push_back(VisibleSatelliteLine(s->Name, fix->Azimuth, fix->Elevation));
    }
    return lines;
}

DEFINE_RESPONSE_TABLE1(AktivSatDialog, TDialog)
EV_COMMAND(IDC_VISIBLE_CHOOSE, CmChooseSatellite), END_RESPONSE_TABLE;

AktivSatDialog::AktivSatDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

AktivSatDialog::~AktivSatDialog() = default;

void AktivSatDialog::SetupWindow() {
    TDialog::SetupWindow();
    TListBox list(this, IDC_VISIBLE_LIST);
    for (const std::string& line :
         VisibleSatelliteLines(*SatelliteDatabase, SiteSettings.MinElevation, SatellitePositionNow))
        list.AddString(line.c_str());
    list.SetSelIndex(0);
}

void AktivSatDialog::CmChooseSatellite() {
    TListBox list(this, IDC_VISIBLE_LIST);
    if (list.GetCount() <= 0) return;
    int index = list.GetSelIndex();
    if (index < 0) index = 0;
    SetCurrentSatelliteName(NameOfVisibleLine(list.GetString(index)));
}
