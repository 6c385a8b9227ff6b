// The satellite and location database: two singly linked lists kept in name order, the name
// of the .sdb file they belong to and a flag that says whether a database is open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// How a Load went.
enum class LoadOutcome {
    NotOpened,   // the file could not be opened: nothing changed
    Read,        // read to its end mark, as a file that Save wrote is read
    Damaged,     // read, but the reader met damage (see Load); what it understood was added
    ReadFailed,  // a read error, or a line longer than any database line: nothing changed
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

    // Adds the satellites and locations of a .sdb file, read line by line. When the file
    // opens, Open becomes 1; a file that cannot be opened changes nothing and gives false.
    // When a read fails part-way, or a line is longer than 16 MiB (no database line comes
    // near), whatever the load had added is taken out again: nothing changes and false is
    // given. outcome, when given, tells which of these happened, and whether the reading met
    // damage: it ended without reaching the "[End]" line through the end of the locations, or
    // a line other than a blank one (empty or blanks only) followed that line, or a
    // satellite's data line did not begin with "G" or "M" or did not give all its numbers,
    // or a location's numbers line did not give all three. An empty file holds nothing to
    // lose and counts as read.
    bool Load(const char* fileName, LoadOutcome* outcome = nullptr);

    std::uint8_t Open;            // 1 once a database was loaded, created or opened
    std::string FileName;         // "new.sdb" when new
    LocationRecord* Locations;    // first location in name order, or null
    SatelliteRecord* Satellites;  // first satellite in name order, or null

  private:
    // Ordered indexes of the names beside the two lists, so that adding in name order and
    // finding a name take no walk along a list. The lists and their order stay as they are.
    struct Indexes;
    std::unique_ptr<Indexes> indexes;

    SatelliteRecord* InsertSatellite(SatelliteRecord* record);
    LocationRecord* InsertLocation(LocationRecord* record);
    // Takes that very record out of its list and frees it.
    void RemoveRecord(SatelliteRecord* record);
    void RemoveRecord(LocationRecord* record);
    LoadOutcome ReadFile(const char* fileName);
};
