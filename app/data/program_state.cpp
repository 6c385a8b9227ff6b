#include "app/data/program_state.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Storage of the one database object. It is never destroyed: the object lives until the
// program ends, also for code that runs while other program-wide objects are torn down.
union DatabaseStorage {
    constexpr DatabaseStorage() : unused() {}
    ~DatabaseStorage() {}
    char unused;
    Satellitendatenbank object;
};

constinit DatabaseStorage storage;

// Constructs the database before the initialisers of other program-wide objects run, so
// that they may already use it.
struct DatabaseConstruction {
    DatabaseConstruction() { new (&storage.object) Satellitendatenbank; }
};

DatabaseConstruction construction __attribute__((init_priority(101)));

}  // namespace

Satellitendatenbank* const SatelliteDatabase = &storage.object;

char CurrentSatelliteName[CurrentSatelliteNameSize] = {};
SiteSettingsRecord SiteSettings = {};
std::int8_t RotatorPort = 0;
std::int16_t MotorStatus = 0;
RotatorSteps LastRotatorPosition = {};
RotatorSteps ZeroPoint = {};
KeplerElements KeplerEdit = {};
char KeplerEditName[KeplerEditNameSize] = {};
std::string SelectedSatAsRead;

void SetCurrentSatelliteName(std::string_view name) {
    const std::size_t length = std::min(name.size(), CurrentSatelliteNameSize - 1);
    std::memcpy(CurrentSatelliteName, name.data(), length);
    CurrentSatelliteName[length] = '\0';
}
