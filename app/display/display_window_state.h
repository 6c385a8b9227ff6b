// Program-wide state of the three display windows: for each, whether it was created and is
// shown or hidden, and its object once created; the tool bar's window-toggle buttons; and what
// the windows' charts hold: the chart kit's descriptor and the handles of the dials and lamps.
#pragma once

#include <array>
#include <cstdint>

#include "platform/chart/qcbased.h"
#include "platform/chart/qcrtd.h"

class AzimutWin;
class ElevWin;
class StatusWin;
class TButtonGadget;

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

// The tool bar's window-toggle buttons for the commands 3107 (Azimut), 112 (Elevation) and
// 113 (Status). They exist, disabled and up, before the program entry runs; the tool bar
// holds them once it is built. Up while the window is not shown, down while it is shown.
struct WindowButtonSet {
    TButtonGadget* Azimut;
    TButtonGadget* Elevation;
    TButtonGadget* Status;
};

extern WindowButtonSet WindowButtons;

// The program's application descriptor of the chart kit, set up with the first page, and the
// kit's device descriptor.
extern QCTOPDESC ChartTopDescriptor;
extern QCDEVDESC* ChartDeviceDescriptor;

// Handles of the dials' data sets, the lamps' graph and the lamps (bit i of MotorStatus has
// StatusLeds[i]); 0 or null until the windows' graphs are built.
extern int AzimutDataSet;
extern int ElevationDataSet;
extern QCGRAPHDESC* StatusLedGraph;
extern std::array<int, 16> StatusLeds;
