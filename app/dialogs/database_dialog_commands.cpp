/*
 * Answers whether each database command may run, computed afresh at every call from the
 * program-wide database, track schedule and rotator port, with nothing cached here.
 */
#include "app/dialogs/database_dialog_commands.h"

#include "app/data/program_state.h"
#include "app/tracking/track_schedule.h"

namespace {

bool Tracking() { return !TrackSchedule.Empty(); }
bool SatellitesPresent() { return SatelliteDatabase->Satellites != nullptr; }

}  // namespace

bool VisibleSatellitesAvailable() { return RotatorPort != 0 && SatellitesPresent() && !Tracking(); }

bool ChooseSatelliteAvailable() { return SatellitesPresent() && !Tracking(); }

bool DatabaseEditorsAvailable() { return SatelliteDatabase->Open != 0 && !Tracking(); }
