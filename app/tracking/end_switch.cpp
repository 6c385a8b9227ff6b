/*
 * Starts the fast left and down moves, then polls the motor status until it reports the end
 * switches or the polls run out.
 */
#include "app/tracking/end_switch.h"

#include "rotorlib/azelcom.h"

// 0x01A9 is 425 and leaves 169; 0xFFA9 is -87 as signed and leaves -87, so it does not count.
bool IsEndSwitchStatus(int16_t status) { return status % 256 == 169; }

bool WaitForEndSwitches(int& failedPolls) {
    while (failedPolls < kEndSwitchPolls) {
        if (IsEndSwitchStatus(GETMOTORSTATUS())) return true;
        ++failedPolls;
    }
    return false;
}

bool DriveToEndSwitches() {
    SENDFASTLEFT();
    SENDFASTDOWN();
    int failedPolls = 0;
    return WaitForEndSwitches(failedPolls);
}
