#include "app/data/satellite_database.h"

#include <cstring>

namespace {

// The stored form of a name: at most MaxRecordNameLength characters.
struct StoredName {
    char text[MaxRecordNameLength + 1];

    explicit StoredName(const char* name) {
        std::size_t length = 0;
        if (name != nullptr) {
            while (length < MaxRecordNameLength && name[length] != '\0') {
                ++length;
            }
            std::memcpy(text, name, length);
        }
        text[length] = '\0';
    }
};

// Byte order of unsigned 8-bit values, up to the terminator.
int CompareNames(const char* left, const char* right) { return std::strcmp(left, right); }

bool NameLess(const char* left, const char* right) { return CompareNames(left, right) < 0; }

bool NameEqual(const char* left, const char* right) { return CompareNames(left, right) == 0; }

// Inserts record into the list starting at first: in front when its name is less than the
// first name, else right after the last record whose successor's name is not less than it.
// last is the list's last record; appending a name greater than the last one is direct.
template <typename Record>
void InsertInNameOrder(Record*& first, Record*& last, Record* record) {
    record->Next = nullptr;
    if (first == nullptr) {
        first = record;
        last = record;
        return;
    }
    if (NameLess(record->Name, first->Name)) {
        record->Next = first;
        first = record;
        return;
    }
    Record* at = first;
    if (NameLess(last->Name, record->Name)) {
        at = last;
    } else {
        while (at->Next != nullptr && NameLess(at->Next->Name, record->Name)) {
            at = at->Next;
        }
    }
    record->Next = at->Next;
    at->Next = record;
    if (record->Next == nullptr) {
        last = record;
    }
}

template <typename Record>
const Record* FindByName(const Record* first, const char* name) {
    const StoredName wanted(name);
    for (const Record* record = first; record != nullptr; record = record->Next) {
        if (NameEqual(record->Name, wanted.text)) {
            return record;
        }
    }
    return nullptr;
}

// Unlinks the first record of that name and returns it, or null.
template <typename Record>
Record* UnlinkByName(Record*& first, Record*& last, const char* name) {
    const StoredName wanted(name);
    Record* previous = nullptr;
    for (Record* record = first; record != nullptr; previous = record, record = record->Next) {
        if (!NameEqual(record->Name, wanted.text)) {
            continue;
        }
        if (previous == nullptr) {
            first = record->Next;
        } else {
            previous->Next = record->Next;
        }
        if (last == record) {
            last = previous;
        }
        return record;
    }
    return nullptr;
}

void FreeSatellite(SatelliteRecord* record) {
    delete record->Longitude;
    delete record->Elements;
    delete record;
}

SatelliteRecord* NewSatellite(const char* name) {
    auto* record = new SatelliteRecord{};
    std::memcpy(record->Name, StoredName(name).text, sizeof record->Name);
    return record;
}

}  // namespace

Satellitendatenbank::Satellitendatenbank()
    : Open(0),
      FileName("new.sdb"),
      Locations(nullptr),
      Satellites(nullptr),
      lastLocation(nullptr),
      lastSatellite(nullptr) {}

Satellitendatenbank::~Satellitendatenbank() { Clear(); }

void Satellitendatenbank::InsertSatellite(SatelliteRecord* record) {
    InsertInNameOrder(Satellites, lastSatellite, record);
}

void Satellitendatenbank::AddGeoSatellite(const char* name, double longitude) {
    SatelliteRecord* record = NewSatellite(name);
    record->Longitude = new double(longitude);
    InsertSatellite(record);
}

void Satellitendatenbank::AddOrbitSatellite(const char* name, double meanAnomaly,
                                            double rightAscension, double argumentOfPerigee,
                                            double inclination, double eccentricity,
                                            double meanMotion, double decay,
                                            double ballisticCoefficient, double bstar,
                                            double epochDay, std::int16_t epochYear) {
    SatelliteRecord* record = NewSatellite(name);
    record->Elements = new KeplerElements{
        meanAnomaly, rightAscension, argumentOfPerigee,    inclination, eccentricity,
        meanMotion,  decay,          ballisticCoefficient, bstar,       epochDay,
        epochYear};
    InsertSatellite(record);
}

void Satellitendatenbank::AddLocation(const char* name, double longitude, double latitude,
                                      double altitude) {
    auto* record = new LocationRecord{};
    std::memcpy(record->Name, StoredName(name).text, sizeof record->Name);
    record->Longitude = longitude;
    record->Latitude = latitude;
    record->Altitude = altitude;
    InsertInNameOrder(Locations, lastLocation, record);
}

std::int16_t Satellitendatenbank::HasSatellite(const char* name) const {
    return FindSatellite(name) != nullptr ? 1 : 0;
}

std::int16_t Satellitendatenbank::HasLocation(const char* name) const {
    return FindLocation(name) != nullptr ? 1 : 0;
}

const SatelliteRecord* Satellitendatenbank::FindSatellite(const char* name) const {
    return FindByName(Satellites, name);
}

const LocationRecord* Satellitendatenbank::FindLocation(const char* name) const {
    return FindByName(Locations, name);
}

void Satellitendatenbank::DeleteSatellite(const char* name) {
    if (SatelliteRecord* record = UnlinkByName(Satellites, lastSatellite, name)) {
        FreeSatellite(record);
    }
}

void Satellitendatenbank::DeleteLocation(const char* name) {
    delete UnlinkByName(Locations, lastLocation, name);
}

void Satellitendatenbank::Clear() {
    for (SatelliteRecord* record = Satellites; record != nullptr;) {
        SatelliteRecord* next = record->Next;
        FreeSatellite(record);
        record = next;
    }
    for (LocationRecord* record = Locations; record != nullptr;) {
        LocationRecord* next = record->Next;
        delete record;
        record = next;
    }
    Satellites = nullptr;
    Locations = nullptr;
    lastSatellite = nullptr;
    lastLocation = nullptr;
}

bool NameFitsDatabaseFile(const char* name) {
    return name != nullptr && name[0] != '\0' && name[0] != '[';
}
