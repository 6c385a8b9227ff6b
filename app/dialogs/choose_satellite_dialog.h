// The choose-satellite dialog (dialog 5): every satellite of the database by name; OK makes
// the selected one the satellite to track, Cancel leaves it.
#pragma once

#include "platform/classlib/dialog.h"

class ChoosSatellitDialog : public TDialog {
  public:
    ChoosSatellitDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~ChoosSatellitDialog() override;

    // The names in database order; the first selected, then the current satellite when the
    // database holds it, each through the combo box's select-by-text (the first item that
    // begins with the text, letter case ignored).
    void SetupWindow() override;
    // OK: the selected name becomes the current satellite.
    void CloseWindow(int retVal = IDCANCEL) override;
};
