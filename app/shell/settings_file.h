// The settings file Kulmo.ini: site settings, database files and the chosen satellite.
#pragma once

// Reads the settings file into SiteSettings, loads the database files it names into
// SatelliteDatabase and chooses CurrentSatelliteName. A file that cannot be opened changes
// nothing.
void ReadSettingsFile(const char* path = "Kulmo.ini");

// Writes the whole settings file from SiteSettings, SatelliteDatabase and
// CurrentSatelliteName. The old file is replaced only when the whole new content was
// written; false, with the old file unchanged, on failure.
bool WriteSettingsFile(const char* path = "Kulmo.ini");
