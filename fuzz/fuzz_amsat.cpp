// AMSAT element files: reading, then storing every set, replacing on every clash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/data/amsat_reader.h"
#include "app/data/element_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<ElementSet> sets =
        ReadAmsatSets(std::string_view(reinterpret_cast<const char*>(data), size));
    Satellitendatenbank database;
    bool answer = false;
    StoreElementSets(database, sets, [&answer](const char*) { return answer = !answer; });
    return 0;
}
