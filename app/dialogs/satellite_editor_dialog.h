// The satellite editor (dialog 4, "Satellite-Database"): the satellites of the open database
// on the two-mode pattern. A geosynchronous satellite is edited by its longitude, one in an
// elliptical orbit by its elements, through the Keplerian elements dialog on KeplerEdit.
// Every confirmed change goes into the database at once.
#pragma once

#include "app/data/satellite_database.h"
#include "platform/classlib/dialog.h"

// The element set that New puts into KeplerEdit.
inline constexpr KeplerElements kNewSatelliteElements{
    2.95, 227.15, 345.59, 26.4, 0.59823, 2.058825, -2.3e-06, 0, 0, 25.6777196, 96};

inline constexpr const char* kSatelliteReplaceQuestion =
    "Satellite-Data of '%s' already exist.\r\n           Change them ?";
inline constexpr const char* kSatelliteDeleteQuestion =
    "Do You really want delete Satellite-Data of '%s'?";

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
