// When the commands that open the satellite-choice dialogs and the database editors are
// available. Each dialog runs modally with the frame's client window as parent; its result is
// not looked at.
#pragma once

// 106 (AktivSatDialog): a rotator, satellites in the database and no tracking.
bool VisibleSatellitesAvailable();
// 110 (ChoosSatellitDialog): satellites in the database and no tracking.
bool ChooseSatelliteAvailable();
// 24324 (SatEditDialog) and 24329 (LocationEditDlg): a database open and no tracking.
bool DatabaseEditorsAvailable();
