// File New, Open, Save and Save As on the one database.
#pragma once

#include <cstdint>
#include <string>

#include "app/data/database_file.h"
#include "platform/winapi/types.h"

class TWindow;

// Writes the database to its file name; on failure "Database could not be saved" and false.
bool SaveDatabase(HWND owner);
// The save that runs by itself before File New, File Open and the program's close: as
// SaveDatabase, except that a database emptied by a cancelled File Open and still empty is
// not written over the file, which keeps the satellites it holds. False when the save failed.
bool SaveDatabaseBeforeReplacing(HWND owner);

// File New: save first when open; then an open, empty database named FreeNewDatabaseName().
void NewDatabase(HWND owner);
// The first of new.sdb, new1.sdb, new2.sdb, ... that names no file in the working folder, so
// that the save of a new database never replaces one.
std::string FreeNewDatabaseName();

// File Open, once the database has been saved and emptied: `chosen` is the name picked in the
// dialog, or null when it ended otherwise. A name that the settings file cannot carry is
// refused with RefusedFileNameText and taken as no choice. The file is loaded with
// LoadDatabaseFile and what went wrong is told (ReportDatabaseLoad); the database is open
// afterwards unless that load left it closed.
void EmptyDatabaseForOpen();
void FinishOpenDatabase(const char* chosen, HWND owner = nullptr);

// Save As with the name picked in the dialog: the database is written under it and takes it as
// its file name; on failure the message, and name and file stay as they were. A name that the
// settings file cannot carry is refused with RefusedFileNameText.
bool SaveDatabaseAs(HWND owner, const std::string& fileName);

inline constexpr const char* RefusedFileNameText =
    "A file name must not hold a line break or any other control character";
inline constexpr const char* ReadFailureText = "Database could not be read";

// What the user is told about the load of a database file; empty when it went well.
std::string DatabaseLoadMessage(const std::string& fileName, const DatabaseFileLoad& load);
// Shows that message, if any, in a message box captioned "Error".
void ReportDatabaseLoad(HWND owner, const std::string& fileName, const DatabaseFileLoad& load);
// The same at start-up, before the main window exists.
void ReportStartupDatabaseLoad(const std::string& fileName, const DatabaseFileLoad& load);

// Whether the database is the one a cancelled File Open left behind (empty, over a file that
// may still hold satellites).
bool DatabaseEmptiedByCancelledOpen();

// A short print of what a save of the database would write: its file name and its records.
// Equal prints mean that the database was not changed between them.
std::uint64_t DatabaseFingerprint();
