/*
 * Answers whether commands are available by combining tests of the rotator port, the track
 * schedule and the database. Nothing is cached, so an answer holds only for the moment of the
 * call.
 */
#include "app/tracking/command_conditions.h"

#include "app/data/program_state.h"
#include "app/tracking/track_schedule.h"

bool RotatorPresent() { return RotatorPresent(RotatorPort); }
bool RotatorPresent(int rotatorPort) { return rotatorPort != 0; }
bool TrackingActive() { return !TrackSchedule.Empty(); }
bool DatabaseOpen() { return SatelliteDatabase->Open != 0; }
bool SatellitesPresent() { return SatelliteDatabase->Satellites != nullptr; }

bool NewOrOpenAvailable() { return !TrackingActive(); }
// Asks for an open database, not for satellites, so an empty one can still be filled by an import.
bool DatabaseCommandAvailable() { return DatabaseOpen() && !TrackingActive(); }
bool TrackingStartAvailable() {
    return RotatorPresent() && SatellitesPresent() && !TrackingActive();
}
bool TrackingStopAvailable() { return RotatorPresent() && SatellitesPresent() && TrackingActive(); }
bool VisibleSatellitesAvailable() {
    return RotatorPresent() && SatellitesPresent() && !TrackingActive();
}
bool ChooseSatelliteAvailable() { return SatellitesPresent() && !TrackingActive(); }
bool RotorDialogAvailable() { return RotatorPresent() && !TrackingActive(); }
bool MoveZeropointAvailable() { return RotatorPresent(); }
bool SettingsDialogAvailable() { return !TrackingActive(); }
// Judges the port passed in, not the global RotatorPort.
bool WindowCommandAvailable(int rotatorPort) { return RotatorPresent(rotatorPort); }
