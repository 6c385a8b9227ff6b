#include "app/shell/database_commands.h"

#include "app/data/program_state.h"
#include "platform/winapi/message_box.h"

namespace {

// Set when a File Open ends without a choice; cleared when the database gets a name or is written.
bool emptiedByCancelledOpen = false;

bool DatabaseEmpty() {
    return SatelliteDatabase->Satellites == nullptr && SatelliteDatabase->Locations == nullptr;
}

void ReportSaveFailure(HWND owner) {
    MessageBox(owner, "Database could not be saved", "Error", MB_OK);
}

}  // namespace

bool DatabaseEmptiedByCancelledOpen() { return emptiedByCancelledOpen && DatabaseEmpty(); }

bool SaveDatabase(HWND owner) {
    if (!SatelliteDatabase->Save()) {
        ReportSaveFailure(owner);
        return false;
    }
    emptiedByCancelledOpen = false;
    return true;
}

void SaveDatabaseBeforeReplacing(HWND owner) {
    if (DatabaseEmptiedByCancelledOpen()) return;
    SaveDatabase(owner);
}

void NewDatabase(HWND owner) {
    if (SatelliteDatabase->Open) SaveDatabaseBeforeReplacing(owner);
    SatelliteDatabase->Open = 1;
    SatelliteDatabase->Clear();
    SatelliteDatabase->FileName = "new.sdb";
    emptiedByCancelledOpen = false;
}

void EmptyDatabaseForOpen() { SatelliteDatabase->Clear(); }

void FinishOpenDatabase(const char* chosen) {
    if (chosen == nullptr) {
        emptiedByCancelledOpen = true;
        return;
    }
    SatelliteDatabase->Load(chosen);
    SatelliteDatabase->FileName = chosen;
    SatelliteDatabase->Open = 1;
    emptiedByCancelledOpen = false;
}

bool SaveDatabaseAs(HWND owner, const std::string& fileName) {
    const std::string previous = SatelliteDatabase->FileName;
    SatelliteDatabase->FileName = fileName;
    if (!SatelliteDatabase->Save()) {
        SatelliteDatabase->FileName = previous;
        ReportSaveFailure(owner);
        return false;
    }
    emptiedByCancelledOpen = false;
    return true;
}
