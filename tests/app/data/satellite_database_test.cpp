/*
 * Checks the in-memory database: two linked lists, satellites and locations, each kept in byte
 * order of the names. Adds, deletes, searches and Clear are called directly, and the lists are
 * then walked from their heads through Next and compared with the expected order. Most of the
 * detail concerns records of equal name, whose place depends on whether they match the first
 * record or a later one. The last test runs random operations on the database and on a simple
 * array model side by side and compares both lists after each step.
 */
#include "app/data/satellite_database.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Follows the links themselves and does not use the search methods, so a wrong link is seen even
// if searching still works.
std::vector<std::string> SatelliteNames(const Satellitendatenbank& database) {
    std::vector<std::string> names;
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
        names.emplace_back(s->Name);
    }
    return names;
}

std::vector<std::string> LocationNames(const Satellitendatenbank& database) {
    std::vector<std::string> names;
    for (const LocationRecord* l = database.Locations; l != nullptr; l = l->Next) {
        names.emplace_back(l->Name);
    }
    return names;
}

// The geosynchronous longitudes in list order; tells records of the same name apart.
std::vector<double> Longitudes(const Satellitendatenbank& database) {
    std::vector<double> values;
    for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
        // Records with elements have no longitude and show up as -999.
        values.push_back(s->Longitude != nullptr ? *s->Longitude : -999.0);
    }
    return values;
}

TEST(Satellitendatenbank, ConstructedClosedNamedNewAndEmpty) {
    Satellitendatenbank database;
    EXPECT_EQ(database.Open, 0);
    EXPECT_EQ(database.FileName, "new.sdb");
    EXPECT_EQ(database.Satellites, nullptr);
    EXPECT_EQ(database.Locations, nullptr);
}

// The same names are added to both lists in the order of added, and each list must then read as
// expected. The label names the row when a check fails.
struct OrderCase {
    const char* label;
    std::vector<std::string> added;
    std::vector<std::string> expected;
};

TEST(Satellitendatenbank, SatellitesAndLocationsStayInByteOrder) {
    // Bytes compare as unsigned: Z is 90 and comes before a, 97, and 0xC4 is 196 and comes after
    // both, even where char is signed.
    const OrderCase cases[] = {
        {"AO-13 AO-10 AO-40", {"AO-13", "AO-10", "AO-40"}, {"AO-10", "AO-13", "AO-40"}},
        {"capitals before small letters", {"aa", "ZZ"}, {"ZZ", "aa"}},
        {"prefix first", {"AO-13", "AO"}, {"AO", "AO-13"}},
        {"high bytes after letters",
         {"\xC4gypten", "Zulu", "alpha"},
         {"Zulu", "alpha", "\xC4gypten"}},
        {"empty name first", {"B", "", "A"}, {"", "A", "B"}},
        {"descending input", {"E", "D", "C", "B", "A"}, {"A", "B", "C", "D", "E"}},
        {"ascending input", {"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}},
        {"middle inserts", {"A", "E", "C", "B", "D"}, {"A", "B", "C", "D", "E"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.label);
        Satellitendatenbank database;
        for (const std::string& name : c.added) {
            database.AddGeoSatellite(name.c_str(), 1.0);
            database.AddLocation(name.c_str(), 1.0, 2.0, 3.0);
        }
        EXPECT_EQ(SatelliteNames(database), c.expected);
        EXPECT_EQ(LocationNames(database), c.expected);
    }
}

TEST(Satellitendatenbank, DuplicateNamesFollowTheInsertionRule) {
    // A new record goes to the front only if its name is strictly less than the first one.
    // Otherwise it goes behind the first record and behind each following record that is strictly
    // less. With AO-10, AO-11, AO-13 in the list, another AO-10 is not less than the first, so it
    // lands second.
    Satellitendatenbank database;
    database.AddGeoSatellite("AO-10", 1);
    database.AddGeoSatellite("AO-11", 2);
    database.AddGeoSatellite("AO-13", 3);
    // Equal to the first record: right behind it.
    database.AddGeoSatellite("AO-10", 4);
    EXPECT_EQ(Longitudes(database), (std::vector<double>{1, 4, 2, 3}));
    // Equal to a later record: right in front of it.
    database.AddGeoSatellite("AO-13", 5);
    // The walk passes both AO-10 records and AO-11, then stops at the old AO-13 because equal is
    // not less. The newcomer 5 therefore stands before 3.
    EXPECT_EQ(Longitudes(database), (std::vector<double>{1, 4, 2, 5, 3}));
    // Equal to the last record when it is also the one to append after.
    database.AddGeoSatellite("AO-14", 6);
    database.AddGeoSatellite("AO-14", 7);
    // Record 7 stands before 6. Appending a name that merely equals the last one would give 6, 7
    // and break the rule.
    EXPECT_EQ(Longitudes(database), (std::vector<double>{1, 4, 2, 5, 3, 7, 6}));
}

// Each add here follows a change that removed the record the next one might have been linked to:
// the last record, then every record one by one, then the whole list at once.
TEST(Satellitendatenbank, AppendAfterDeletingTheLastRecordKeepsOrder) {
    Satellitendatenbank database;
    for (const char* name : {"A", "B", "C"}) {
        database.AddGeoSatellite(name, 0);
    }
    database.DeleteSatellite("C");
    // With C gone, D has to be linked behind B, and BB then goes in between.
    database.AddGeoSatellite("D", 0);
    database.AddGeoSatellite("BB", 0);
    database.DeleteSatellite("D");
    database.DeleteSatellite("BB");
    database.DeleteSatellite("A");
    database.DeleteSatellite("B");
    // The list is empty again at this point, so X becomes the first record, W goes before it and Y
    // behind it.
    database.AddGeoSatellite("X", 0);
    database.AddGeoSatellite("W", 0);
    database.AddGeoSatellite("Y", 0);
    EXPECT_EQ(SatelliteNames(database), (std::vector<std::string>{"W", "X", "Y"}));
    database.Clear();
    database.AddGeoSatellite("Q", 0);
    database.AddGeoSatellite("R", 0);
    EXPECT_EQ(SatelliteNames(database), (std::vector<std::string>{"Q", "R"}));
}

// Satellites and locations are searched separately: a name held by one list is not found in the
// other. A trailing blank, a shorter prefix or another letter case is a different name.
TEST(Satellitendatenbank, SearchIsExactAndCaseSensitive) {
    Satellitendatenbank database;
    EXPECT_EQ(database.HasSatellite("AO-13"), 0);
    EXPECT_EQ(database.HasLocation("Home"), 0);
    database.AddGeoSatellite("AO-13", 1);
    database.AddLocation("Home", 1, 2, 3);
    EXPECT_EQ(database.HasSatellite("AO-13"), 1);
    EXPECT_EQ(database.HasSatellite("ao-13"), 0);
    EXPECT_EQ(database.HasSatellite("AO-13 "), 0);
    EXPECT_EQ(database.HasSatellite("AO-1"), 0);
    EXPECT_EQ(database.HasSatellite("Home"), 0);
    EXPECT_EQ(database.HasLocation("Home"), 1);
    EXPECT_EQ(database.HasLocation("home"), 0);
    EXPECT_EQ(database.HasLocation("AO-13"), 0);
}

// The limit applies to arguments as well as to stored names. The twenty letters are cut after N,
// the fourteenth, so searching for all twenty finds the record, while thirteen letters remain a
// different name.
TEST(Satellitendatenbank, LongNamesAreCutToFourteenEverywhere) {
    Satellitendatenbank database;
    database.AddGeoSatellite("ABCDEFGHIJKLMNOPQRST", 1);
    database.AddLocation("abcdefghijklmnopqrst", 1, 2, 3);
    EXPECT_STREQ(database.Satellites->Name, "ABCDEFGHIJKLMN");
    EXPECT_STREQ(database.Locations->Name, "abcdefghijklmn");
    EXPECT_EQ(database.HasSatellite("ABCDEFGHIJKLMN"), 1);
    EXPECT_EQ(database.HasSatellite("ABCDEFGHIJKLMNOPQRST"), 1);
    EXPECT_EQ(database.HasSatellite("ABCDEFGHIJKLM"), 0);
    // Only the first fourteen letters count, so the different ending XYZ still deletes the record.
    database.DeleteSatellite("ABCDEFGHIJKLMNXYZ");
    database.DeleteLocation("abcdefghijklmnxyz");
    EXPECT_EQ(database.Satellites, nullptr);
    EXPECT_EQ(database.Locations, nullptr);

    // A null name is stored as the empty name.
    database.AddGeoSatellite(nullptr, 1);
    EXPECT_STREQ(database.Satellites->Name, "");
}

TEST(Satellitendatenbank, DeleteRemovesTheFirstOfEqualNames) {
    Satellitendatenbank database;
    database.AddGeoSatellite("AO-10", 1);
    database.AddGeoSatellite("AO-13", 2);
    // The order is now 1, 3, 2, 4, so the delete below takes record 3, the one added later, and
    // leaves 2.
    database.AddGeoSatellite("AO-13", 3);  // stands in front of the first AO-13
    database.AddGeoSatellite("AO-40", 4);
    database.DeleteSatellite("AO-13");
    EXPECT_EQ(Longitudes(database), (std::vector<double>{1, 2, 4}));
    // Deleting a name that is not there changes nothing; the same holds for the empty list further
    // down.
    database.DeleteSatellite("ao-13");
    database.DeleteSatellite("missing");
    EXPECT_EQ(Longitudes(database), (std::vector<double>{1, 2, 4}));
    database.DeleteSatellite("AO-10");
    EXPECT_EQ(Longitudes(database), (std::vector<double>{2, 4}));
    database.DeleteSatellite("AO-40");
    database.DeleteSatellite("AO-13");
    EXPECT_EQ(database.Satellites, nullptr);
    database.DeleteSatellite("AO-13");

    // A becomes the first location although B was added before it, so the delete takes B out of
    // the middle and must join A to C.
    database.AddLocation("B", 1, 0, 0);
    database.AddLocation("A", 2, 0, 0);
    database.AddLocation("C", 3, 0, 0);
    database.DeleteLocation("B");
    EXPECT_EQ(LocationNames(database), (std::vector<std::string>{"A", "C"}));
}

TEST(Satellitendatenbank, RecordsCarryTheirValues) {
    Satellitendatenbank database;
    // Every argument has a different value, so two parameters swapped on their way into the record
    // would be noticed.
    database.AddOrbitSatellite("AO-13", 1.5, 2.5, 3.5, 4.5, 0.5, 2.1, 1e-5, 2e-6, 3e-4, 123.25, 97);
    database.AddGeoSatellite("ASTRA", 19.2);
    database.AddLocation("Home", -5.5, 51.25, 120.0);

    const SatelliteRecord* astra = database.FindSatellite("ASTRA");
    ASSERT_NE(astra, nullptr);
    // An assertion and not an expectation, because the pointer is dereferenced below.
    ASSERT_NE(astra->Longitude, nullptr);
    EXPECT_EQ(astra->Elements, nullptr);
    EXPECT_EQ(*astra->Longitude, 19.2);

    const SatelliteRecord* ao13 = database.FindSatellite("AO-13");
    ASSERT_NE(ao13, nullptr);
    EXPECT_EQ(ao13->Longitude, nullptr);
    ASSERT_NE(ao13->Elements, nullptr);
    const KeplerElements& e = *ao13->Elements;
    EXPECT_EQ(e.MeanAnomaly, 1.5);
    EXPECT_EQ(e.RightAscension, 2.5);
    EXPECT_EQ(e.ArgumentOfPerigee, 3.5);
    EXPECT_EQ(e.Inclination, 4.5);
    EXPECT_EQ(e.Eccentricity, 0.5);
    EXPECT_EQ(e.MeanMotion, 2.1);
    EXPECT_EQ(e.Decay, 1e-5);
    EXPECT_EQ(e.BallisticCoefficient, 2e-6);
    EXPECT_EQ(e.Bstar, 3e-4);
    EXPECT_EQ(e.EpochDay, 123.25);
    EXPECT_EQ(e.EpochYear, 97);

    const LocationRecord* home = database.FindLocation("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Longitude, -5.5);
    EXPECT_EQ(home->Latitude, 51.25);
    EXPECT_EQ(home->Altitude, 120.0);
}

// Clear drops the records only. The open flag and the file name belong to the database as a whole
// and stay, so a Save after Clear still goes to the same file.
TEST(Satellitendatenbank, ClearEmptiesListsAndKeepsFlagAndName) {
    Satellitendatenbank database;
    database.Open = 1;
    database.FileName = "/data/opened.sdb";
    database.AddGeoSatellite("ASTRA", 19.2);
    database.AddOrbitSatellite("AO-13", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    database.AddLocation("Home", 0, 0, 0);
    database.Clear();
    EXPECT_EQ(database.Satellites, nullptr);
    EXPECT_EQ(database.Locations, nullptr);
    EXPECT_EQ(database.Open, 1);
    EXPECT_EQ(database.FileName, "/data/opened.sdb");
    // Searching must not find a record that Clear has removed.
    EXPECT_EQ(database.HasSatellite("ASTRA"), 0);
}

// A plain model of the insertion rule: an array walked from its start every time.
class ReferenceList {
  public:
    // Cuts the name as the database does and compares with strcmp, which orders bytes as unsigned.
    // The id has no part in the order; it only tells equal names apart.
    void Add(std::string name, int id) {
        name = name.substr(0, MaxRecordNameLength);
        const auto less = [](const std::string& a, const std::string& b) {
            return std::strcmp(a.c_str(), b.c_str()) < 0;
        };
        if (records.empty() || less(name, records.front().first)) {
            records.insert(records.begin(), {name, id});
            return;
        }
        // The walk starts on the first record without testing for equality, which is why a name
        // equal to the first goes right behind it. For B, D and a new C, D is not less than C, so
        // at stays 0 and C is inserted at position 1.
        std::size_t at = 0;
        while (at + 1 < records.size() && less(records[at + 1].first, name)) {
            ++at;
        }
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(at) + 1, {name, id});
    }
    // Returns right after the erase, since the iterator is no longer valid then; later records of
    // the same name stay.
    void Delete(std::string name) {
        name = name.substr(0, MaxRecordNameLength);
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (it->first == name) {
                records.erase(it);
                return;
            }
        }
    }
    // The id of the first record of that name, or -1.
    int Find(std::string name) const {
        // Ids count up from 0, so -1 cannot be mistaken for a record and Has can test for >= 0.
        name = name.substr(0, MaxRecordNameLength);
        for (const auto& record : records) {
            if (record.first == name) {
                return record.second;
            }
        }
        return -1;
    }
    bool Has(const std::string& name) const { return Find(name) >= 0; }
    std::vector<std::pair<std::string, int>> records;
};

// Every mix of adds (duplicates, long names, high bytes), deletes and clears gives exactly the
// order of the plain rule, and finds the records it would find, although the database finds
// its places through an index.
TEST(Satellitendatenbank, RandomOperationsMatchThePlainInsertionRule) {
    // Three of the long names share their first fourteen letters and become duplicates once cut,
    // while the one of thirteen letters stays separate.
    const char* const names[] = {"",
                                 "A",
                                 "AA",
                                 "B",
                                 "AO-13",
                                 "AO-10",
                                 "AO",
                                 "ZZ",
                                 "aa",
                                 "\xC4gypten",
                                 "\xFF",
                                 "ABCDEFGHIJKLMN",
                                 "ABCDEFGHIJKLMNOP",
                                 "ABCDEFGHIJKLMNOQ",
                                 "ABCDEFGHIJKLM"};
    // The engine's sequence is fixed by the standard and is reduced with % alone, so a failing
    // round and step can be repeated on any platform.
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        Satellitendatenbank database;
        ReferenceList satellites;
        ReferenceList locations;
        int id = 0;
        for (int step = 0; step < 80; ++step) {
            const char* name = names[random() % std::size(names)];
            // Out of 20 values, 10 add, 6 delete, 1 clears and 3 search, so lists tend to grow
            // between the clears.
            const unsigned action = random() % 20;
            if (action < 10) {
                // The id is stored as the longitude. Small integers are exact in a double, so
                // casting back recovers it and identifies the record.
                database.AddGeoSatellite(name, id);
                satellites.Add(name, id);
                database.AddLocation(name, id, 0, 0);
                locations.Add(name, id);
                ++id;
            } else if (action < 16) {
                database.DeleteSatellite(name);
                satellites.Delete(name);
                // Only 10, 12 and 14 delete the location too, so the two lists drift apart and a
                // mix-up between them would show.
                if (action % 2 == 0) {
                    database.DeleteLocation(name);
                    locations.Delete(name);
                }
            } else if (action == 16) {
                database.Clear();
                satellites.records.clear();
                locations.records.clear();
            } else {
                ASSERT_EQ(database.HasSatellite(name), satellites.Has(name) ? 1 : 0) << name;
                ASSERT_EQ(database.HasLocation(name), locations.Has(name) ? 1 : 0) << name;
                const SatelliteRecord* satellite = database.FindSatellite(name);
                ASSERT_EQ(satellite ? static_cast<int>(*satellite->Longitude) : -1,
                          satellites.Find(name));
                const LocationRecord* location = database.FindLocation(name);
                ASSERT_EQ(location ? static_cast<int>(location->Longitude) : -1,
                          locations.Find(name));
            }
            // Comparing after every step, not only at the end of a round, makes the message name
            // the first operation that went wrong.
            std::vector<std::pair<std::string, int>> seen;
            for (const SatelliteRecord* s = database.Satellites; s != nullptr; s = s->Next) {
                seen.emplace_back(s->Name, static_cast<int>(*s->Longitude));
            }
            ASSERT_EQ(seen, satellites.records) << "round " << round << " step " << step;
            seen.clear();
            for (const LocationRecord* l = database.Locations; l != nullptr; l = l->Next) {
                seen.emplace_back(l->Name, static_cast<int>(l->Longitude));
            }
            ASSERT_EQ(seen, locations.records) << "round " << round << " step " << step;
        }
    }
}

}  // namespace
