// Two-line element files: reading, storing every set into a database that holds a satellite
// and a location already, and the exponent field on its own; whatever went in comes back
// whole from a save and a load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/data/element_import.h"
#include "app/data/two_line_reader.h"
#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<ElementSet> sets = ReadTwoLineSets(bytes);
    Satellitendatenbank database;
    database.AddGeoSatellite("ASTRA", 19.2);
    database.AddLocation("HOME", 12.2, 51.2, 100.0);
    bool answer = false;
    StoreElementSets(database, sets, [&answer](const char*) { return answer = !answer; });
    CheckDatabaseRoundTrip(database);
    const std::string text(bytes);
    ParseTleExponentField(text.c_str());
    return 0;
}
