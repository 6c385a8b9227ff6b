/*
 * Runs the import of satellite elements from a chosen file into the shared database, in either of
 * two formats. ImportElementFile borrows the dialog data also used for database files, switches it
 * to the import filter, and lets a guard object switch it back on every way out. The element
 * import asks back through a callback before replacing, and its result decides which messages
 * follow.
 */
#include "app/shell/import_commands.h"

#include "app/data/element_import.h"
#include "app/data/number_text.h"
#include "app/data/program_state.h"
#include "app/shell/file_dialog_data.h"
#include "platform/winapi/dialogs/message_box.h"

namespace {

// Gives the data the flags and the .sdb filter back when the command ends, however it ends.
class RestoreDatabaseFilter {
  public:
    explicit RestoreDatabaseFilter(TOpenSaveDialog::TData& data) : data_(data) {}
    // Sets the fixed database values and does not save what was there before, so it suits only
    // data whose normal state is the database filter.
    ~RestoreDatabaseFilter() {
        data_.Flags = kFileDialogFlags;
        data_.SetFilter(kDatabaseFilter);
    }
    RestoreDatabaseFilter(const RestoreDatabaseFilter&) = delete;
    RestoreDatabaseFilter& operator=(const RestoreDatabaseFilter&) = delete;

  private:
    // Held by reference, so the data must outlive the guard.
    TOpenSaveDialog::TData& data_;
};

}  // namespace

const char* ImportCaption(ElementFileFormat format) {
    return format == ElementFileFormat::Amsat ? "Import Satellite-Data (Amsat-Format)"
                                              : "Import Satellite-Data (Two-Line Elements)";
}

// Meant for counts of 1 or more; the caller shows nothing for 0.
std::string SkippedSetsText(int skipped) {
    std::string text;
    if (skipped == 1) {
        text = "1 set was not imported: its satellite name is empty or begins with \"[\".";
    } else {
        AppendFormatted(text,
                        "%i sets were not imported: their satellite names are empty or begin "
                        "with \"[\".",
                        skipped);
    }
    return text;
}

void ImportElementFile(TWindow* frame, HWND boxOwner, TOpenSaveDialog::TData& data,
                       ElementFileFormat format) {
    // Declared before the data is changed, so the early return after a cancelled dialog restores
    // it too.
    RestoreDatabaseFilter restore(data);
    // Empties the name so that the dialog does not offer the file used last; the check avoids
    // writing to a buffer without room.
    if (data.MaxPath > 0) data.FileName[0] = '\0';
    data.Flags = kFileDialogFlags;
    data.SetFilter(kImportFilter);

    TFileOpenDialog dialog(frame, data, 0, ImportCaption(format));
    if (dialog.Execute() != IDOK) return;

    // Called while the import is running. Only OK agrees to the replacement; Cancel or closing the
    // box refuses it.
    const ConfirmReplace confirm = [boxOwner](const char* name) {
        return MessageBox(boxOwner, ReplaceQuestion(name).c_str(), ReplaceQuestionCaption,
                          MB_OKCANCEL) == IDOK;
    };
    const ImportResult result = format == ElementFileFormat::Amsat
                                    ? ImportAmsatFile(*SatelliteDatabase, data.FileName, confirm)
                                    : ImportTwoLineFile(*SatelliteDatabase, data.FileName, confirm);
    if (result.ReadFailed) {
        MessageBox(boxOwner, kImportReadErrorText, "Error", MB_OK);
    }
    // Independent of the read error above: a file that failed partway can bring up both messages.
    if (result.Opened && result.Skipped > 0) {
        MessageBox(boxOwner, SkippedSetsText(result.Skipped).c_str(), "Error", MB_OK);
    }
}
