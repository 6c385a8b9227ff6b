// The about box (dialog 22000): the program's name and version, copyright and special build,
// from its version resource. Its rules are in about_rules.h.
#pragma once

#include "platform/classlib/dialog.h"

class kulmoAboutDlg : public TDialog {
  public:
    kulmoAboutDlg(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~kulmoAboutDlg() override;

    void SetupWindow() override;
};
