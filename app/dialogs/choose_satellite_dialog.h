// The choose-satellite dialog (dialog 5): every satellite of the database by name; OK makes
// the selected one the satellite to track, Cancel leaves it. Its rules are in
// choose_satellite_rules.h.
#pragma once

#include "platform/classlib/dialog.h"

class ChoosSatellitDialog : public TDialog {
  public:
    ChoosSatellitDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~ChoosSatellitDialog() override;

    // The names in database order; selected by its index, ChooseSatelliteStartIndex.
    void SetupWindow() override;
    // OK: the selected name becomes the current satellite.
    void CloseWindow(int retVal = IDCANCEL) override;
};
