// Site settings compared value by value, for the tests of the settings dialog.
#pragma once

#include "app/data/program_state.h"

inline bool SameSettings(const SiteSettingsRecord& a, const SiteSettingsRecord& b) {
    return a.Longitude == b.Longitude && a.Latitude == b.Latitude && a.Altitude == b.Altitude &&
           a.UtcOffset == b.UtcOffset && a.UpdateInterval == b.UpdateInterval &&
           a.MinElevation == b.MinElevation;
}
