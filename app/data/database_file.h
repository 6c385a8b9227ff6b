// Loading a .sdb file as the program opens a database (at start-up and with File Open), so
// that no later save can lose what the file holds.
#pragma once

#include <string>

#include "app/data/satellite_database.h"

// The suffix of the copy kept of a damaged database file.
inline constexpr const char* DamagedCopySuffix = ".damaged";

struct DatabaseFileLoad {
    LoadOutcome Outcome = LoadOutcome::NotOpened;  // as Load told it
    // For a damaged file: the copy of it made before anything could replace it; empty when
    // none could be made.
    std::string DamagedCopy;
};

// Loads the file into database with Load. When a read failed, the database is left closed
// (Open 0), so that nothing is saved over the file. When the reading met damage, the file is
// first copied whole to a free name beside it (<name>.damaged, <name>.damaged.1, ...), unless
// one of those copies holds its bytes already; when no copy can be made, the database is
// emptied and closed.
DatabaseFileLoad LoadDatabaseFile(Satellitendatenbank& database, const std::string& fileName);
