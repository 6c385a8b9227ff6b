/*
 * Walks the list counting records until a name matches; an empty list also gives 0, with nothing
 * there to select.
 */
#include "app/dialogs/choose_satellite_rules.h"

#include <cstring>

int ChooseSatelliteStartIndex(const Satellitendatenbank& database, const char* current) {
    int index = 0;
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next, ++index)
        if (std::strcmp(s->Name, current) == 0) return index;
    return 0;
}
