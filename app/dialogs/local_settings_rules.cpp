/*
 * Converts the local settings to field texts and back, and looks up a location's coordinates as
 * texts. Formatting makes no tests, while ApplyLocalSettings scans each text over the old setting
 * and then tests the result, so a setting kept because its text was unreadable is tested as well.
 * The values it leaves in the record are thus in range whatever the texts held.
 */
#include "app/dialogs/local_settings_rules.h"

#include <cmath>
#include <string_view>

#include "app/data/number_text.h"

namespace {

std::string Fixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

std::string Integer(std::int16_t value) {
    std::string text;
    AppendInteger(text, value);
    return text;
}

void ReadReal(const std::string& text, double& setting) { ScanSettingReal(text.c_str(), setting); }

void ReadInteger(const std::string& text, std::int16_t& setting) {
    ScanSettingInteger(text.c_str(), setting);
}

bool Within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

// The finite test matters here, for plus infinity would pass the comparison; a NaN fails it in any
// case.
bool AtLeast(double value, double low) { return std::isfinite(value) && value >= low; }

}  // namespace

LocalSettingsTexts FormatLocalSettings(const SiteSettingsRecord& settings) {
    LocalSettingsTexts texts;
    texts.Longitude = Fixed(settings.Longitude, 3);
    texts.MinElevation = Fixed(settings.MinElevation, 1);
    texts.Latitude = Fixed(settings.Latitude, 3);
    texts.Altitude = Fixed(settings.Altitude, 3);
    texts.UtcOffset = Integer(settings.UtcOffset);
    texts.UpdateInterval = Integer(settings.UpdateInterval);
    return texts;
}

std::optional<LocationTexts> LocationFieldTexts(const Satellitendatenbank& database,
                                                const char* name) {
    for (const LocationRecord* l = database.Locations; l != nullptr; l = l->Next) {
        if (std::string_view(l->Name) == name) {
            return LocationTexts{Fixed(l->Longitude, 3), Fixed(l->Latitude, 3),
                                 Fixed(l->Altitude, 3)};
        }
    }
    return std::nullopt;
}

bool ScanSettingReal(const char* text, double& value) { return ScanReal(text, value); }

bool ScanSettingInteger(const char* text, std::int16_t& value) {
    // Saturating keeps a large number outside the range tested later: 65538 becomes 32767 and
    // fails the UTC offset test, where a wrap to 16 bits would give 2 and pass.
    return ScanInteger(text, value, IntegerOverflow::Saturate);
}

void ApplyLocalSettings(SiteSettingsRecord& settings, const LocalSettingsTexts& texts) {
    ReadReal(texts.Longitude, settings.Longitude);
    // A value out of range falls back to a default, not to the nearest bound: 181 becomes 0, while
    // 180 itself stays.
    if (!Within(settings.Longitude, -180, 180)) settings.Longitude = 0;

    ReadReal(texts.Latitude, settings.Latitude);
    if (!Within(settings.Latitude, -90, 90)) settings.Latitude = 0;

    ReadReal(texts.Altitude, settings.Altitude);
    if (!AtLeast(settings.Altitude, -100)) settings.Altitude = 100;

    ReadInteger(texts.UtcOffset, settings.UtcOffset);
    if (settings.UtcOffset < -12 || settings.UtcOffset > 12) settings.UtcOffset = 0;

    ReadInteger(texts.UpdateInterval, settings.UpdateInterval);
    // Only the low end is tested: 40000 saturates to 32767 and is kept.
    if (settings.UpdateInterval < 1) settings.UpdateInterval = 1;

    ReadReal(texts.MinElevation, settings.MinElevation);
    if (!AtLeast(settings.MinElevation, 0)) settings.MinElevation = 0;
}
