// The Keplerian elements dialog (dialog 1): the eleven values of the element set under edit,
// KeplerEdit, with the name in KeplerEditName above them. OK writes the fields back into
// KeplerEdit; Cancel leaves it alone. Its rules are in kepler_rules.h.
#pragma once

#include "platform/classlib/dialog.h"

class Keplerdlg : public TDialog {
  public:
    Keplerdlg(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~Keplerdlg() override;

    void SetupWindow() override;
    void CloseWindow(int retVal = IDCANCEL) override;
};
