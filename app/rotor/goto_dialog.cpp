/*
 * Fills the dialog from the last polled rotator position and the geosynchronous satellites, lets a
 * chosen satellite overwrite the direction, and starts the move from CloseWindow. The edit fields
 * are the only store between these steps: a satellite's direction goes in as text and is read back
 * as numbers at the end. Range checks and the choice of command are left to MoveToPosition.
 */
#include "app/rotor/goto_dialog.h"

#include <cstring>
#include <string>

#include "app/data/number_text.h"
#include "app/rotor/goto_rules.h"
#include "app/tracking/orbit_position.h"
#include "platform/winapi/dialogs/message_box.h"
#include "resources/resource_ids.h"

DEFINE_RESPONSE_TABLE1(GotoDialog, TDialog)
EV_CBN_SELCHANGE(IDC_GOTO_SATELLITES, EvSatelliteSelChange), END_RESPONSE_TABLE;

GotoDialog::GotoDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

GotoDialog::~GotoDialog() {
    if (IsWindow()) Destroy();
}

void GotoDialog::SetupWindow() {
    // The control object has to exist before the base set-up, which attaches it to the list in the
    // dialog; the names can be added only after that. The dialog owns it as its parent.
    auto* satellites = new TComboBox(this, IDC_GOTO_SATELLITES);
    TDialog::SetupWindow();
    for (const SatelliteRecord* s : GeoSatelliteList(*SatelliteDatabase))
        satellites->AddString(s->Name);
    SetDlgItemText(IDC_GOTO_AZIMUTH, ShownAzimuth(LastRotatorPosition, ZeroPoint).c_str());
    SetDlgItemText(IDC_GOTO_ELEVATION, ShownElevation(LastRotatorPosition, ZeroPoint).c_str());
    CheckRadioButton(IDC_GOTO_ABSOLUTE, IDC_GOTO_RELATIVE, IDC_GOTO_ABSOLUTE);
}

void GotoDialog::EvSatelliteSelChange() {
    const int index = int(SendDlgItemMessage(IDC_GOTO_SATELLITES, CB_GETCURSEL));
    // CB_GETCURSEL answers CB_ERR (-1) when nothing is selected; the length query below reports
    // failure the same way.
    if (index < 0) return;
    const int length = int(SendDlgItemMessage(IDC_GOTO_SATELLITES, CB_GETLBTEXTLEN, WPARAM(index)));
    if (length < 0) return;
    // CB_GETLBTEXTLEN does not count the terminating null that CB_GETLBTEXT writes, so a
    // 5-character name needs 6. The resize below drops the null again.
    std::string name(size_t(length) + 1, '\0');
    SendDlgItemMessage(IDC_GOTO_SATELLITES, CB_GETLBTEXT, WPARAM(index), LPARAM(name.data()));
    name.resize(std::strlen(name.c_str()));

    // Looked up by name, not by index, so the list box need not keep the database's order.
    const SatelliteRecord* satellite = FindGeoSatellite(*SatelliteDatabase, name.c_str());
    if (satellite == nullptr) return;
    const std::optional<OrbitFix> fix = GeoSatellitePosition(*satellite->Longitude);
    if (!fix) return;
    SetDlgItemText(IDC_GOTO_AZIMUTH, SatelliteAzimuthText(fix->Azimuth).c_str());
    SetDlgItemText(IDC_GOTO_ELEVATION, SatelliteElevationText(fix->Elevation).c_str());
    // The fix is a direction, not an offset: in relative mode it would be added to the rotator's
    // present position.
    CheckRadioButton(IDC_GOTO_ABSOLUTE, IDC_GOTO_RELATIVE, IDC_GOTO_ABSOLUTE);
    CheckDlgButton(IDC_GOTO_WITH_ZEROPOINT, 0);
}

void GotoDialog::CloseWindow(int retVal) {
    // The fields are read after the base close step, so this relies on the controls still existing
    // when it returns.
    TDialog::CloseWindow(retVal);
    const std::optional<double> azimuth = ScanNumberField(GetDlgItemString(IDC_GOTO_AZIMUTH));
    const std::optional<double> elevation = ScanNumberField(GetDlgItemString(IDC_GOTO_ELEVATION));
    const bool absolute = IsDlgButtonChecked(IDC_GOTO_ABSOLUTE) != 0;
    const bool withZeroPoint = IsDlgButtonChecked(IDC_GOTO_WITH_ZEROPOINT) != 0;
    const GotoMessage message = MoveToPosition(azimuth, elevation, absolute, withZeroPoint);
    MessageBox(GetHandle(), message.text, message.caption, MB_OK);
}
