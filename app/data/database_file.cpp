/*
 * Acts on the outcome Load reports: a failed read closes the database, while damage leaves it as
 * loaded if the file could be copied, and otherwise empties and closes it.
 */
#include "app/data/database_file.h"

#include "app/data/atomic_file.h"

DatabaseFileLoad LoadDatabaseFile(Satellitendatenbank& database, const std::string& fileName) {
    DatabaseFileLoad load;
    database.Load(fileName.c_str(), &load.Outcome);
    if (load.Outcome == LoadOutcome::ReadFailed) {
        database.Open = 0;
    } else if (load.Outcome == LoadOutcome::Damaged) {
        load.DamagedCopy = CopyToFreeName(fileName, DamagedCopySuffix);
        if (load.DamagedCopy.empty()) {
            database.Clear();
            database.Open = 0;
        }
    }
    return load;
}
