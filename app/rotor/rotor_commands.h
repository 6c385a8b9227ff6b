// When the Tools commands Manual Control (101), Set Zeropoint (102), Move to Position (104) and
// Move Zeropoint (105) are available; each runs its dialog modally with the frame's client
// window as parent.
#pragma once

// Manual Control, Set Zeropoint and Move to Position: a rotator is present and tracking is
// not active.
bool RotorDialogAvailable();
// Move Zeropoint: a rotator is present, also while tracking.
bool MoveZeropointAvailable();
