// The Window commands: create, hide and show again the three display windows, with their
// tool-bar buttons and the check marks of the Window menu.
#pragma once

#include "app/display/display_window_state.h"
#include "app/display/display_windows.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/command_enabler.h"
#include "platform/winapi/menus/menu.h"

// One Window command on the given state and button (the button may be null): the button
// flips; a window not yet created is created shown (a child of client with the title), a
// shown one is hidden, a hidden one shown again.
void ToggleAzimutWindow(TWindow* client, DisplayWindowSlot<AzimutWin>& slot, TButtonGadget* button);
void ToggleElevationWindow(TWindow* client, DisplayWindowSlot<ElevWin>& slot,
                           TButtonGadget* button);
void ToggleStatusWindow(TWindow* client, DisplayWindowSlot<StatusWin>& slot, TButtonGadget* button);

// The commands 3107, 112 and 113 on the program-wide DisplayWindowState and WindowButtons.
void CmToggleAzimutWindow(TWindow* client);
void CmToggleElevationWindow(TWindow* client);
void CmToggleStatusWindow(TWindow* client);

// The enabler of the three Window commands: enabled exactly while a rotator is present
// (WindowCommandAvailable on RotatorPort).
void EnableWindowCommand(TCommandEnabler& ce);

// Check marks of the Window menu, in the order Elevation, Azimut, Status: checked exactly for
// the shown windows.
void SetWindowCheckMarks(HMENU menu, const DisplayWindowStates& states);
void SetWindowCheckMarks(HMENU menu);  // on DisplayWindowState
