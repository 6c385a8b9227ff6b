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

// How a reading of the settings file went.
enum class SettingsFileOutcome {
    Missing,        // no file of that name: nothing changed
    Read,           // read whole, and every line was understood
    NotUnderstood,  // read whole, but the reader did not understand all of it (see below)
    ReadInPart,     // a read failed, or a line was cut: it must not be written over
    NotReadable,    // there, but it could not be opened for reading: it must not be written over
};

// Reads the settings file line by line into SiteSettings, loads the database files it names
// into SatelliteDatabase (LoadDatabaseFile, so that a damaged file is copied first and a
// failed read leaves the database closed; a line naming a file that this reading has loaded
// already, the same file on disk, is skipped) and chooses CurrentSatelliteName. A file that
// cannot be opened changes nothing. Lines are taken whole; a line longer than
// MaxTextLineLength keeps only its first MaxTextLineLength bytes.
//
// A file that was read whole counts as not understood when no "[Kulmo_Optionen]" line was
// read, or when a line before an "[End_Optionen]" line (or any line, where none follows) is
// neither blank, nor a section line, nor one of the reader's keys; a line that holds a zero
// byte, or a carriage return with more than blanks after it, is none of these, for the reader
// does not see all of it. A file of blank lines only holds nothing to lose and counts as read,
// and so does every file that WriteSettingsFile wrote.
SettingsFileOutcome ReadSettingsFile(const char* path = kSettingsFileName,
                                     const DatabaseLoadReporter& report = {});

// The suffix of the copy kept of a settings file that was not understood.
inline constexpr const char* SettingsDamagedCopySuffix = ".damaged";

struct SettingsFileLoad {
    SettingsFileOutcome Outcome = SettingsFileOutcome::Missing;
    // For a file not understood: the copy of it made before anything could replace it
    // (CopyToFreeName); empty when none could be made.
    std::string DamagedCopy;
    // Whether the end of the program may write the file over.
    bool MayBeWritten = true;
};

// ReadSettingsFile, and then for a file not understood a copy of it at a free name beside it
// (<path>.damaged, <path>.damaged.1, ..., unless one holds its bytes already). A file that
// could not be read whole, or not understood and not copied, may not be written over.
SettingsFileLoad LoadSettingsFile(const char* path = kSettingsFileName,
                                  const DatabaseLoadReporter& report = {});

// What the user is told about that load; empty when there is nothing to tell.
std::string SettingsFileMessage(const std::string& path, const SettingsFileLoad& load);

// Writes the whole settings file from SiteSettings, SatelliteDatabase and
// CurrentSatelliteName. The old file is replaced only when the whole new content was
// written; false, with the old file unchanged, on failure. A database file name that the
// file cannot carry (FileNameFitsSettingsFile) is written as "new.sdb", and a satellite name
// that it cannot carry is not written.
bool WriteSettingsFile(const char* path = kSettingsFileName);

// Whether a file name can stand on a line of the settings file and be read back as it is:
// it holds no byte below 32 (a line break would end the line and start another).
bool FileNameFitsSettingsFile(std::string_view name);
