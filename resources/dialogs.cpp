// Dialog templates. Positions and sizes are in dialog units; controls in template order.
#include "platform/winapi/styles.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr DialogControlTemplate DefButton(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, x, y, cx, cy};
}
constexpr DialogControlTemplate Button(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, kChild | BS_PUSHBUTTON | WS_TABSTOP, x, y, cx, cy};
}
constexpr DialogControlTemplate AutoCheck(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, x, y, cx, cy};
}
// The first radio button of a group carries WS_GROUP.
constexpr DialogControlTemplate AutoRadio(const char* text, int id, bool firstOfGroup, int x, int y,
                                          int cx, int cy) {
    return {"BUTTON", text,
            id,       kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | (firstOfGroup ? WS_GROUP : 0u),
            x,        y,
            cx,       cy};
}
constexpr DialogControlTemplate Edit(int id, int x, int y, int cx, int cy) {
    return {"EDIT", "", id, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, x, y, cx, cy};
}
constexpr DialogControlTemplate LText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, kChild | SS_LEFT | WS_GROUP, x, y, cx, cy};
}
constexpr DialogControlTemplate CText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, kChild | SS_CENTER | WS_GROUP, x, y, cx, cy};
}
constexpr DialogControlTemplate RText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, kChild | SS_RIGHT | WS_GROUP, x, y, cx, cy};
}
constexpr DialogControlTemplate BlackFrame(int id, int x, int y, int cx, int cy) {
    return {"STATIC", "", id, kChild | SS_BLACKFRAME, x, y, cx, cy};
}
constexpr DialogControlTemplate Icon(const char* name, int id, int x, int y, int cx, int cy) {
    return {"STATIC", name, id, kChild | SS_ICON, x, y, cx, cy};
}
constexpr DialogControlTemplate SortedList(int id, int x, int y, int cx, int cy,
                                           uint32_t extra = 0) {
    return {"LISTBOX", "",
            id,        kChild | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | extra,
            x,         y,
            cx,        cy};
}
constexpr DialogControlTemplate DropDownList(int id, int x, int y, int cx, int cy, uint32_t extra) {
    return {"COMBOBOX", "", id, kChild | CBS_DROPDOWNLIST | WS_TABSTOP | extra, x, y, cx, cy};
}

constexpr int kNone = kNoControlId;

// Manual control, set zero point and move zero point share one layout.
// clang-format off
constexpr DialogControlTemplate kJogControls[] = {
    DefButton("Close", 1, 111, 46, 50, 14),
    Edit(109, 122, 23, 16, 12),
    LText("Speed", kNone, 101, 11, 59, 8),
    Button("Up", 107, 29, 7, 38, 21),
    Button("Left", 104, 4, 27, 25, 30),
    Button("Down", 106, 29, 56, 38, 21),
    Button("Right", 105, 66, 27, 26, 30),
    Button("Stop", 108, 29, 27, 38, 30),
    Button("<", 111, 114, 23, 8, 12),
    Button(">", 110, 138, 23, 8, 12),
};

constexpr DialogControlTemplate kGotoControls[] = {
    DefButton("OK", 1, 141, 5, 50, 14),
    Button("Cancel", 2, 141, 25, 50, 14),
    Edit(106, 48, 9, 50, 12),
    LText("Elevation", kNone, 7, 11, 39, 8),
    LText("DEG", kNone, 100, 11, 18, 8),
    Edit(105, 48, 25, 50, 12),
    LText("Azimut", kNone, 8, 27, 35, 8),
    LText("DEG", kNone, 100, 27, 18, 8),
    AutoCheck("With Zeropoint", 102, 7, 46, 80, 12),
    BlackFrame(kNone, 6, 62, 83, 37),
    AutoRadio("Absolute Value", 103, true, 14, 65, 60, 12),
    AutoRadio("Relative Value", 104, false, 14, 79, 60, 12),
    LText("geosync. Satellites", 47002, 114, 53, 60, 8),
    DropDownList(101, 127, 65, 49, 134, WS_VSCROLL),
};

constexpr DialogControlTemplate kVisibleSatellitesControls[] = {
    DefButton("OK", 1, 7, 155, 50, 14),
    SortedList(101, 7, 8, 184, 140, LBS_HASSTRINGS),
    Button("Choose Satellite", 102, 90, 155, 68, 14),
};

constexpr DialogControlTemplate kChooseSatelliteControls[] = {
    DefButton("OK", 1, 86, 6, 50, 14),
    Button("Cancel", 2, 86, 24, 50, 14),
    DropDownList(101, 8, 16, 63, 184, WS_VSCROLL),
};

constexpr DialogControlTemplate kSatelliteEditorControls[] = {
    DefButton("Close", 1, 140, 26, 50, 14),
    SortedList(101, 17, 27, 99, 97),
    BlackFrame(41992, 12, 138, 180, 71),
    LText("Satellite Name : ", 41002, 19, 144, 71, 8),
    LText("Longitude", 37000, 16, 191, 68, 8),
    Edit(104, 88, 189, 60, 12),
    Button("New", 105, 139, 54, 50, 14),
    Button("Edit", 106, 139, 73, 50, 14),
    Button("Delete", 107, 139, 93, 50, 14),
    Edit(108, 91, 141, 72, 12),
    Button("Keplerian Elements", 102, 54, 188, 71, 14),
    AutoRadio("geosynchronous", 103, true, 27, 158, 84, 12),
    AutoRadio("elliptical orbit", 109, false, 27, 171, 86, 12),
    LText("DEG", 37001, 150, 191, 19, 8),
    Button("OK", 110, 140, 55, 50, 14),
    Button("Cancel", 111, 141, 74, 50, 14),
};

constexpr DialogControlTemplate kLocationEditorControls[] = {
    Button("Close", 1, 140, 26, 50, 14),
    SortedList(101, 17, 27, 99, 97),
    BlackFrame(38001, 12, 138, 180, 71),
    LText("Locationname : ", 38002, 19, 144, 63, 8),
    LText("Longitude", 38003, 19, 158, 68, 8),
    LText("Lattitude", 38004, 19, 171, 66, 8),
    LText("Attitude", 38005, 20, 184, 57, 8),
    Edit(102, 91, 156, 60, 12),
    Edit(103, 91, 169, 60, 12),
    Edit(104, 91, 182, 60, 12),
    Button("New", 105, 139, 54, 50, 14),
    Button("Edit", 106, 139, 73, 50, 14),
    Button("Delete", 107, 139, 93, 50, 14),
    Edit(108, 91, 143, 60, 12),
    LText("DEG", 38006, 152, 158, 15, 9),
    LText("DEG", 38007, 152, 171, 15, 8),
    LText("m", 38008, 152, 184, 13, 8),
    Button("OK", 109, 139, 53, 50, 14),
    Button("Cancel", 110, 139, 73, 50, 14),
};

// Fields 101..111 at y = 20 + 14 * (id - 101); each label at the field's y + 2.
constexpr DialogControlTemplate kKeplerControls[] = {
    Edit(101, 56, 20, 73, 12),
    Edit(102, 56, 34, 73, 12),
    Edit(103, 56, 48, 73, 12),
    Edit(104, 56, 62, 73, 12),
    Edit(105, 56, 76, 73, 12),
    Edit(106, 56, 90, 73, 12),
    Edit(107, 56, 104, 73, 12),
    Edit(108, 56, 118, 73, 12),
    Edit(109, 56, 132, 73, 12),
    Edit(110, 56, 146, 73, 12),
    Edit(111, 56, 160, 73, 12),
    Button("Cancel", 2, 169, 42, 50, 14),
    DefButton("OK", 1, 169, 18, 50, 14),
    LText("Mean Anomaly", kNone, 4, 22, 50, 8),
    LText("R.A.A.N", kNone, 4, 36, 44, 8),
    LText("Inclination", kNone, 4, 50, 44, 8),
    LText("Arg.  Perig.", kNone, 4, 64, 44, 9),
    LText("Eccentricity", kNone, 3, 78, 46, 8),
    LText("Mean Motion", kNone, 3, 92, 46, 8),
    LText("Decay", kNone, 3, 106, 44, 8),
    LText("Ballist. Coeff.", kNone, 3, 120, 51, 8),
    LText("BSTAR Term", kNone, 3, 134, 46, 8),
    LText("Epoch (Year)", kNone, 3, 148, 48, 8),
    LText("Epoch ", kNone, 3, 162, 44, 8),
    CText("Satellite", 46001, 70, 4, 95, 8),
};

constexpr DialogControlTemplate kLocalSettingsControls[] = {
    DefButton("OK", 1, 148, 6, 50, 14),
    Button("Cancel", 2, 148, 24, 50, 14),
    LText("Longitude", kNone, 4, 7, 60, 8),
    LText("Lattitude", kNone, 3, 22, 60, 8),
    LText("Attitude", kNone, 3, 37, 60, 8),
    LText("Timeoffset to UTC", kNone, 3, 50, 65, 18),
    DropDownList(101, 60, 75, 54, 33, 0),
    LText("Location-Database", kNone, 3, 77, 53, 8),
    Edit(102, 70, 5, 42, 12),
    Edit(103, 70, 20, 42, 12),
    Edit(104, 70, 35, 42, 12),
    Edit(105, 70, 50, 42, 12),
    LText("Update-Time for elliptical-orbit Satellites", kNone, 4, 96, 136, 11),
    Edit(106, 137, 93, 21, 12),
    LText("DEG", kNone, 114, 7, 19, 8),
    LText("DEG", kNone, 114, 22, 19, 8),
    LText("m", kNone, 114, 37, 19, 8),
    LText("h", kNone, 114, 52, 19, 8),
    LText("*30s", kNone, 161, 95, 19, 8),
    LText("Minimum of Elevation", kNone, 6, 112, 60, 8),
    Edit(107, 70, 110, 52, 12),
    LText("DEG", kNone, 124, 112, 19, 8),
};

// OK, Cancel and the buttons 101..128 are the tab stops, in that order.
constexpr DialogControlTemplate kSystemTimeControls[] = {
    DefButton("OK", 1, 153, 14, 50, 14),
    Button("Cancel", 2, 153, 35, 50, 14),
    LText("Time", kNone, 13, 41, 32, 8),
    LText("Date", kNone, 13, 93, 32, 8),
    CText("12", 45047, 49, 41, 13, 8),
    CText(":", kNone, 64, 41, 7, 8),
    CText("12", 45010, 72, 41, 13, 8),
    CText(":", kNone, 87, 41, 7, 8),
    CText("12", 45023, 96, 41, 13, 8),
    CText("12", 45123, 49, 93, 13, 8),
    CText(".", kNone, 64, 93, 7, 8),
    CText("12", 47934, 72, 93, 13, 8),
    CText(".", kNone, 86, 93, 7, 8),
    CText("1", 45006, 97, 93, 5, 8),
    CText("1", 45003, 104, 93, 5, 8),
    CText("1", 45002, 110, 93, 5, 8),
    CText("1", 53000, 117, 93, 5, 8),
    Button("^", 101, 48, 25, 7, 14),
    Button("^", 102, 55, 25, 7, 14),
    Button("^", 103, 71, 25, 7, 14),
    Button("^", 104, 78, 25, 7, 14),
    Button("^", 105, 95, 25, 7, 14),
    Button("^", 106, 102, 25, 7, 14),
    Button("^", 107, 48, 78, 7, 14),
    Button("^", 108, 55, 78, 7, 14),
    Button("^", 109, 71, 78, 7, 14),
    Button("^", 110, 78, 78, 7, 14),
    Button("^", 111, 95, 78, 7, 14),
    Button("^", 112, 102, 78, 7, 14),
    Button("^", 113, 109, 78, 7, 14),
    Button("^", 114, 116, 78, 7, 14),
    Button("v", 115, 48, 102, 7, 14),
    Button("v", 116, 55, 102, 7, 14),
    Button("v", 117, 47, 51, 7, 14),
    Button("v", 118, 54, 51, 7, 14),
    Button("v", 119, 71, 51, 7, 14),
    Button("v", 120, 78, 51, 7, 14),
    Button("v", 121, 95, 51, 7, 14),
    Button("v", 122, 102, 51, 7, 14),
    Button("v", 123, 71, 102, 7, 14),
    Button("v", 124, 78, 102, 7, 14),
    Button("v", 125, 95, 102, 7, 14),
    Button("v", 126, 102, 102, 7, 14),
    Button("v", 127, 109, 102, 7, 14),
    Button("v", 128, 116, 102, 7, 14),
};

constexpr DialogControlTemplate kAboutControls[] = {
    CText("Satellite-Antenna-Tracking-System", kNone, 2, 4, 200, 8),
    CText("Version", 22001, 2, 14, 200, 8),
    CText("", 22002, 2, 27, 200, 17),
    RText("", 22003, 136, 55, 66, 8),
    Icon("#1001", kNone, 2, 2, 14, 16),
    DefButton("OK", 1, 82, 48, 40, 14),
};

template <size_t N>
constexpr int Count(const DialogControlTemplate (&)[N]) {
  return static_cast<int>(N);
}

constexpr const char* kSansSerif = "MS Sans Serif";

const DialogTemplate kDialogs[] = {
    {1, kDialogStyle, 6, 15, 242, 178, "Edit Keplerian Elements", kSansSerif, 8, kKeplerControls,
     Count(kKeplerControls)},
    {2, kDialogStyle | WS_VISIBLE, 10, 56, 207, 108, "Move Quadrovel to Position", kSansSerif, 8,
     kGotoControls, Count(kGotoControls)},
    {3, kDialogStyle, 6, 15, 203, 218, "Location-Database", kSansSerif, 8, kLocationEditorControls,
     Count(kLocationEditorControls)},
    {4, kDialogStyle, 6, 15, 203, 218, "Satellite-Database", kSansSerif, 8,
     kSatelliteEditorControls, Count(kSatelliteEditorControls)},
    {5, kDialogStyle, 68, 15, 145, 49, "Choose Satellite", kSansSerif, 8, kChooseSatelliteControls,
     Count(kChooseSatelliteControls)},
    {6, kDialogStyle, 6, 15, 207, 130, "Local Settings", kSansSerif, 8, kLocalSettingsControls,
     Count(kLocalSettingsControls)},
    {7, kDialogStyle, 7, -3, 216, 129, "Change Systemtime/-date", kSansSerif, 8,
     kSystemTimeControls, Count(kSystemTimeControls)},
    {10, kDialogStyle, 42, 32, 203, 179, "Vissible Satellites", "Courier", 10,
     kVisibleSatellitesControls, Count(kVisibleSatellitesControls)},
    {20000, kDialogStyle, 18, 24, 195, 86, "Manual Control", kSansSerif, 8, kJogControls,
     Count(kJogControls)},
    {22000, kDialogStyle, 12, 17, 204, 65, "Information About Kulmo", kSansSerif, 8, kAboutControls,
     Count(kAboutControls)},
    {30006, kDialogStyle, 18, 24, 195, 86, "Set Zeropoint", kSansSerif, 8, kJogControls,
     Count(kJogControls)},
    {30009, kDialogStyle, 18, 24, 195, 86, "Move Zeropoint", kSansSerif, 8, kJogControls,
     Count(kJogControls)},
};

// clang-format on
}  // namespace

std::span<const DialogTemplate> Dialogs() { return kDialogs; }

}  // namespace kulmo_resources
