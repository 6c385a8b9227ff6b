/*
 * Decides from the rotator port and the track schedule which rotator dialogs may open.
 */
#include "app/rotor/rotor_commands.h"

#include "app/data/program_state.h"
#include "app/tracking/track_schedule.h"

bool RotorDialogAvailable() { return RotatorPort != 0 && TrackSchedule.Empty(); }

bool MoveZeropointAvailable() { return RotatorPort != 0; }
