#include "app/dialogs/satellite_editor_dialog.h"

#include <cstring>
#include <string>

#include "app/data/number_text.h"
#include "app/data/program_state.h"
#include "app/dialogs/kepler_dialog.h"
#include "app/dialogs/satellite_editor_rules.h"
#include "app/dialogs/two_mode_editor.h"
#include "resources/resource_ids.h"

namespace {

const TwoModeControls kControls{
    IDC_SATEDIT_LIST,
    {IDC_SATEDIT_CLOSE, IDC_SATEDIT_NEW, IDC_SATEDIT_EDIT, IDC_SATEDIT_DELETE},
    {IDC_SATEDIT_FRAME, IDC_SATEDIT_NAME_LABEL, IDC_SATEDIT_NAME, IDC_SATEDIT_GEOSYNC,
     IDC_SATEDIT_ELLIPTICAL, IDC_SATEDIT_OK, IDC_SATEDIT_CANCEL},
    {IDC_SATEDIT_LONGITUDE_LABEL, IDC_SATEDIT_LONGITUDE, IDC_SATEDIT_LONGITUDE_UNIT,
     IDC_SATEDIT_ELEMENTS},
    IDC_SATEDIT_NAME,
};

// This group and the elements button together hold the same ids as the fourth group of kControls,
// so a control that depends on the kind of satellite has to be entered in both places.
const std::vector<int> kLongitudeGroup{IDC_SATEDIT_LONGITUDE_LABEL, IDC_SATEDIT_LONGITUDE,
                                       IDC_SATEDIT_LONGITUDE_UNIT};
const std::vector<int> kElementsButton{IDC_SATEDIT_ELEMENTS};

}  // namespace

DEFINE_RESPONSE_TABLE1(SatEditDialog, TDialog)
// clang-format off
    EV_COMMAND(IDC_SATEDIT_NEW, CmNew),
    EV_COMMAND(IDC_SATEDIT_EDIT, CmEdit),
    EV_COMMAND(IDC_SATEDIT_DELETE, CmDelete),
    EV_COMMAND(IDC_SATEDIT_OK, CmEditOk),
    EV_COMMAND(IDC_SATEDIT_CANCEL, CmEditCancel),
    EV_COMMAND(IDC_SATEDIT_GEOSYNC, CmGeosynchronous),
    EV_COMMAND(IDC_SATEDIT_ELLIPTICAL, CmElliptical),
    EV_COMMAND(IDC_SATEDIT_ELEMENTS, CmKeplerElements),
    // clang-format on
    END_RESPONSE_TABLE;

SatEditDialog::SatEditDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

SatEditDialog::~SatEditDialog() = default;

void SatEditDialog::SetupWindow() {
    TDialog::SetupWindow();
    SetupEditor(*this, kControls, SatelliteDatabase->Satellites);
}

void SatEditDialog::CmNew() {
    ShowEditMode(*this, kControls);
    // This only shows and hides controls; the radio buttons have to be set separately below, and
    // they are what CmEditOk goes by.
    CmGeosynchronous();
    SetDlgItemText(IDC_SATEDIT_NAME, "New");
    SetDlgItemText(IDC_SATEDIT_LONGITUDE, "20");
    // Loaded although the new satellite starts as geosynchronous, so that the elements are ready
    // if the user switches to elliptical.
    KeplerEdit = kNewSatelliteElements;
    CheckDlgButton(IDC_SATEDIT_GEOSYNC, BST_CHECKED);
    CheckDlgButton(IDC_SATEDIT_ELLIPTICAL, BST_UNCHECKED);
    FocusNameField(*this, kControls);
}

void SatEditDialog::CmEdit() {
    if (SatelliteDatabase->Satellites == nullptr) return;
    ShowEditMode(*this, kControls);
    // Gives the edit mode a definite layout before the record is looked up, for the case that none
    // is found.
    CmGeosynchronous();
    const ListEntry entry = SelectedEntry(*this, kControls);
    SetDlgItemText(IDC_SATEDIT_NAME, entry.text.c_str());
    FocusNameField(*this, kControls);
    const SatelliteRecord* satellite = SatelliteDatabase->FindSatellite(entry.text.c_str());
    if (satellite == nullptr) return;
    // The kind of a record shows in which pointer is set. The longitude is tested first, so it
    // would win if both were.
    if (satellite->Longitude != nullptr) {
        std::string longitude;
        AppendFixed(longitude, *satellite->Longitude, 3);
        SetDlgItemText(IDC_SATEDIT_LONGITUDE, longitude.c_str());
        CheckDlgButton(IDC_SATEDIT_GEOSYNC, BST_CHECKED);
        CheckDlgButton(IDC_SATEDIT_ELLIPTICAL, BST_UNCHECKED);
        CmGeosynchronous();
    } else if (satellite->Elements != nullptr) {
        CheckDlgButton(IDC_SATEDIT_ELLIPTICAL, BST_CHECKED);
        CheckDlgButton(IDC_SATEDIT_GEOSYNC, BST_UNCHECKED);
        // This is a copy, so the Keplerian dialog works on KeplerEdit and the record stays as it
        // is until the editor's own OK.
        KeplerEdit = *satellite->Elements;
        CmElliptical();
    }
}

void SatEditDialog::CmDelete() {
    if (SatelliteDatabase->Satellites == nullptr) return;
    std::string name;
    if (ConfirmDelete(*this, kControls, kSatelliteDeleteQuestion, name))
        SatelliteDatabase->DeleteSatellite(name.c_str());
}

void SatEditDialog::CmEditOk() {
    ShowBrowseMode(*this, kControls);
    const bool geosynchronous = IsDlgButtonChecked(IDC_SATEDIT_GEOSYNC) == BST_CHECKED;
    const double longitude = geosynchronous ? ReadNumberField(*this, IDC_SATEDIT_LONGITUDE) : 0.0;
    const std::string name = ReadRecordName(*this, kControls);
    const bool exists = SatelliteDatabase->HasSatellite(name.c_str()) == 1;
    if (!PrepareStore(*this, kControls, name, exists, kSatelliteReplaceQuestion,
                      [&] { SatelliteDatabase->DeleteSatellite(name.c_str()); }))
        return;
    StoreEditedSatellite(*SatelliteDatabase, name, geosynchronous, longitude, KeplerEdit);
}

void SatEditDialog::CmEditCancel() { ShowBrowseMode(*this, kControls); }

void SatEditDialog::CmGeosynchronous() {
    ShowControls(*this, kLongitudeGroup, true);
    ShowControls(*this, kElementsButton, false);
}

void SatEditDialog::CmElliptical() {
    ShowControls(*this, kLongitudeGroup, false);
    ShowControls(*this, kElementsButton, true);
}

void SatEditDialog::CmKeplerElements() {
    // The buffer has the size of KeplerEditName, so a longer name is cut to fit with its
    // terminating null. The copy must come before Execute, because the dialog shows KeplerEditName
    // during its set-up.
    char name[KeplerEditNameSize] = {};
    GetDlgItemText(IDC_SATEDIT_NAME, name, sizeof name);
    std::memcpy(KeplerEditName, name, sizeof name);
    Keplerdlg elements(this, IDD_KEPLER);
    // The result is not needed: the dialog itself writes to KeplerEdit on OK.
    elements.Execute();
}
