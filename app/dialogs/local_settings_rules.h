// The rules of the "Local Settings" dialog: the texts its fields show for the settings and for
// a picked location, and how OK reads them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/data/program_state.h"

// The texts of the six fields 102..107.
struct LocalSettingsTexts {
    std::string Longitude;       // 102, "%.3lf"
    std::string Latitude;        // 103, "%.3lf"
    std::string Altitude;        // 104, "%.3lf"
    std::string UtcOffset;       // 105, "%i"
    std::string UpdateInterval;  // 106, "%i"
    std::string MinElevation;    // 107, "%.1lf"
};

// The texts the set-up shows for the settings, as they are, whole, without a range test.
LocalSettingsTexts FormatLocalSettings(const SiteSettingsRecord& settings);

// The coordinates a picked location puts into fields 102..104 ("%.3lf" each).
struct LocationTexts {
    std::string Longitude, Latitude, Altitude;
};
// The first location of exactly that name in list order, as texts; none when there is no
// such location.
std::optional<LocationTexts> LocationFieldTexts(const Satellitendatenbank& database,
                                                const char* name);

// "%lf" and "%i" as the OK step reads a field: leading white space skipped, the longest valid
// prefix taken. Without a valid prefix the value is left alone and false is answered. An
// integer beyond the signed 16-bit range saturates to it.
bool ScanSettingReal(const char* text, double& value);
bool ScanSettingInteger(const char* text, std::int16_t& value);

// The OK step: each field in the order 102..107 is read into its setting (a field that does
// not parse keeps the setting), then the setting is range-tested and, outside its range,
// replaced: longitude -180..180 else 0, latitude -90..90 else 0, altitude -100 or more else
// 100, UTC offset -12..12 else 0, update interval 1 or more else 1, minimum elevation 0 or
// more else 0. A value that is not a finite number lies outside every range.
void ApplyLocalSettings(SiteSettingsRecord& settings, const LocalSettingsTexts& texts);
