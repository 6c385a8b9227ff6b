// The "Local Settings" dialog (resource 6): site, UTC offset, update interval and minimum
// elevation, with a pick of a location from the database. Its rules are in
// local_settings_rules.h.
#pragma once

#include "platform/classlib/dialog.h"

// Command 111's dialog on the program-wide SiteSettings and SatelliteDatabase.
class LokaleDialog : public TDialog {
  public:
    LokaleDialog(TWindow* parent, TResId resId, TModule* module = nullptr);

    void CloseWindow(int retVal = IDCANCEL) override;
    void SetupWindow() override;

    // The location combo's selection changed: its coordinates go into fields 102..104.
    void LocationSelChange();

    DECLARE_RESPONSE_TABLE(LokaleDialog);
};
