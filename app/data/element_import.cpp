#include "app/data/element_import.h"

#include "app/data/amsat_reader.h"
#include "app/data/atomic_file.h"
#include "app/data/number_text.h"
#include "app/data/two_line_reader.h"

std::string ReplaceQuestion(const char* name) {
    std::string text;
    AppendFormatted(text, "Satellite-Data of '%s' already exists.\r\n           Change them ?",
                    name);
    return text;
}

bool StoreElementSet(Satellitendatenbank& database, const ElementSet& set,
                     const ConfirmReplace& confirm) {
    const std::string name = set.Name.substr(0, MaxRecordNameLength);
    if (!NameFitsDatabaseFile(name.c_str())) {
        return false;
    }
    if (database.HasSatellite(name.c_str()) == 1) {
        if (!confirm(name.c_str())) {
            return true;
        }
        database.DeleteSatellite(name.c_str());
    }
    const KeplerElements& e = set.Elements;
    database.AddOrbitSatellite(name.c_str(), e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee,
                               e.Inclination, e.Eccentricity, e.MeanMotion, e.Decay,
                               e.BallisticCoefficient, e.Bstar, e.EpochDay, e.EpochYear);
    return true;
}

int StoreElementSets(Satellitendatenbank& database, const std::vector<ElementSet>& sets,
                     const ConfirmReplace& confirm) {
    int skipped = 0;
    for (const ElementSet& set : sets) {
        if (!StoreElementSet(database, set, confirm)) ++skipped;
    }
    return skipped;
}

ImportResult ImportAmsatFile(Satellitendatenbank& database, const std::string& path,
                             const ConfirmReplace& confirm) {
    std::string bytes;
    if (!ReadWholeFile(path.c_str(), bytes)) {
        return {};
    }
    return {true, StoreElementSets(database, ReadAmsatSets(bytes), confirm)};
}

ImportResult ImportTwoLineFile(Satellitendatenbank& database, const std::string& path,
                               const ConfirmReplace& confirm) {
    std::string bytes;
    if (!ReadWholeFile(path.c_str(), bytes)) {
        return {};
    }
    return {true, StoreElementSets(database, ReadTwoLineSets(bytes), confirm)};
}
