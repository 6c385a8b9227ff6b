// The commands that open the satellite-choice dialogs and the database editors, and the
// conditions of their enablers. Each dialog lives on the command's stack with the frame's
// client window as parent and runs modally; its result is not looked at.
#pragma once

#include "platform/classlib/command_enabler.h"
#include "platform/classlib/window.h"

void CmVisibleSatellitesDialog(TWindow* client);  // 106: AktivSatDialog
void CmChooseSatelliteDialog(TWindow* client);    // 110: ChoosSatellitDialog
void CmSatelliteDataDialog(TWindow* client);      // 24324: SatEditDialog
void CmGeographicalDataDialog(TWindow* client);   // 24329: LocationEditDlg

// 106: a rotator, satellites in the database and no tracking.
bool VisibleSatellitesAvailable();
// 110: satellites in the database and no tracking.
bool ChooseSatelliteAvailable();
// 24324 and 24329: a database open and no tracking.
bool DatabaseEditorsAvailable();

void EnableVisibleSatellites(TCommandEnabler& ce);
void EnableChooseSatellite(TCommandEnabler& ce);
void EnableDatabaseEditors(TCommandEnabler& ce);
