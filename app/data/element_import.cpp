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

void StoreElementSet(Satellitendatenbank& database, const ElementSet& set,
                     const ConfirmReplace& confirm) {
    const std::string name = set.Name.substr(0, MaxRecordNameLength);
    if (database.HasSatellite(name.c_str()) == 1) {
        if (!confirm(name.c_str())) {
            return;
        }
        database.DeleteSatellite(name.c_str());
    }
    const KeplerElements& e = set.Elements;
    database.AddOrbitSatellite(name.c_str(), e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee,
                               e.Inclination, e.Eccentricity, e.MeanMotion, e.Decay,
                               e.BallisticCoefficient, e.Bstar, e.EpochDay, e.EpochYear);
}

void StoreElementSets(Satellitendatenbank& database, const std::vector<ElementSet>& sets,
                      const ConfirmReplace& confirm) {
    for (const ElementSet& set : sets) {
        StoreElementSet(database, set, confirm);
    }
}

bool ImportAmsatFile(Satellitendatenbank& database, const std::string& path,
                     const ConfirmReplace& confirm) {
    std::string bytes;
    if (!ReadWholeFile(path.c_str(), bytes)) {
        return false;
    }
    StoreElementSets(database, ReadAmsatSets(bytes), confirm);
    return true;
}

bool ImportTwoLineFile(Satellitendatenbank& database, const std::string& path,
                       const ConfirmReplace& confirm) {
    std::string bytes;
    if (!ReadWholeFile(path.c_str(), bytes)) {
        return false;
    }
    StoreElementSets(database, ReadTwoLineSets(bytes), confirm);
    return true;
}
