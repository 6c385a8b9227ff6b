// Program-wide state of the three display windows: for each, whether it was created and is
// shown or hidden, and its object once created.
#pragma once

#include <cstdint>

class AzimutWin;
class ElevWin;
class StatusWin;

// State of one display window: 0 not created, 1 shown, 2 hidden; the object once created.
enum : std::uint8_t { DisplayNotCreated = 0, DisplayShown = 1, DisplayHidden = 2 };

template <class Window>
struct DisplayWindowSlot {
    std::uint8_t State = DisplayNotCreated;
    Window* Object = nullptr;
};

struct DisplayWindowStates {
    DisplayWindowSlot<AzimutWin> Azimut;
    DisplayWindowSlot<ElevWin> Elevation;
    DisplayWindowSlot<StatusWin> Status;
};

extern DisplayWindowStates DisplayWindowState;
