// Kulmo.ini: reading any bytes into the program-wide settings, from a fresh start each time.
// Database lines name files relative to the working folder, which is the fuzz folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/data/program_state.h"
#include "app/shell/settings_file.h"
#include "fuzz/temp_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (chdir(FuzzFolder().c_str()) != 0) {
        std::perror("chdir");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SatelliteDatabase->Clear();
    SatelliteDatabase->Open = 0;
    SatelliteDatabase->FileName = "new.sdb";
    SiteSettings = DefaultSiteSettings;
    CurrentSatelliteName[0] = '\0';
    const std::string path = WriteFuzzInput("Kulmo.ini", data, size);
    ReadSettingsFile(path.c_str());
    if (std::memchr(CurrentSatelliteName, '\0', sizeof CurrentSatelliteName) == nullptr) {
        __builtin_trap();
    }
    return 0;
}
