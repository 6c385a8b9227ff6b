// Program-wide state shared by the program's windows, dialogs, commands and timer: the state
// that the data level can hold. Each level above keeps its own in one header:
// app/tracking/track_schedule.h (the schedule), app/display/display_window_state.h (the display
// windows, the window buttons, the chart kit's descriptor and the dials' and lamps' handles),
// app/rotor/jog_rules.h (the jog speed and directions) and app/shell/shell_state.h (the status
// bar, the timer, the start-up window and what the database commands remember).
#pragma once

#include <cstdint>
#include <string>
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

// The SelectedSat value that the last ReadSettingsFile read ("" for none): written back as it
// was when no database is open and the database holds no satellite to name.
extern std::string SelectedSatAsRead;
