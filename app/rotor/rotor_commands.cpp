#include "app/rotor/rotor_commands.h"

#include "app/data/program_state.h"
#include "app/rotor/goto_dialog.h"
#include "app/rotor/jog_dialogs.h"
#include "app/tracking/track_schedule.h"
#include "resources/resource_ids.h"

void RunManualControlDialog(TWindow* client) {
    KulmoManuellControlDialog dialog(client, IDD_MANUAL_CONTROL);
    dialog.Execute();
}

void RunSetZeropointDialog(TWindow* client) {
    KulmoZeroSetDialog dialog(client, IDD_SET_ZEROPOINT);
    dialog.Execute();
}

void RunMoveZeropointDialog(TWindow* client) {
    KulmoZeroMoveDialog dialog(client, IDD_MOVE_ZEROPOINT);
    dialog.Execute();
}

void RunMoveToPositionDialog(TWindow* client) {
    GotoDialog dialog(client, IDD_GOTO);
    dialog.Execute();
}

bool RotorDialogAvailable(int rotatorPort, bool tracking) { return rotatorPort != 0 && !tracking; }

bool MoveZeropointAvailable(int rotatorPort) { return rotatorPort != 0; }

void EnableRotorDialog(TCommandEnabler& ce) {
    ce.Enable(RotorDialogAvailable(RotatorPort, !TrackSchedule.Empty()));
}

void EnableMoveZeropoint(TCommandEnabler& ce) { ce.Enable(MoveZeropointAvailable(RotatorPort)); }
