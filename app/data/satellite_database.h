// The satellite and location database: two singly linked lists kept in name order, the name
// of the .sdb file they belong to and a flag that says whether a database is open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Longest satellite or location name; longer names are cut to this many characters.
inline constexpr std::size_t MaxRecordNameLength = 14;

// Whether a satellite or location name can be written to the .sdb file and read back as the
// same record: not empty (the reader drops an empty name) and not beginning with "[" (which
// the reader takes as the start of a section). Importers and editors store no other name.
bool NameFitsDatabaseFile(const char* name);

struct KeplerElements {
    double MeanAnomaly;        // degrees
    double RightAscension;     // of the ascending node, degrees
    double ArgumentOfPerigee;  // degrees
    double Inclination;        // degrees
    double Eccentricity;
    double MeanMotion;            // revolutions per day
    double Decay;                 // first time derivative of the mean motion
    double BallisticCoefficient;  // second time derivative of the mean motion
    double Bstar;                 // BSTAR drag term
    double EpochDay;              // day of the year with its fraction
    std::int16_t EpochYear;       // two-digit year

    bool operator==(const KeplerElements&) const = default;
};

struct SatelliteRecord {
    char Name[MaxRecordNameLength + 1];
    // Exactly one of the two is set: Longitude for a geosynchronous satellite (degrees),
    // Elements for one in an elliptical orbit. The database owns both blocks.
    double* Longitude;
    KeplerElements* Elements;
    SatelliteRecord* Next;
};

struct LocationRecord {
    char Name[MaxRecordNameLength + 1];
    double Longitude;  // degrees
    double Latitude;   // degrees
    double Altitude;   // metres
    LocationRecord* Next;
};

class Satellitendatenbank {
  public:
    Satellitendatenbank();
    ~Satellitendatenbank();
    Satellitendatenbank(const Satellitendatenbank&) = delete;
    Satellitendatenbank& operator=(const Satellitendatenbank&) = delete;

    // Names are copied; a null name counts as the empty name, a longer name is cut to
    // MaxRecordNameLength characters here and in every lookup and delete.
    void AddGeoSatellite(const char* name, double longitude);
    void AddOrbitSatellite(const char* name, double meanAnomaly, double rightAscension,
                           double argumentOfPerigee, double inclination, double eccentricity,
                           double meanMotion, double decay, double ballisticCoefficient,
                           double bstar, double epochDay, std::int16_t epochYear);
    void AddLocation(const char* name, double longitude, double latitude, double altitude);

    // 1 when a record of exactly that name exists, else 0.
    std::int16_t HasSatellite(const char* name) const;
    std::int16_t HasLocation(const char* name) const;

    // The first record in list order of exactly that name, or null.
    const SatelliteRecord* FindSatellite(const char* name) const;
    const LocationRecord* FindLocation(const char* name) const;

    // Remove the first record in list order of exactly that name; nothing when there is none.
    void DeleteSatellite(const char* name);
    void DeleteLocation(const char* name);

    // Empties both lists; the open flag and the file name stay.
    void Clear();

    // Writes the database to FileName as a .sdb file. The old file is replaced only when the
    // whole new content was written; on failure it stays as it was and false is returned.
    bool Save() const;

    // Adds the satellites and locations of a .sdb file. When the file opens, Open becomes 1;
    // a file that cannot be opened changes nothing and gives false.
    bool Load(const char* fileName);

    std::uint8_t Open;            // 1 once a database was loaded, created or opened
    std::string FileName;         // "new.sdb" when new
    LocationRecord* Locations;    // first location in name order, or null
    SatelliteRecord* Satellites;  // first satellite in name order, or null

  private:
    // Last record of each list, so that adding in name order does not walk the whole list.
    LocationRecord* lastLocation;
    SatelliteRecord* lastSatellite;

    void InsertSatellite(SatelliteRecord* record);
};
