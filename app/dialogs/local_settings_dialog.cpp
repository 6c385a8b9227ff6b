/*
 * Shows SiteSettings as text, lets a pick from the location combo overwrite three of those texts,
 * and on closing turns the texts back into settings. A pick changes only the fields on screen;
 * SiteSettings changes when CloseWindow hands all six texts to ApplyLocalSettings. Picked and
 * typed coordinates therefore go through the same range tests. SatelliteDatabase must exist, for
 * its location list is read without a null test.
 */
#include "app/dialogs/local_settings_dialog.h"

#include <optional>
#include <string>

#include "app/data/program_state.h"
#include "app/dialogs/local_settings_rules.h"
#include "resources/resource_ids.h"

DEFINE_RESPONSE_TABLE1(LokaleDialog, TDialog)
EV_CBN_SELCHANGE(IDC_LOCAL_LOCATIONS, LocationSelChange), END_RESPONSE_TABLE;

LokaleDialog::LokaleDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

void LokaleDialog::SetupWindow() {
    TDialog::SetupWindow();
    for (const LocationRecord* l = SatelliteDatabase->Locations; l != nullptr; l = l->Next) {
        SendDlgItemMessage(IDC_LOCAL_LOCATIONS, CB_ADDSTRING, 0, LPARAM(l->Name));
    }
    const LocalSettingsTexts texts = FormatLocalSettings(SiteSettings);
    SetDlgItemText(IDC_LOCAL_LONGITUDE, texts.Longitude.c_str());
    SetDlgItemText(IDC_LOCAL_MIN_ELEVATION, texts.MinElevation.c_str());
    SetDlgItemText(IDC_LOCAL_LATITUDE, texts.Latitude.c_str());
    SetDlgItemText(IDC_LOCAL_ALTITUDE, texts.Altitude.c_str());
    SetDlgItemText(IDC_LOCAL_UTC_OFFSET, texts.UtcOffset.c_str());
    SetDlgItemText(IDC_LOCAL_UPDATE_TIME, texts.UpdateInterval.c_str());
}

void LokaleDialog::LocationSelChange() {
    const int index = int(SendDlgItemMessage(IDC_LOCAL_LOCATIONS, CB_GETCURSEL));
    // CB_GETCURSEL answers CB_ERR, which is -1, when nothing is selected.
    if (index < 0) return;
    const int length = int(SendDlgItemMessage(IDC_LOCAL_LOCATIONS, CB_GETLBTEXTLEN, WPARAM(index)));
    if (length < 0) return;
    // CB_GETLBTEXTLEN leaves out the terminating zero but CB_GETLBTEXT writes it, so a name of 6
    // characters needs 7 bytes; the resize below drops the zero again.
    std::string name(std::size_t(length) + 1, '\0');
    SendDlgItemMessage(IDC_LOCAL_LOCATIONS, CB_GETLBTEXT, WPARAM(index), LPARAM(name.data()));
    name.resize(std::size_t(length));
    const std::optional<LocationTexts> texts = LocationFieldTexts(*SatelliteDatabase, name.c_str());
    // Without a location of that name the three fields stay as they are.
    if (!texts) return;
    SetDlgItemText(IDC_LOCAL_LONGITUDE, texts->Longitude.c_str());
    SetDlgItemText(IDC_LOCAL_LATITUDE, texts->Latitude.c_str());
    SetDlgItemText(IDC_LOCAL_ALTITUDE, texts->Altitude.c_str());
}

void LokaleDialog::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    LocalSettingsTexts texts;
    texts.Longitude = GetDlgItemString(IDC_LOCAL_LONGITUDE);
    texts.Latitude = GetDlgItemString(IDC_LOCAL_LATITUDE);
    texts.Altitude = GetDlgItemString(IDC_LOCAL_ALTITUDE);
    texts.UtcOffset = GetDlgItemString(IDC_LOCAL_UTC_OFFSET);
    texts.UpdateInterval = GetDlgItemString(IDC_LOCAL_UPDATE_TIME);
    texts.MinElevation = GetDlgItemString(IDC_LOCAL_MIN_ELEVATION);
    ApplyLocalSettings(SiteSettings, texts);
}
