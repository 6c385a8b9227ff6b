// AMSAT element files: reading, then storing every set, replacing on every clash, into a
// database that holds a satellite and a location already; whatever went in comes back whole
// from a save and a load.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/data/amsat_reader.h"
#include "app/data/element_import.h"
#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<ElementSet> sets =
        ReadAmsatSets(std::string_view(reinterpret_cast<const char*>(data), size));
    Satellitendatenbank database;
    database.AddGeoSatellite("ASTRA", 19.2);
    database.AddLocation("HOME", 12.2, 51.2, 100.0);
    bool answer = false;
    StoreElementSets(database, sets, [&answer](const char*) { return answer = !answer; });
    CheckDatabaseRoundTrip(database);
    return 0;
}
