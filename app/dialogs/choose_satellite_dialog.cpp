/*
 * Fills a combo with the satellite names and on closing hands the text shown there to
 * SetCurrentSatelliteName; SatelliteDatabase is read without a null test, so a database must exist
 * first.
 */
#include "app/dialogs/choose_satellite_dialog.h"

#include "app/data/program_state.h"
#include "app/dialogs/choose_satellite_rules.h"
#include "resources/resource_ids.h"

ChoosSatellitDialog::ChoosSatellitDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

ChoosSatellitDialog::~ChoosSatellitDialog() = default;

void ChoosSatellitDialog::SetupWindow() {
    TDialog::SetupWindow();
    TComboBox box(this, IDC_CHOOSE_LIST);
    for (const SatelliteRecord* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next)
        box.AddString(s->Name);
    // The index counts records, so it fits the list only while the entries keep the order they
    // were added in.
    box.SetSelIndex(ChooseSatelliteStartIndex(*SatelliteDatabase, CurrentSatelliteName));
}

void ChoosSatellitDialog::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    char name[CurrentSatelliteNameSize] = {};
    TComboBox(this, IDC_CHOOSE_LIST).GetText(name, sizeof name);
    SetCurrentSatelliteName(name);
}
