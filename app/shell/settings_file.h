// The settings file Kulmo.ini: site settings, database files and the chosen satellite.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/data/database_file.h"

inline constexpr const char* kSettingsFileName = "Kulmo.ini";

// Told of each database file a Database= line loaded, with how the load went.
using DatabaseLoadReporter =
    std::function<void(const std::string& fileName, const DatabaseFileLoad& load)>;

// Reads the settings file line by line into SiteSettings, loads the database files it names
// into SatelliteDatabase (LoadDatabaseFile, so that a damaged file is copied first and a
// failed read leaves the database closed) and chooses CurrentSatelliteName. A file that cannot
// be opened changes nothing. Lines are taken whole; a line longer than MaxTextLineLength keeps
// only its first MaxTextLineLength bytes. Gives false when the file was read only in part (a
// read failed, or a line was cut): then it should not be written over.
bool ReadSettingsFile(const char* path = kSettingsFileName,
                      const DatabaseLoadReporter& report = {});

// Writes the whole settings file from SiteSettings, SatelliteDatabase and
// CurrentSatelliteName. The old file is replaced only when the whole new content was
// written; false, with the old file unchanged, on failure. A database file name that the
// file cannot carry (FileNameFitsSettingsFile) is written as "new.sdb".
bool WriteSettingsFile(const char* path = kSettingsFileName);

// Whether a file name can stand on a line of the settings file and be read back as it is:
// it holds no byte below 32 (a line break would end the line and start another).
bool FileNameFitsSettingsFile(std::string_view name);
