// Program-wide state shared by the program's windows, dialogs, commands and timer.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/data/satellite_database.h"

struct SiteSettingsRecord {
    double Longitude;             // degrees
    double Latitude;              // degrees
    double Altitude;              // metres
    std::int16_t UtcOffset;       // whole hours from the PC clock to UTC
    std::int16_t UpdateInterval;  // units of 30 s
    double MinElevation;          // degrees
};

// The values the main-window set-up gives the site settings before the settings file is read.
inline constexpr SiteSettingsRecord DefaultSiteSettings{12.2, 51.2, 100.0, -1, 2, 3.0};

struct RotatorSteps {
    std::int16_t Horizontal;
    std::int16_t Vertical;
};

inline constexpr std::size_t CurrentSatelliteNameSize = 20;  // 19 characters and the zero
inline constexpr std::size_t KeplerEditNameSize = MaxRecordNameLength + 1;

// The one database object; it exists, closed, named "new.sdb" and empty, before main runs
// and before any other program-wide initialiser, and is never replaced or freed.
extern Satellitendatenbank* const SatelliteDatabase;

extern char CurrentSatelliteName[CurrentSatelliteNameSize];
// CurrentSatelliteName = name, cut to its 19 characters.
void SetCurrentSatelliteName(std::string_view name);
extern SiteSettingsRecord SiteSettings;
extern std::int8_t RotatorPort;  // 0 = no rotator
extern std::int16_t MotorStatus;
extern RotatorSteps LastRotatorPosition;
extern RotatorSteps ZeroPoint;
extern KeplerElements KeplerEdit;
extern char KeplerEditName[KeplerEditNameSize];
