// File New, Open, Save and Save As on the one database.
#pragma once

#include <string>

#include "platform/winapi/types.h"

class TWindow;

// Writes the database to its file name; on failure "Database could not be saved" and false.
bool SaveDatabase(HWND owner);
// The save that runs by itself before File New, File Open and the program's close: as
// SaveDatabase, except that a database emptied by a cancelled File Open and still empty is
// not written over the file, which keeps the satellites it holds.
void SaveDatabaseBeforeReplacing(HWND owner);

// File New: save first when open; then an open, empty database named "new.sdb".
void NewDatabase(HWND owner);

// File Open, once the database has been saved and emptied: `chosen` is the name picked in the
// dialog, or null when it ended otherwise.
void EmptyDatabaseForOpen();
void FinishOpenDatabase(const char* chosen);

// Save As with the name picked in the dialog: the database is written under it and takes it as
// its file name; on failure the message, and name and file stay as they were.
bool SaveDatabaseAs(HWND owner, const std::string& fileName);

// Whether the database is the one a cancelled File Open left behind (empty, over a file that
// may still hold satellites).
bool DatabaseEmptiedByCancelledOpen();
