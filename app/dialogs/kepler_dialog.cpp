/*
 * Shows KeplerEdit in one loop over the field ids and reads it back in the same loop on closing.
 */
#include "app/dialogs/kepler_dialog.h"

#include "app/data/program_state.h"
#include "app/dialogs/kepler_rules.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kFieldTextLength = 24;  // read back with at most this many characters
// Both loops need the ids from the first to the last to be consecutive, with no value's field
// outside them.
constexpr int kFirstField = IDC_KEPLER_MEAN_ANOMALY;
constexpr int kLastField = IDC_KEPLER_EPOCH_DAY;

}  // namespace

Keplerdlg::Keplerdlg(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

Keplerdlg::~Keplerdlg() = default;

void Keplerdlg::SetupWindow() {
    TDialog::SetupWindow();
    SetDlgItemText(IDC_KEPLER_NAME, KeplerEditName);
    for (int id = kFirstField; id <= kLastField; ++id)
        SetDlgItemText(id, KeplerFieldText(KeplerEdit, id).c_str());
}

void Keplerdlg::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    for (int id = kFirstField; id <= kLastField; ++id) {
        char text[kFieldTextLength + 1] = {};
        GetDlgItemText(id, text, sizeof text);
        // An untouched field is scanned too, so its value comes back with ten significant digits:
        // 15.123456789012 becomes 15.12345679.
        ScanKeplerField(KeplerEdit, id, text);
    }
}
