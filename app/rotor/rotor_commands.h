// The Tools commands Manual Control (101), Set Zeropoint (102), Move to Position (104) and
// Move Zeropoint (105): each runs its dialog modally with the frame's client window as parent,
// and their enablers.
#pragma once

#include "platform/classlib/command_enabler.h"
#include "platform/classlib/window.h"

void RunManualControlDialog(TWindow* client);
void RunSetZeropointDialog(TWindow* client);
void RunMoveZeropointDialog(TWindow* client);
void RunMoveToPositionDialog(TWindow* client);

// Manual Control, Set Zeropoint and Move to Position: a rotator is present and tracking is
// not active. Move Zeropoint: a rotator is present, also while tracking.
bool RotorDialogAvailable(int rotatorPort, bool tracking);
bool MoveZeropointAvailable(int rotatorPort);

// The enablers on RotatorPort and the TrackSchedule.
void EnableRotorDialog(TCommandEnabler& ce);
void EnableMoveZeropoint(TCommandEnabler& ce);
