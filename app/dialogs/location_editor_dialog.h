// The location editor (dialog 3, "Location-Database"): the locations of the open database on
// the two-mode pattern, each with longitude and latitude in degrees and altitude in metres.
// Every confirmed change goes into the database at once. Its rules are in
// location_editor_rules.h.
#pragma once

#include "platform/classlib/dialog.h"

class LocationEditDlg : public TDialog {
  public:
    LocationEditDlg(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~LocationEditDlg() override;

    void SetupWindow() override;

    void CmNew();         // edit mode with "New", 10, 20 and 100
    void CmEdit();        // edit mode with the selected location
    void CmDelete();      // removes the selected location after the question
    void CmEditOk();      // browse mode, then stores the location being edited
    void CmEditCancel();  // browse mode; stores nothing

    DECLARE_RESPONSE_TABLE(LocationEditDlg);
};
