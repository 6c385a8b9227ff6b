#include "app/dialogs/database_dialog_commands.h"

#include "app/data/program_state.h"
#include "app/dialogs/choose_satellite_dialog.h"
#include "app/dialogs/location_editor_dialog.h"
#include "app/dialogs/satellite_editor_dialog.h"
#include "app/dialogs/visible_satellites_dialog.h"
#include "app/tracking/track_schedule.h"
#include "resources/resource_ids.h"

namespace {

bool Tracking() { return !TrackSchedule.Empty(); }
bool SatellitesPresent() { return SatelliteDatabase->Satellites != nullptr; }

}  // namespace

void CmVisibleSatellitesDialog(TWindow* client) {
    AktivSatDialog dialog(client, IDD_VISIBLE_SATELLITES);
    dialog.Execute();
}

void CmChooseSatelliteDialog(TWindow* client) {
    ChoosSatellitDialog dialog(client, IDD_CHOOSE_SATELLITE);
    dialog.Execute();
}

void CmSatelliteDataDialog(TWindow* client) {
    SatEditDialog dialog(client, IDD_SATELLITE_EDIT);
    dialog.Execute();
}

void CmGeographicalDataDialog(TWindow* client) {
    LocationEditDlg dialog(client, IDD_LOCATION_EDIT);
    dialog.Execute();
}

bool VisibleSatellitesAvailable() { return RotatorPort != 0 && SatellitesPresent() && !Tracking(); }

bool ChooseSatelliteAvailable() { return SatellitesPresent() && !Tracking(); }

bool DatabaseEditorsAvailable() { return SatelliteDatabase->Open != 0 && !Tracking(); }

void EnableVisibleSatellites(TCommandEnabler& ce) { ce.Enable(VisibleSatellitesAvailable()); }
void EnableChooseSatellite(TCommandEnabler& ce) { ce.Enable(ChooseSatelliteAvailable()); }
void EnableDatabaseEditors(TCommandEnabler& ce) { ce.Enable(DatabaseEditorsAvailable()); }
