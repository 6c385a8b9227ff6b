// The property the fuzz targets check of every database they build: Save writes it and Load
// reads it back as the same database (the same names in the same order, the same kinds, the
// numbers as Save writes them), without damage, and a second Save gives identical bytes.
//
// Records of one name are compared as a group whatever their order within it: the insertion
// rule puts a later record of a name in front of the earlier ones (behind the first record of
// the list), so such records come back from a save and a load in another order.
#pragma once

#include "app/data/satellite_database.h"

// Traps, after telling why on stderr, when the property does not hold. Uses the database's
// FileName for its files.
void CheckDatabaseRoundTrip(Satellitendatenbank& database);
