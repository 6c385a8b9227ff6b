// Two-line element files: reading, storing every set, and the exponent field on its own.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/data/element_import.h"
#include "app/data/two_line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<ElementSet> sets = ReadTwoLineSets(bytes);
    Satellitendatenbank database;
    bool answer = false;
    StoreElementSets(database, sets, [&answer](const char*) { return answer = !answer; });
    const std::string text(bytes);
    ParseTleExponentField(text.c_str());
    return 0;
}
