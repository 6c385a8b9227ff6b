/*
 * Saves the database, loads that file into a second database, saves this one too and compares the
 * two files as text, not the objects in memory. The text is cut into pairs of name and data line
 * for each section, and pairs of neighbouring equal names are sorted before the comparison, since
 * a load may reorder them. Equal bytes are demanded only where no such repeat exists. A failed
 * step or a difference prints its reason and traps.
 */
#include "fuzz/round_trip.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/temp_input.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "round trip: %s\n", why);
    __builtin_trap();
}

// Binary mode keeps the "\r\n" pairs that RecordsOf splits on.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Records = std::vector<std::pair<std::string, std::string>>;  // name line, data line

struct FileRecords {
    Records satellites;
    Records locations;
};

// The records of a file that Save wrote: pairs of lines up to each section's end mark.
FileRecords RecordsOf(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            Fail("a line without its line end");
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    FileRecords records;
    std::size_t i = 3;
    for (; i + 1 < lines.size() && lines[i + 1] != "[Locations]"; i += 2) {
        records.satellites.emplace_back(lines[i], lines[i + 1]);
    }
    for (i += 2; i + 1 < lines.size() && lines[i + 1] != "[End]"; i += 2) {
        records.locations.emplace_back(lines[i], lines[i + 1]);
    }
    return records;
}

// Sorts the data lines within each run of equal names.
Records Grouped(Records records) {
    // Only neighbours form a run, so the order of different names still counts: (A,2) (A,1) (B,0)
    // becomes (A,1) (A,2) (B,0).
    for (std::size_t start = 0; start < records.size();) {
        std::size_t end = start + 1;
        while (end < records.size() && records[end].first == records[start].first) {
            ++end;
        }
        std::sort(records.begin() + static_cast<std::ptrdiff_t>(start),
                  records.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
    }
    return records;
}

bool HasRepeatedName(const Records& records) {
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i].first == records[i - 1].first) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CheckDatabaseRoundTrip(Satellitendatenbank& database) {
    database.FileName = FuzzFolder() + "/round-trip-1.sdb";
    if (!database.Save()) {
        Fail("Save failed");
    }
    const std::string first = ReadFile(database.FileName);

    Satellitendatenbank loaded;
    // Starts as a failure, so a Load that leaves it untouched cannot pass.
    LoadOutcome outcome = LoadOutcome::NotOpened;
    loaded.Load(database.FileName.c_str(), &outcome);
    if (outcome != LoadOutcome::Read) {
        Fail("Load of what Save wrote did not read it as a sound file");
    }
    loaded.FileName = FuzzFolder() + "/round-trip-2.sdb";
    if (!loaded.Save()) {
        Fail("second Save failed");
    }
    const std::string second = ReadFile(loaded.FileName);

    const FileRecords before = RecordsOf(first);
    const FileRecords after = RecordsOf(second);
    if (Grouped(before.satellites) != Grouped(after.satellites)) {
        Fail("the satellites read back differ from those saved");
    }
    if (Grouped(before.locations) != Grouped(after.locations)) {
        Fail("the locations read back differ from those saved");
    }
    // The groups matched, so both files have the same sequence of names and testing the first
    // covers both.
    if (!HasRepeatedName(before.satellites) && !HasRepeatedName(before.locations) &&
        first != second) {
        Fail("the second Save gave other bytes");
    }
}
