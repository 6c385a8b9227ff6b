/*
 * Carries out File New, Open, Save and Save As on the single shared SatelliteDatabase and reports
 * failures in message boxes. Opening takes several steps: the old database is saved and emptied,
 * the user picks a file, and FinishOpenDatabase loads it or records the cancel. After a cancel the
 * database is empty but its old file may still be full; EmptiedByCancelledOpen remembers this so
 * that the automatic save does not wipe that file. DatabaseFingerprint lets callers detect changes
 * without keeping a copy.
 */
#include "app/shell/database_commands.h"

#include <sys/stat.h>

#include <cerrno>

#include "app/data/number_text.h"
#include "app/data/program_state.h"
#include "app/data/settings_file.h"
#include "app/shell/shell_state.h"
#include "platform/winapi/dialogs/message_box.h"

namespace {

bool DatabaseEmpty() {
    return SatelliteDatabase->Satellites == nullptr && SatelliteDatabase->Locations == nullptr;
}

void ReportSaveFailure(HWND owner) {
    MessageBox(owner, "Database could not be saved", "Error", MB_OK);
}

}  // namespace

// The flag alone is not enough: once a satellite or location is added there is something to save
// again. If it is removed later, the flag still stands and the file is protected as before.
bool DatabaseEmptiedByCancelledOpen() { return EmptiedByCancelledOpen && DatabaseEmpty(); }

bool SaveDatabase(HWND owner) {
    if (!SatelliteDatabase->Save()) {
        ReportSaveFailure(owner);
        return false;
    }
    // The file now matches the database, so an empty one no longer needs protection. This save
    // writes even an empty database; only SaveDatabaseBeforeReplacing holds back.
    EmptiedByCancelledOpen = false;
    return true;
}

bool SaveDatabaseBeforeReplacing(HWND owner) {
    // Skipping the save counts as success, because nothing is lost.
    if (DatabaseEmptiedByCancelledOpen()) return true;
    return SaveDatabase(owner);
}

std::string FreeNewDatabaseName() {
    for (int n = 0;; ++n) {
        std::string name = n == 0 ? "new.sdb" : "new" + std::to_string(n) + ".sdb";
        // A link to a file not yet there counts as free: the save creates the file it names.
        struct stat info {};
        // stat follows links, and ELOOP means that the name is taken by a link that leads nowhere
        // usable, so the search goes on. With new.sdb and new1.sdb present, n = 2 gives new2.sdb.
        if (::stat(name.c_str(), &info) != 0 && errno != ELOOP) return name;
    }
}

void NewDatabase(HWND owner) {
    if (SatelliteDatabase->Open) SaveDatabaseBeforeReplacing(owner);
    SatelliteDatabase->Open = 1;
    SatelliteDatabase->Clear();
    // Chosen after the save above, which may itself create a file: if the old database was a never
    // saved new.sdb, it is on disk by now and this one becomes new1.sdb.
    SatelliteDatabase->FileName = FreeNewDatabaseName();
    EmptiedByCancelledOpen = false;
}

// FinishOpenDatabase must follow, also after a cancel, since it sets or clears the flag that
// guards the old file.
void EmptyDatabaseForOpen() { SatelliteDatabase->Clear(); }

void FinishOpenDatabase(const char* chosen, HWND owner) {
    if (chosen != nullptr && !FileNameFitsSettingsFile(chosen)) {
        MessageBox(owner, RefusedFileNameText, "Error", MB_OK);
        chosen = nullptr;
    }
    if (chosen == nullptr) {
        EmptiedByCancelledOpen = true;
        return;
    }
    const DatabaseFileLoad load = LoadDatabaseFile(*SatelliteDatabase, chosen);
    SatelliteDatabase->FileName = chosen;
    // A damaged file may be opened if a copy of it was kept, since a later save then destroys
    // nothing. Without a copy, or after a failed read, Open stays 0 and NewDatabase skips its
    // save.
    const bool leftClosed = load.Outcome == LoadOutcome::ReadFailed ||
                            (load.Outcome == LoadOutcome::Damaged && load.DamagedCopy.empty());
    SatelliteDatabase->Open = leftClosed ? 0 : 1;
    EmptiedByCancelledOpen = false;
    ReportDatabaseLoad(owner, chosen, load);
}

// Outcomes other than ReadFailed and Damaged give an empty text, which ReportDatabaseLoad takes as
// nothing to show.
std::string DatabaseLoadMessage(const std::string& fileName, const DatabaseFileLoad& load) {
    std::string text;
    if (load.Outcome == LoadOutcome::ReadFailed) {
        text = ReadFailureText;
    } else if (load.Outcome == LoadOutcome::Damaged && !load.DamagedCopy.empty()) {
        AppendFormatted(text, "Database %s is damaged.\r\nA copy of it as it was is kept in %s",
                        fileName.c_str(), load.DamagedCopy.c_str());
    } else if (load.Outcome == LoadOutcome::Damaged) {
        AppendFormatted(text,
                        "Database %s is damaged and no copy of it could be made.\r\n"
                        "It stays closed, so that nothing is saved over it",
                        fileName.c_str());
    }
    return text;
}

void ReportDatabaseLoad(HWND owner, const std::string& fileName, const DatabaseFileLoad& load) {
    const std::string text = DatabaseLoadMessage(fileName, load);
    if (!text.empty()) {
        MessageBox(owner, text.c_str(), "Error", MB_OK);
    }
}

void ReportStartupDatabaseLoad(const std::string& fileName, const DatabaseFileLoad& load) {
    ReportDatabaseLoad(nullptr, fileName, load);
}

bool SaveDatabaseAs(HWND owner, const std::string& fileName) {
    if (!FileNameFitsSettingsFile(fileName)) {
        MessageBox(owner, RefusedFileNameText, "Error", MB_OK);
        return false;
    }
    // Save takes its target from FileName, so the new name must be set first and the old one kept
    // to put back on failure.
    const std::string previous = SatelliteDatabase->FileName;
    SatelliteDatabase->FileName = fileName;
    if (!SatelliteDatabase->Save()) {
        SatelliteDatabase->FileName = previous;
        ReportSaveFailure(owner);
        return false;
    }
    EmptiedByCancelledOpen = false;
    return true;
}

namespace {

// FNV-1a, 64 bits.
struct Fingerprint {
    std::uint64_t value = 14695981039346656037ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // The multiplication is meant to wrap modulo 2^64, which unsigned arithmetic guarantees.
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    // The terminating null is included to mark where a text ends; otherwise "ab" followed by "c"
    // would hash like "a" followed by "bc".
    void Add(const std::string& text) { Add(text.c_str(), text.size() + 1); }
    template <typename T>
    void AddValue(const T& v) {
        // Hashes the raw bytes, so pass plain numbers only: padding or pointers in a struct would
        // change the print without a change in the data.
        Add(&v, sizeof v);
    }
};

}  // namespace

// The records are hashed in list order, so reordering them changes the print too. The letters G, M
// and L separate the kinds of data, so that a fixed longitude, a set of elements and the start of
// the locations cannot be mistaken for one another.
std::uint64_t DatabaseFingerprint() {
    Fingerprint print;
    print.Add(SatelliteDatabase->FileName);
    for (const SatelliteRecord* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next) {
        print.Add(s->Name);
        if (s->Longitude != nullptr) {
            print.AddValue('G');
            print.AddValue(*s->Longitude);
        } else if (s->Elements != nullptr) {
            const KeplerElements& e = *s->Elements;
            print.AddValue('M');
            for (double v : {e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee, e.Inclination,
                             e.Eccentricity, e.MeanMotion, e.Decay, e.BallisticCoefficient, e.Bstar,
                             e.EpochDay})
                print.AddValue(v);
            print.AddValue(e.EpochYear);
        }
    }
    print.AddValue('L');
    for (const LocationRecord* l = SatelliteDatabase->Locations; l != nullptr; l = l->Next) {
        print.Add(l->Name);
        print.AddValue(l->Longitude);
        print.AddValue(l->Latitude);
        print.AddValue(l->Altitude);
    }
    return print.value;
}
