// .sdb files: loading any bytes, walking what was loaded, and then the round trip: what the
// file put into the database comes back whole from a save and a load.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/data/satellite_database.h"
#include "fuzz/round_trip.h"
#include "fuzz/temp_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteFuzzInput("input.sdb", data, size);
    Satellitendatenbank database;
    if (!database.Load(path.c_str()) || database.Open != 1) {
        __builtin_trap();
    }
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
        // A record holds a name that fits and exactly one of longitude and elements.
        if (std::strlen(s->Name) > MaxRecordNameLength ||
            (s->Longitude == nullptr) == (s->Elements == nullptr) ||
            database.HasSatellite(s->Name) != 1) {
            __builtin_trap();
        }
    }
    for (const LocationRecord* l = database.Locations; l != nullptr; l = l->Next) {
        if (std::strlen(l->Name) > MaxRecordNameLength || database.HasLocation(l->Name) != 1) {
            __builtin_trap();
        }
    }
    CheckDatabaseRoundTrip(database);
    return 0;
}
