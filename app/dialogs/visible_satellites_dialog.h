// The visible-satellites list (dialog 10): the satellites that stand at or above the minimum
// elevation now, with azimuth and elevation; its Choose Satellite button makes the selected
// one the satellite to track. Its rules are in visible_satellites_rules.h.
#pragma once

#include <vector>

#include "app/dialogs/visible_satellites_rules.h"
#include "platform/classlib/dialog.h"

class AktivSatDialog : public TDialog {
  public:
    AktivSatDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~AktivSatDialog() override;

    void SetupWindow() override;
    // Button 102: the name of the satellite of the selected line (line 0 without a selection)
    // becomes the current satellite; the dialog stays open. Nothing with an empty list.
    void CmChooseSatellite();

  private:
    std::vector<VisibleSatellite> listed_;  // in the order they were added to the list

    DECLARE_RESPONSE_TABLE(AktivSatDialog);
};
