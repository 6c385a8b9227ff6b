#include "app/data/satellite_database.h"

#include <cstring>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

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

// An ordered index of one list's names. Records of one name stand together in the list
// (it is kept in name order), so for each name the index holds the first and the last record
// of that name in list order; the last record before a name is the last one of the name
// before it in the index. Names compare byte for byte as unsigned values, as std::string
// compares them.
template <typename Record>
class NameIndex {
  public:
    // Links record into the list by the insertion rule: in front when its name is less than
    // the first name; else right behind the last record whose name is less than it, or right
    // behind the first record when that one has the same name and none is less.
    void Insert(Record*& first, Record* record) {
        const std::string_view name(record->Name);
        auto at = groups.lower_bound(name);
        const bool known = at != groups.end() && at->first == name;
        Record* after = nullptr;
        if (at != groups.begin()) {
            after = std::prev(at)->second.last;
        } else if (known) {
            after = first;
        }
        if (after == nullptr) {
            record->Next = first;
            first = record;
        } else {
            record->Next = after->Next;
            after->Next = record;
        }
        if (!known) {
            groups.emplace_hint(at, std::string(name), Group{record, record});
        } else if (at == groups.begin()) {
            // Behind the first record, which has this name.
            if (at->second.last == first) {
                at->second.last = record;
            }
        } else {
            at->second.first = record;
        }
    }

    // The first record in list order of exactly that name, or null.
    Record* Find(std::string_view name) const {
        const auto at = groups.find(name);
        return at != groups.end() ? at->second.first : nullptr;
    }

    // Unlinks the first record of that name and returns it, or null.
    Record* UnlinkFirst(Record*& first, std::string_view name) {
        const auto at = groups.find(name);
        if (at == groups.end()) {
            return nullptr;
        }
        Record* record = at->second.first;
        Unlink(first, at, Before(at), record);
        return record;
    }

    // Unlinks that very record, which is in the list.
    void Unlink(Record*& first, Record* record) {
        const auto at = groups.find(std::string_view(record->Name));
        Record* previous = Before(at);
        for (Record* r = at->second.first; r != record; r = r->Next) {
            previous = r;
        }
        Unlink(first, at, previous, record);
    }

    void Clear() { groups.clear(); }

  private:
    struct Group {
        Record* first;
        Record* last;
    };
    using Groups = std::map<std::string, Group, std::less<>>;

    // The record in front of the group's first record, or null when that is the list's first.
    Record* Before(typename Groups::iterator at) const {
        return at == groups.begin() ? nullptr : std::prev(at)->second.last;
    }

    void Unlink(Record*& first, typename Groups::iterator at, Record* previous, Record* record) {
        if (previous == nullptr) {
            first = record->Next;
        } else {
            previous->Next = record->Next;
        }
        Group& group = at->second;
        if (group.first == group.last) {
            groups.erase(at);
        } else if (record == group.first) {
            group.first = record->Next;
        } else if (record == group.last) {
            group.last = previous;
        }
        record->Next = nullptr;
    }

    Groups groups;
};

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

struct Satellitendatenbank::Indexes {
    NameIndex<SatelliteRecord> satellites;
    NameIndex<LocationRecord> locations;
};

Satellitendatenbank::Satellitendatenbank()
    : Open(0),
      FileName("new.sdb"),
      Locations(nullptr),
      Satellites(nullptr),
      indexes(std::make_unique<Indexes>()) {}

Satellitendatenbank::~Satellitendatenbank() { Clear(); }

SatelliteRecord* Satellitendatenbank::InsertSatellite(SatelliteRecord* record) {
    indexes->satellites.Insert(Satellites, record);
    return record;
}

LocationRecord* Satellitendatenbank::InsertLocation(LocationRecord* record) {
    indexes->locations.Insert(Locations, record);
    return record;
}

void Satellitendatenbank::RemoveRecord(SatelliteRecord* record) {
    indexes->satellites.Unlink(Satellites, record);
    FreeSatellite(record);
}

void Satellitendatenbank::RemoveRecord(LocationRecord* record) {
    indexes->locations.Unlink(Locations, record);
    delete record;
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
    InsertLocation(record);
}

std::int16_t Satellitendatenbank::HasSatellite(const char* name) const {
    return FindSatellite(name) != nullptr ? 1 : 0;
}

std::int16_t Satellitendatenbank::HasLocation(const char* name) const {
    return FindLocation(name) != nullptr ? 1 : 0;
}

const SatelliteRecord* Satellitendatenbank::FindSatellite(const char* name) const {
    return indexes->satellites.Find(StoredName(name).text);
}

const LocationRecord* Satellitendatenbank::FindLocation(const char* name) const {
    return indexes->locations.Find(StoredName(name).text);
}

void Satellitendatenbank::DeleteSatellite(const char* name) {
    if (SatelliteRecord* record =
            indexes->satellites.UnlinkFirst(Satellites, StoredName(name).text)) {
        FreeSatellite(record);
    }
}

void Satellitendatenbank::DeleteLocation(const char* name) {
    delete indexes->locations.UnlinkFirst(Locations, StoredName(name).text);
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
    indexes->satellites.Clear();
    indexes->locations.Clear();
}

bool NameFitsDatabaseFile(const char* name) {
    return name != nullptr && name[0] != '\0' && name[0] != '[';
}
