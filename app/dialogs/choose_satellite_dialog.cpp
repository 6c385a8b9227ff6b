#include "app/dialogs/choose_satellite_dialog.h"

#include <cstring>

#include "app/data/program_state.h"
#include "resources/resource_ids.h"

ChoosSatellitDialog::ChoosSatellitDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

ChoosSatellitDialog::~ChoosSatellitDialog() = default;

void ChoosSatellitDialog::SetupWindow() {
    TDialog::SetupWindow();
    TComboBox box(this, IDC_CHOOSE_LIST);
    int current = -1;
    for (const SatelliteRecord* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next) {
        const int index = box.AddString(s->Name);
        if (current < 0 && std::strcmp(s->Name, CurrentSatelliteName) == 0) current = index;
    }
    box.SetSelIndex(current < 0 ? 0 : current);
}

void ChoosSatellitDialog::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    char name[CurrentSatelliteNameSize] = {};
    TComboBox(this, IDC_CHOOSE_LIST).GetText(name, sizeof name);
    SetCurrentSatelliteName(name);
}
