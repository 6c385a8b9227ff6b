// The satellite editor (dialog 4, "Satellite-Database"): the satellites of the open database
// on the two-mode pattern. A geosynchronous satellite is edited by its longitude, one in an
// elliptical orbit by its elements, through the Keplerian elements dialog on KeplerEdit.
// Every confirmed change goes into the database at once. Its rules are in
// satellite_editor_rules.h.
#pragma once

#include "platform/classlib/dialog.h"

class SatEditDialog : public TDialog {
  public:
    SatEditDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~SatEditDialog() override;

    void SetupWindow() override;

    void CmNew();             // edit mode with "New", longitude 20 and the default elements
    void CmEdit();            // edit mode with the selected satellite
    void CmDelete();          // removes the selected satellite after the question
    void CmEditOk();          // browse mode, then stores the satellite being edited
    void CmEditCancel();      // browse mode; stores nothing
    void CmGeosynchronous();  // the longitude shown, the elements button hidden
    void CmElliptical();      // the other way round
    void CmKeplerElements();  // the Keplerian elements dialog on KeplerEdit

    DECLARE_RESPONSE_TABLE(SatEditDialog);
};
