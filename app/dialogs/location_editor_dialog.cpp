/*
 * Edits the locations of SatelliteDatabase in a dialog that switches between browsing a list and
 * editing one entry. New and Edit fill the fields and change nothing in the database; CmEditOk
 * stores and CmDelete removes. The handlers keep no record pointer or flag between them: the name
 * read on OK decides whether a location of that name is to be replaced. Switching modes and asking
 * the questions is left to the two-mode helpers, which get the same control table on each call.
 */
#include "app/dialogs/location_editor_dialog.h"

#include <string>

#include "app/data/number_text.h"
#include "app/data/program_state.h"
#include "app/dialogs/location_editor_rules.h"
#include "app/dialogs/two_mode_editor.h"
#include "resources/resource_ids.h"

namespace {

// Initialised by position, so the groups must keep the order of the members of TwoModeControls.
const TwoModeControls kControls{
    IDC_LOCEDIT_LIST,
    {IDC_LOCEDIT_CLOSE, IDC_LOCEDIT_NEW, IDC_LOCEDIT_EDIT, IDC_LOCEDIT_DELETE},
    {IDC_LOCEDIT_FRAME, IDC_LOCEDIT_NAME_LABEL, IDC_LOCEDIT_LONGITUDE_LABEL,
     IDC_LOCEDIT_LATITUDE_LABEL, IDC_LOCEDIT_ALTITUDE_LABEL, IDC_LOCEDIT_LONGITUDE_UNIT,
     IDC_LOCEDIT_LATITUDE_UNIT, IDC_LOCEDIT_ALTITUDE_UNIT, IDC_LOCEDIT_LONGITUDE,
     IDC_LOCEDIT_LATITUDE, IDC_LOCEDIT_ALTITUDE, IDC_LOCEDIT_NAME, IDC_LOCEDIT_OK,
     IDC_LOCEDIT_CANCEL},
    {},
    IDC_LOCEDIT_NAME,
};

// OK reads the shown text back, so opening and storing a value of 48.13751 leaves 48.138.
void SetNumberField(TDialog& dialog, int id, double value) {
    std::string text;
    AppendFixed(text, value, 3);
    dialog.SetDlgItemText(id, text.c_str());
}

}  // namespace

DEFINE_RESPONSE_TABLE1(LocationEditDlg, TDialog)
// clang-format off
    EV_COMMAND(IDC_LOCEDIT_NEW, CmNew),
    EV_COMMAND(IDC_LOCEDIT_EDIT, CmEdit),
    EV_COMMAND(IDC_LOCEDIT_DELETE, CmDelete),
    EV_COMMAND(IDC_LOCEDIT_OK, CmEditOk),
    EV_COMMAND(IDC_LOCEDIT_CANCEL, CmEditCancel),
    // clang-format on
    END_RESPONSE_TABLE;

LocationEditDlg::LocationEditDlg(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

LocationEditDlg::~LocationEditDlg() = default;

void LocationEditDlg::SetupWindow() {
    TDialog::SetupWindow();
    SetupEditor(*this, kControls, SatelliteDatabase->Locations);
}

void LocationEditDlg::CmNew() {
    ShowEditMode(*this, kControls);
    SetDlgItemText(IDC_LOCEDIT_NAME, "New");
    SetDlgItemText(IDC_LOCEDIT_LONGITUDE, "10");
    SetDlgItemText(IDC_LOCEDIT_LATITUDE, "20");
    SetDlgItemText(IDC_LOCEDIT_ALTITUDE, "100");
    FocusNameField(*this, kControls);
}

void LocationEditDlg::CmEdit() {
    // Without locations there is no entry to edit, so the dialog does not leave browse mode.
    if (SatelliteDatabase->Locations == nullptr) return;
    ShowEditMode(*this, kControls);
    const ListEntry entry = SelectedEntry(*this, kControls);
    SetDlgItemText(IDC_LOCEDIT_NAME, entry.text.c_str());
    FocusNameField(*this, kControls);
    const LocationRecord* location = SatelliteDatabase->FindLocation(entry.text.c_str());
    if (location == nullptr) return;
    SetNumberField(*this, IDC_LOCEDIT_LONGITUDE, location->Longitude);
    SetNumberField(*this, IDC_LOCEDIT_LATITUDE, location->Latitude);
    SetNumberField(*this, IDC_LOCEDIT_ALTITUDE, location->Altitude);
}

void LocationEditDlg::CmDelete() {
    if (SatelliteDatabase->Locations == nullptr) return;
    std::string name;
    // The helper fills in the name, and the record is deleted only after it answers true.
    if (ConfirmDelete(*this, kControls, kLocationDeleteQuestion, name))
        SatelliteDatabase->DeleteLocation(name.c_str());
}

void LocationEditDlg::CmEditOk() {
    ShowBrowseMode(*this, kControls);
    const double longitude = ReadNumberField(*this, IDC_LOCEDIT_LONGITUDE);
    const double latitude = ReadNumberField(*this, IDC_LOCEDIT_LATITUDE);
    const double altitude = ReadNumberField(*this, IDC_LOCEDIT_ALTITUDE);
    const std::string name = ReadRecordName(*this, kControls);
    const bool exists = SatelliteDatabase->HasLocation(name.c_str()) == 1;
    // The lambda gives the helper the deletion of the old location of this name, so a replacement
    // is a delete followed by the AddLocation below. On a false answer nothing is added.
    if (!PrepareStore(*this, kControls, name, exists, kLocationReplaceQuestion,
                      [&] { SatelliteDatabase->DeleteLocation(name.c_str()); }))
        return;
    SatelliteDatabase->AddLocation(name.c_str(), longitude, latitude, altitude);
}

// The typed texts do not reach the database, as only CmEditOk writes them there.
void LocationEditDlg::CmEditCancel() { ShowBrowseMode(*this, kControls); }
