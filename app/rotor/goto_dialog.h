// The move-to-position dialog (2): sends the rotator to a typed azimuth and elevation, as
// absolute directions or as offsets from where it stands, or to the direction of a
// geosynchronous satellite chosen from its list. Nothing moves before OK.
#pragma once

#include "platform/classlib/dialog.h"

class GotoDialog : public TDialog {
  public:
    GotoDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~GotoDialog() override;

    void CloseWindow(int retVal = IDCANCEL) override;
    void SetupWindow() override;

    void EvSatelliteSelChange();

    DECLARE_RESPONSE_TABLE(GotoDialog);
};
