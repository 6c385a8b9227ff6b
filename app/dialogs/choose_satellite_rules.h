// The rules of the choose-satellite dialog: the entry its list opens on.
#pragma once

#include "app/data/satellite_database.h"

// The index, in database order, of the first satellite named exactly as current (letter case
// counting); 0, the first name, when none is.
int ChooseSatelliteStartIndex(const Satellitendatenbank& database, const char* current);
