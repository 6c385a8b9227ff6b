// Real-time part of the chart kit (library QCRTD): binding to the application descriptor,
// dynamic data sets, arc meters bound to them, lamp controls and the message handling of the
// kit's child controls.
#pragma once

#include "platform/chart/qcbased.h"

// What a lamp control hands its graph window with WM_DRAWITEM (lParam points to it).
struct QCDRAWITEM {
    HWND control;
    HDC hdc;
    RECT rect;  // the control's client rectangle
};

extern "C" {

// Binds both kit libraries to the descriptor; the first call for it sets up the real-time part.
void INITRTDLL(QCTOPDESC* top);
// Deletes the page with this number, its graphs and their real-time objects.
void KILLRTPAGE(int pageNumber);

// Handle of the data set of that name, defined now when it is new; 0 when it cannot be.
int WRDEFINEDYNDATASET(const char* name, int channels, const char* units,
                       const char* const* channelNames, int historyLength);
// A dial bound to one channel of a data set; answers the meter's handle (0 on failure).
int WRSETARCMETER(QCGRAPHDESC* graph, int dataSet, int channel, double scaleMin, double scaleMax,
                  double initialValue, double centreX, double centreY, double size,
                  double startAngle, double endAngle, int needleColour, int bandColour,
                  double bandWidth, double tickLength, double majorStep, int minorTicks,
                  int tickPlacement, int labelDecimals, int showReadout, int readoutDecimals,
                  int showArc, int showUnits, int alarmMarks, double alarmSize,
                  const int* alarmColours);
// A lamp: a square child control centred at (x, y), size a fraction of the graph's width;
// it starts off. Answers its handle (0 on failure).
int WRSETLEDCONTROL(QCGRAPHDESC* graph, double x, double y, double size, COLORREF background,
                    int onColour, int offColour);
// Stores the channel values and redraws every object bound to the data set (graph null: in
// every graph) at once.
void WRUPDATEDATA(int dataSet, const double* values, QCGRAPHDESC* graph);
// Turns a lamp to its other state, whatever the state argument.
void WRCHANGEBUTTONSTATE(QCGRAPHDESC* graph, int control, int state);
// Handles a message of the kit's child controls that reached their graph window; -1 for a
// message that does not come from one of them.
short QCCHILDCONTROLPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // extern "C"
