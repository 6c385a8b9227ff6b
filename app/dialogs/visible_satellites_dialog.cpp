/*
 * Fills the list box once, while the dialog is set up, and on the button traces the selected line
 * back to its satellite through the copy kept in listed_.
 */
#include "app/dialogs/visible_satellites_dialog.h"

#include <string>

#include "app/data/program_state.h"
#include "app/tracking/orbit_position.h"
#include "resources/resource_ids.h"

DEFINE_RESPONSE_TABLE1(AktivSatDialog, TDialog)
EV_COMMAND(IDC_VISIBLE_CHOOSE, CmChooseSatellite), END_RESPONSE_TABLE;

AktivSatDialog::AktivSatDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

AktivSatDialog::~AktivSatDialog() = default;

void AktivSatDialog::SetupWindow() {
    TDialog::SetupWindow();
    TListBox list(this, IDC_VISIBLE_LIST);
    listed_ =
        VisibleSatellites(*SatelliteDatabase, SiteSettings.MinElevation, SatellitePositionNow);
    for (const VisibleSatellite& s : listed_) list.AddString(s.line.c_str());
    list.SetSelIndex(0);
}

void AktivSatDialog::CmChooseSatellite() {
    TListBox list(this, IDC_VISIBLE_LIST);
    if (list.GetCount() <= 0) return;
    int index = list.GetSelIndex();
    if (index < 0) index = 0;
    const std::string line = list.GetString(index);
    // The row number is no index into listed_, since the list box may order its rows differently.
    // Equal lines are told apart by counting: with equal lines in rows 2 and 3 and row 3 selected,
    // before is 1.
    int before = 0;
    for (int i = 0; i < index; ++i)
        if (list.GetString(i) == line) ++before;
    SetCurrentSatelliteName(NameOfLine(listed_, line, before));
}
