/*
 * Moves each display window through its states by command: the first creates it, later ones hide
 * and show it in turn. The three commands share the template Toggle and differ in slot, button and
 * title. Button and slot must change together, since the menu's check marks are taken from the
 * slot while the tool bar shows the button.
 */
#include "app/display/window_commands.h"

#include "app/data/program_state.h"
#include "app/tracking/command_conditions.h"
#include "platform/winapi/styles.h"
#include "resources/resource_ids.h"

namespace {

// Flips from the button's own state, not the slot's, so the two agree only if they start out
// matching.
void FlipButton(TButtonGadget* button) {
    if (!button) return;
    button->SetButtonState(button->GetButtonState() == TButtonGadget::Down ? TButtonGadget::Up
                                                                           : TButtonGadget::Down);
}

template <class Window>
void Toggle(TWindow* client, DisplayWindowSlot<Window>& slot, TButtonGadget* button,
            const char* title) {
    FlipButton(button);
    switch (slot.State) {
        case DisplayNotCreated: {
            auto* window = new Window(client, title);
            try {
                window->Create();
            } catch (...) {
                // The destructor empties the slot, and the second flip undoes the first, so a
                // failed Create leaves button and slot as they were before the command; the caller
                // still gets the exception.
                delete window;
                FlipButton(button);
                throw;
            }
            slot.Object = window;
            slot.State = DisplayShown;
            break;
        }
        case DisplayShown:
            if (slot.Object) slot.Object->Hide();
            slot.State = DisplayHidden;
            break;
        // DisplayHidden is the state left for this branch; the existing window is shown again, not
        // created anew.
        default:
            if (slot.Object) slot.Object->Show();
            slot.State = DisplayShown;
            break;
    }
}

UINT CheckFlag(std::uint8_t state) {
    // MF_BYCOMMAND makes CheckMenuItem look the entry up by command number, so its position in the
    // menu does not matter.
    return MF_BYCOMMAND | (state == DisplayShown ? MF_CHECKED : MF_UNCHECKED);
}

}  // namespace

void ToggleAzimutWindow(TWindow* client, DisplayWindowSlot<AzimutWin>& slot,
                        TButtonGadget* button) {
    Toggle(client, slot, button, "Azimut");
}

void ToggleElevationWindow(TWindow* client, DisplayWindowSlot<ElevWin>& slot,
                           TButtonGadget* button) {
    Toggle(client, slot, button, "Elevation");
}

void ToggleStatusWindow(TWindow* client, DisplayWindowSlot<StatusWin>& slot,
                        TButtonGadget* button) {
    Toggle(client, slot, button, "Rotorstatus");
}

void CmToggleAzimutWindow(TWindow* client) {
    ToggleAzimutWindow(client, DisplayWindowState.Azimut, WindowButtons.Azimut);
}

void CmToggleElevationWindow(TWindow* client) {
    ToggleElevationWindow(client, DisplayWindowState.Elevation, WindowButtons.Elevation);
}

void CmToggleStatusWindow(TWindow* client) {
    ToggleStatusWindow(client, DisplayWindowState.Status, WindowButtons.Status);
}

void EnableWindowCommand(TCommandEnabler& ce) { ce.Enable(WindowCommandAvailable(RotatorPort)); }

void SetWindowCheckMarks(HMENU menu, const DisplayWindowStates& states) {
    CheckMenuItem(menu, CM_WINDOW_ELEVATION, CheckFlag(states.Elevation.State));
    CheckMenuItem(menu, CM_WINDOW_AZIMUT, CheckFlag(states.Azimut.State));
    CheckMenuItem(menu, CM_WINDOW_STATUS, CheckFlag(states.Status.State));
}

void SetWindowCheckMarks(HMENU menu) { SetWindowCheckMarks(menu, DisplayWindowState); }
