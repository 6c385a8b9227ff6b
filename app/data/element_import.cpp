/*
 * Stores imported element sets as satellites in the database. Both file imports run through one
 * template that opens the file, cuts it into lines and gives the format's reader a callback. The
 * reader calls it once per set, so storing and confirming happen while the file is still being
 * read. A set refused for its name is counted, and the import goes on.
 */
#include "app/data/element_import.h"

#include "app/data/amsat_reader.h"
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
    // The cut name serves for the check, the question, the deletion and the new record alike, so
    // two long names that agree up to the cut count as the same satellite.
    const std::string name = set.Name.substr(0, MaxRecordNameLength);
    if (!NameFitsDatabaseFile(name.c_str())) {
        return false;
    }
    if (database.HasSatellite(name.c_str()) == 1) {
        if (!confirm(name.c_str())) {
            // Keeping the old satellite is a valid answer, not a skip, so it must not give false,
            // which callers count.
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

namespace {

template <typename Reader>
ImportResult ImportFile(Satellitendatenbank& database, const std::string& path,
                        const ConfirmReplace& confirm, Reader read) {
    ByteSource source(path.c_str());
    if (!source.IsOpen()) {
        return {};
    }
    ElementLineReader lines(source);
    ImportResult result{true, 0};
    read(lines, [&](const ElementSet& set) {
        // A set cut short by a read error is not stored.
        if (source.Failed()) {
            return;
        }
        if (!StoreElementSet(database, set, confirm)) {
            ++result.Skipped;
        }
    });
    // Asked once the reader is done, since a read can also fail after the last complete set.
    result.ReadFailed = source.Failed();
    return result;
}

}  // namespace

ImportResult ImportAmsatFile(Satellitendatenbank& database, const std::string& path,
                             const ConfirmReplace& confirm) {
    return ImportFile(database, path, confirm, [](ElementLineReader& lines, const auto& take) {
        ReadAmsatSets(lines, take);
    });
}

ImportResult ImportTwoLineFile(Satellitendatenbank& database, const std::string& path,
                               const ConfirmReplace& confirm) {
    return ImportFile(database, path, confirm, [](ElementLineReader& lines, const auto& take) {
        ReadTwoLineSets(lines, take);
    });
}
