// Kulmo.ini: reading any bytes into the program-wide settings, from a fresh start each time,
// and then the round trip: what the reader took in, the writer writes and the reader reads
// back, whole and understood, so that a second write gives identical bytes. Database lines
// name files relative to the working folder, which is the fuzz folder; it is emptied before
// each input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/data/program_state.h"
#include "app/data/settings_file.h"
#include "fuzz/temp_input.h"

namespace {

void FreshStart() {
    SatelliteDatabase->Clear();
    SatelliteDatabase->Open = 0;
    SatelliteDatabase->FileName = "new.sdb";
    SiteSettings = DefaultSiteSettings;
    CurrentSatelliteName[0] = '\0';
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads path from a fresh start and writes the settings to written; gives what was written.
// A file that the writer wrote must read as understood.
std::string ReadAndWrite(const std::string& path, const std::string& written, bool wasWritten) {
    FreshStart();
    const SettingsFileOutcome outcome = ReadSettingsFile(path.c_str());
    if (wasWritten && outcome != SettingsFileOutcome::Read) {
        std::fprintf(stderr, "round trip: a written settings file did not read as understood\n");
        __builtin_trap();
    }
    if (!WriteSettingsFile(written.c_str())) {
        std::fprintf(stderr, "round trip: the settings file could not be written\n");
        __builtin_trap();
    }
    return ReadFile(written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (chdir(FuzzFolder().c_str()) != 0) {
        std::perror("chdir");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzFolder(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    FreshStart();
    const std::string path = WriteFuzzInput("Kulmo.ini", data, size);
    ReadSettingsFile(path.c_str());
    if (std::memchr(CurrentSatelliteName, '\0', sizeof CurrentSatelliteName) == nullptr) {
        __builtin_trap();
    }
    // The written files carry a control byte in their names, which no Database line of a
    // written file can name, so that reading them loads the same database files each time.
    const std::string first = FuzzFolder() + "/\x01written-1.ini";
    const std::string second = FuzzFolder() + "/\x01written-2.ini";
    const std::string third = FuzzFolder() + "/\x01written-3.ini";
    ReadAndWrite(path, first, false);
    const std::string once = ReadAndWrite(first, second, true);
    const std::string twice = ReadAndWrite(second, third, true);
    if (once != twice) {
        std::fprintf(stderr, "round trip: the settings read back were written otherwise\n");
        __builtin_trap();
    }
    return 0;
}
