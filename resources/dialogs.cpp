// Dialog templates. Positions and sizes are in dialog units; controls in template order.
#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/styles.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

// Describes the program's dialogs as constant tables. Small constexpr functions turn a text, an id
// and a rectangle into a control entry with its class name and style; arrays of these entries make
// up the control lists, and kDialogs joins a list to a dialog's id, style, rectangle, title and
// font. Dialogs() hands out that table. The order inside a list matters as much as the
// coordinates: it sets the tab order and decides where a group of radio buttons begins and ends.
constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;
// WS_VISIBLE is left out, so a dialog made with this style alone must be shown by code; the
// IDD_GOTO row adds the flag itself. DS_SETFONT says that the template names a font, which the
// rows of kDialogs do.
constexpr uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The default button is the one Enter presses. No list here has more than one, and a new list
// should keep to that.
constexpr DialogControlTemplate DefButton(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, x, y, cx, cy};
}
// BS_PUSHBUTTON is 0 and stands here for the reader; what sets this apart from DefButton is the
// missing default bit.
constexpr DialogControlTemplate Button(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, kChild | BS_PUSHBUTTON | WS_TABSTOP, x, y, cx, cy};
}
// The auto style flips the check mark on a click by itself, so dialog code only has to set the
// first state and read the last.
constexpr DialogControlTemplate AutoCheck(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, x, y, cx, cy};
}
// The first radio button of a group carries WS_GROUP.
constexpr DialogControlTemplate AutoRadio(const char* text, int id, bool firstOfGroup, int x, int y,
                                          int cx, int cy) {
    // A group runs from one WS_GROUP control to the next in list order, and choosing a radio
    // button clears the others in its group. In kGotoControls "Absolute Value" opens the group,
    // "Relative Value" joins it, and the label after them, which has WS_GROUP from LText, ends it.
    // Putting a control without WS_GROUP behind the pair would draw it into the group.
    const uint32_t group = firstOfGroup ? WS_GROUP : 0u;
    return {"BUTTON", text, id, kChild | BS_AUTORADIOBUTTON | WS_TABSTOP | group, x, y, cx, cy};
}
// The style has no ES_NUMBER, so the template does not keep letters out of the numeric fields; the
// code that reads them has to check the text.
constexpr DialogControlTemplate Edit(int id, int x, int y, int cx, int cy) {
    return {"EDIT", "", id, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP, x, y, cx, cy};
}
// WS_GROUP on a label has a use: it closes a radio group that stands before it. There is no
// WS_TABSTOP, so Tab passes over labels.
constexpr DialogControlTemplate LText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, kChild | SS_LEFT | WS_GROUP, x, y, cx, cy};
}
// The text is centred within cx, so a value that changes its width stays in the middle of its
// cell, as the two-digit fields of the system time dialog do.
constexpr DialogControlTemplate CText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, kChild | SS_CENTER | WS_GROUP, x, y, cx, cy};
}
// The text ends at x + cx. In kAboutControls that is 136 + 66 = 202, the same right edge as the
// centred lines, 2 + 200.
constexpr DialogControlTemplate RText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, kChild | SS_RIGHT | WS_GROUP, x, y, cx, cy};
}
// Draws an outline only. The one in kGotoControls reaches from (6, 62) to (89, 99) and so encloses
// both radio buttons, which span x 14 to 74 and y 65 to 91.
constexpr DialogControlTemplate BlackFrame(int id, int x, int y, int cx, int cy) {
    return {"STATIC", "", id, kChild | SS_BLACKFRAME, x, y, cx, cy};
}
// For an SS_ICON control the text field holds the name of the icon, not a caption. A name such as
// "#1001" is the Windows way to write the numeric resource id 1001.
constexpr DialogControlTemplate Icon(const char* name, int id, int x, int y, int cx, int cy) {
    return {"STATIC", name, id, kChild | SS_ICON, x, y, cx, cy};
}
// The extra bits are added to the common style and cannot take one of its bits away.
constexpr DialogControlTemplate SortedList(int id, int x, int y, int cx, int cy,
                                           uint32_t extra = 0) {
    // With LBS_SORT the list puts its strings in order itself, so a row's index need not match the
    // order of insertion; code must find the record by the row's text or data. LBS_NOTIFY is what
    // makes the list report selection changes and double clicks to the dialog.
    const uint32_t style = kChild | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
    return {"LISTBOX", "", id, style | extra, x, y, cx, cy};
}
// The user can pick but not type. For a combo box cy includes the opened list, which is why it may
// reach past the dialog: in kChooseSatelliteControls 16 + 184 = 200, in a dialog 49 units high.
// Pass WS_VSCROLL in extra where the entries may outgrow that height.
constexpr DialogControlTemplate DropDownList(int id, int x, int y, int cx, int cy, uint32_t extra) {
    return {"COMBOBOX", "", id, kChild | CBS_DROPDOWNLIST | WS_TABSTOP | extra, x, y, cx, cy};
}

// A short name for the tables. Many controls in one list share this id, so it cannot serve to find
// one of them; a control that code must reach needs an id of its own.
constexpr int kNone = kNoControlId;

// The 28 step buttons of the system time dialog, by their place in the id range.
constexpr int SystimeButton(int index) { return IDC_SYSTIME_FIRST_BUTTON + index; }
// Stops the build when the id range is not exactly 28 wide. With the first button at 101, index 27
// gives 128.
static_assert(SystimeButton(27) == IDC_SYSTIME_LAST_BUTTON);

// Manual control, set zero point and move zero point share one layout.
// clang-format off
constexpr DialogControlTemplate kJogControls[] = {
    DefButton("Close", IDC_JOG_CLOSE, 111, 46, 50, 14),
    Edit(IDC_JOG_SPEED, 122, 23, 16, 12),
    LText("Speed", kNone, 101, 11, 59, 8),
    Button("Up", IDC_JOG_UP, 29, 7, 38, 21),
    Button("Left", IDC_JOG_LEFT, 4, 27, 25, 30),
    Button("Down", IDC_JOG_DOWN, 29, 56, 38, 21),
    Button("Right", IDC_JOG_RIGHT, 66, 27, 26, 30),
    Button("Stop", IDC_JOG_STOP, 29, 27, 38, 30),
    Button("<", IDC_JOG_SLOWER, 114, 23, 8, 12),
    Button(">", IDC_JOG_FASTER, 138, 23, 8, 12),
};

// Labels start 2 units below the top of their field, which lines up the text: field at y 9, label
// at 11; field at 25, label at 27. Tab goes from OK and Cancel through the two fields, the check
// box and the radio buttons to the satellite list.
constexpr DialogControlTemplate kGotoControls[] = {
    DefButton("OK", IDOK, 141, 5, 50, 14),
    Button("Cancel", IDCANCEL, 141, 25, 50, 14),
    Edit(IDC_GOTO_ELEVATION, 48, 9, 50, 12),
    LText("Elevation", kNone, 7, 11, 39, 8),
    LText("DEG", kNone, 100, 11, 18, 8),
    Edit(IDC_GOTO_AZIMUTH, 48, 25, 50, 12),
    LText("Azimut", kNone, 8, 27, 35, 8),
    LText("DEG", kNone, 100, 27, 18, 8),
    AutoCheck("With Zeropoint", IDC_GOTO_WITH_ZEROPOINT, 7, 46, 80, 12),
    BlackFrame(kNone, 6, 62, 83, 37),
    AutoRadio("Absolute Value", IDC_GOTO_ABSOLUTE, true, 14, 65, 60, 12),
    AutoRadio("Relative Value", IDC_GOTO_RELATIVE, false, 14, 79, 60, 12),
    LText("geosync. Satellites", IDC_GOTO_SATELLITES_LABEL, 114, 53, 60, 8),
    DropDownList(IDC_GOTO_SATELLITES, 127, 65, 49, 134, WS_VSCROLL),
};

// OK comes first in the list although it is drawn at the bottom, so it is also first in the tab
// order, before the satellite list.
constexpr DialogControlTemplate kVisibleSatellitesControls[] = {
    DefButton("OK", IDOK, 7, 155, 50, 14),
    SortedList(IDC_VISIBLE_LIST, 7, 8, 184, 140, LBS_HASSTRINGS),
    Button("Choose Satellite", IDC_VISIBLE_CHOOSE, 90, 155, 68, 14),
};

// IDOK and IDCANCEL are the standard ids: Enter on the default button gives the first, and Escape
// gives the second.
constexpr DialogControlTemplate kChooseSatelliteControls[] = {
    DefButton("OK", IDOK, 86, 6, 50, 14),
    Button("Cancel", IDCANCEL, 86, 24, 50, 14),
    DropDownList(IDC_CHOOSE_LIST, 8, 16, 63, 184, WS_VSCROLL),
};

// Some controls share a place: "New" at (139, 54) lies under "OK" at (140, 55), "Edit" under
// "Cancel", and "Keplerian Elements" covers part of the longitude label and its field. They all
// start with WS_VISIBLE from kChild, so the dialog's code must hide one set while it shows the
// other. Keep the overlap in mind when moving a button.
constexpr DialogControlTemplate kSatelliteEditorControls[] = {
    DefButton("Close", IDC_SATEDIT_CLOSE, 140, 26, 50, 14),
    SortedList(IDC_SATEDIT_LIST, 17, 27, 99, 97),
    BlackFrame(IDC_SATEDIT_FRAME, 12, 138, 180, 71),
    LText("Satellite Name : ", IDC_SATEDIT_NAME_LABEL, 19, 144, 71, 8),
    LText("Longitude", IDC_SATEDIT_LONGITUDE_LABEL, 16, 191, 68, 8),
    Edit(IDC_SATEDIT_LONGITUDE, 88, 189, 60, 12),
    Button("New", IDC_SATEDIT_NEW, 139, 54, 50, 14),
    Button("Edit", IDC_SATEDIT_EDIT, 139, 73, 50, 14),
    Button("Delete", IDC_SATEDIT_DELETE, 139, 93, 50, 14),
    Edit(IDC_SATEDIT_NAME, 91, 141, 72, 12),
    Button("Keplerian Elements", IDC_SATEDIT_ELEMENTS, 54, 188, 71, 14),
    AutoRadio("geosynchronous", IDC_SATEDIT_GEOSYNC, true, 27, 158, 84, 12),
    AutoRadio("elliptical orbit", IDC_SATEDIT_ELLIPTICAL, false, 27, 171, 86, 12),
    LText("DEG", IDC_SATEDIT_LONGITUDE_UNIT, 150, 191, 19, 8),
    Button("OK", IDC_SATEDIT_OK, 140, 55, 50, 14),
    Button("Cancel", IDC_SATEDIT_CANCEL, 141, 74, 50, 14),
};

// Overlaps in the same way as the satellite editor: "OK" and "Cancel" lie over "New" and "Edit",
// and only one pair can be in use at a time. The three number fields are 13 units apart (156, 169,
// 182), with their labels 2 units lower. The name field is drawn above them but stands after
// "Delete" in the list, and Tab follows the list.
constexpr DialogControlTemplate kLocationEditorControls[] = {
    Button("Close", IDC_LOCEDIT_CLOSE, 140, 26, 50, 14),
    SortedList(IDC_LOCEDIT_LIST, 17, 27, 99, 97),
    BlackFrame(IDC_LOCEDIT_FRAME, 12, 138, 180, 71),
    LText("Locationname : ", IDC_LOCEDIT_NAME_LABEL, 19, 144, 63, 8),
    LText("Longitude", IDC_LOCEDIT_LONGITUDE_LABEL, 19, 158, 68, 8),
    LText("Lattitude", IDC_LOCEDIT_LATITUDE_LABEL, 19, 171, 66, 8),
    LText("Attitude", IDC_LOCEDIT_ALTITUDE_LABEL, 20, 184, 57, 8),
    Edit(IDC_LOCEDIT_LONGITUDE, 91, 156, 60, 12),
    Edit(IDC_LOCEDIT_LATITUDE, 91, 169, 60, 12),
    Edit(IDC_LOCEDIT_ALTITUDE, 91, 182, 60, 12),
    Button("New", IDC_LOCEDIT_NEW, 139, 54, 50, 14),
    Button("Edit", IDC_LOCEDIT_EDIT, 139, 73, 50, 14),
    Button("Delete", IDC_LOCEDIT_DELETE, 139, 93, 50, 14),
    Edit(IDC_LOCEDIT_NAME, 91, 143, 60, 12),
    LText("DEG", IDC_LOCEDIT_LONGITUDE_UNIT, 152, 158, 15, 9),
    LText("DEG", IDC_LOCEDIT_LATITUDE_UNIT, 152, 171, 15, 8),
    LText("m", IDC_LOCEDIT_ALTITUDE_UNIT, 152, 184, 13, 8),
    Button("OK", IDC_LOCEDIT_OK, 139, 53, 50, 14),
    Button("Cancel", IDC_LOCEDIT_CANCEL, 139, 73, 50, 14),
};

// The eleven fields 14 units apart from y = 20 down; each label at its field's y + 2.
constexpr DialogControlTemplate kKeplerControls[] = {
    Edit(IDC_KEPLER_MEAN_ANOMALY, 56, 20, 73, 12),
    Edit(IDC_KEPLER_RAAN, 56, 34, 73, 12),
    Edit(IDC_KEPLER_INCLINATION, 56, 48, 73, 12),
    Edit(IDC_KEPLER_ARG_PERIGEE, 56, 62, 73, 12),
    Edit(IDC_KEPLER_ECCENTRICITY, 56, 76, 73, 12),
    Edit(IDC_KEPLER_MEAN_MOTION, 56, 90, 73, 12),
    Edit(IDC_KEPLER_DECAY, 56, 104, 73, 12),
    Edit(IDC_KEPLER_BALLISTIC, 56, 118, 73, 12),
    Edit(IDC_KEPLER_BSTAR, 56, 132, 73, 12),
    Edit(IDC_KEPLER_EPOCH_YEAR, 56, 146, 73, 12),
    Edit(IDC_KEPLER_EPOCH_DAY, 56, 160, 73, 12),
    Button("Cancel", IDCANCEL, 169, 42, 50, 14),
    DefButton("OK", IDOK, 169, 18, 50, 14),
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
    CText("Satellite", IDC_KEPLER_NAME, 70, 4, 95, 8),
};

// The database list stands before the number fields here, so Tab reaches it first although it is
// drawn below them. The update time is labelled "*30s": by that label an entry of 4 means 120
// seconds. The label "Timeoffset to UTC" is 18 units high and so has room for two lines of text.
constexpr DialogControlTemplate kLocalSettingsControls[] = {
    DefButton("OK", IDOK, 148, 6, 50, 14),
    Button("Cancel", IDCANCEL, 148, 24, 50, 14),
    LText("Longitude", kNone, 4, 7, 60, 8),
    LText("Lattitude", kNone, 3, 22, 60, 8),
    LText("Attitude", kNone, 3, 37, 60, 8),
    LText("Timeoffset to UTC", kNone, 3, 50, 65, 18),
    DropDownList(IDC_LOCAL_LOCATIONS, 60, 75, 54, 33, 0),
    LText("Location-Database", kNone, 3, 77, 53, 8),
    Edit(IDC_LOCAL_LONGITUDE, 70, 5, 42, 12),
    Edit(IDC_LOCAL_LATITUDE, 70, 20, 42, 12),
    Edit(IDC_LOCAL_ALTITUDE, 70, 35, 42, 12),
    Edit(IDC_LOCAL_UTC_OFFSET, 70, 50, 42, 12),
    LText("Update-Time for elliptical-orbit Satellites", kNone, 4, 96, 136, 11),
    Edit(IDC_LOCAL_UPDATE_TIME, 137, 93, 21, 12),
    LText("DEG", kNone, 114, 7, 19, 8),
    LText("DEG", kNone, 114, 22, 19, 8),
    LText("m", kNone, 114, 37, 19, 8),
    LText("h", kNone, 114, 52, 19, 8),
    LText("*30s", kNone, 161, 95, 19, 8),
    LText("Minimum of Elevation", kNone, 6, 112, 60, 8),
    Edit(IDC_LOCAL_MIN_ELEVATION, 70, 110, 52, 12),
    LText("DEG", kNone, 124, 112, 19, 8),
};

// OK, Cancel and the buttons 101..128 are the tab stops, in that order.
constexpr DialogControlTemplate kSystemTimeControls[] = {
    DefButton("OK", IDOK, 153, 14, 50, 14),
    Button("Cancel", IDCANCEL, 153, 35, 50, 14),
    LText("Time", kNone, 13, 41, 32, 8),
    LText("Date", kNone, 13, 93, 32, 8),
    CText("12", IDC_SYSTIME_HOUR, 49, 41, 13, 8),
    CText(":", kNone, 64, 41, 7, 8),
    CText("12", IDC_SYSTIME_MINUTE, 72, 41, 13, 8),
    CText(":", kNone, 87, 41, 7, 8),
    CText("12", IDC_SYSTIME_SECOND, 96, 41, 13, 8),
    CText("12", IDC_SYSTIME_DAY, 49, 93, 13, 8),
    CText(".", kNone, 64, 93, 7, 8),
    CText("12", IDC_SYSTIME_MONTH, 72, 93, 13, 8),
    CText(".", kNone, 86, 93, 7, 8),
    CText("1", IDC_SYSTIME_YEAR_THOUSANDS, 97, 93, 5, 8),
    CText("1", IDC_SYSTIME_YEAR_HUNDREDS, 104, 93, 5, 8),
    CText("1", IDC_SYSTIME_YEAR_TENS, 110, 93, 5, 8),
    CText("1", IDC_SYSTIME_YEAR_UNITS, 117, 93, 5, 8),
    Button("^", SystimeButton(0), 48, 25, 7, 14),
    Button("^", SystimeButton(1), 55, 25, 7, 14),
    Button("^", SystimeButton(2), 71, 25, 7, 14),
    Button("^", SystimeButton(3), 78, 25, 7, 14),
    Button("^", SystimeButton(4), 95, 25, 7, 14),
    Button("^", SystimeButton(5), 102, 25, 7, 14),
    Button("^", SystimeButton(6), 48, 78, 7, 14),
    Button("^", SystimeButton(7), 55, 78, 7, 14),
    Button("^", SystimeButton(8), 71, 78, 7, 14),
    Button("^", SystimeButton(9), 78, 78, 7, 14),
    Button("^", SystimeButton(10), 95, 78, 7, 14),
    Button("^", SystimeButton(11), 102, 78, 7, 14),
    Button("^", SystimeButton(12), 109, 78, 7, 14),
    Button("^", SystimeButton(13), 116, 78, 7, 14),
    Button("v", SystimeButton(14), 48, 102, 7, 14),
    Button("v", SystimeButton(15), 55, 102, 7, 14),
    Button("v", SystimeButton(16), 47, 51, 7, 14),
    Button("v", SystimeButton(17), 54, 51, 7, 14),
    Button("v", SystimeButton(18), 71, 51, 7, 14),
    Button("v", SystimeButton(19), 78, 51, 7, 14),
    Button("v", SystimeButton(20), 95, 51, 7, 14),
    Button("v", SystimeButton(21), 102, 51, 7, 14),
    Button("v", SystimeButton(22), 71, 102, 7, 14),
    Button("v", SystimeButton(23), 78, 102, 7, 14),
    Button("v", SystimeButton(24), 95, 102, 7, 14),
    Button("v", SystimeButton(25), 102, 102, 7, 14),
    Button("v", SystimeButton(26), 109, 102, 7, 14),
    Button("v", SystimeButton(27), 116, 102, 7, 14),
};

// Laid out for a width of 204 units: the lines of 200 leave 2 on either side, and the OK button,
// 40 wide, is centred at (204 - 40) / 2 = 82.
constexpr DialogControlTemplate kAboutControls[] = {
    CText("Satellite-Antenna-Tracking-System", kNone, 2, 4, 200, 8),
    CText("Version", IDC_ABOUT_VERSION, 2, 14, 200, 8),
    CText("", IDC_ABOUT_COPYRIGHT, 2, 27, 200, 17),
    RText("", IDC_ABOUT_SPECIAL_BUILD, 136, 55, 66, 8),
    Icon("#1001", kNone, 2, 2, 14, 16),
    DefButton("OK", IDOK, 82, 48, 40, 14),
};

// N comes from the array's own type, so the count follows when a line is added to a list, and
// passing a plain pointer does not compile. kJogControls gives 10.
template <size_t N>
constexpr int Count(const DialogControlTemplate (&)[N]) {
  return static_cast<int>(N);
}

// Dialog units are measured by the dialog's font: a quarter of the average character width across
// and an eighth of the character height down. A label 8 units high therefore holds one line, and
// another font or size rescales the whole dialog.
constexpr const char* kSansSerif = "MS Sans Serif";

// A row holds id, style, x, y, width, height, title, font, point size, control list and count.
// List and count must name the same array, or controls are dropped or read past the end. Three
// rows use kJogControls, so their control ids are equal and only the dialog id tells them apart; a
// change to that list changes all three dialogs. The visible satellites dialog has the fixed-width
// Courier at 10 points, in which text padded with spaces lines up in columns.
const DialogTemplate kDialogs[] = {
    {IDD_KEPLER, kDialogStyle, 6, 15, 242, 178, "Edit Keplerian Elements", kSansSerif, 8,
     kKeplerControls, Count(kKeplerControls)},
    {IDD_GOTO, kDialogStyle | WS_VISIBLE, 10, 56, 207, 108, "Move Quadrovel to Position",
     kSansSerif, 8, kGotoControls, Count(kGotoControls)},
    {IDD_LOCATION_EDIT, kDialogStyle, 6, 15, 203, 218, "Location-Database", kSansSerif, 8,
     kLocationEditorControls, Count(kLocationEditorControls)},
    {IDD_SATELLITE_EDIT, kDialogStyle, 6, 15, 203, 218, "Satellite-Database", kSansSerif, 8,
     kSatelliteEditorControls, Count(kSatelliteEditorControls)},
    {IDD_CHOOSE_SATELLITE, kDialogStyle, 68, 15, 145, 49, "Choose Satellite", kSansSerif, 8,
     kChooseSatelliteControls, Count(kChooseSatelliteControls)},
    {IDD_LOCAL_SETTINGS, kDialogStyle, 6, 15, 207, 130, "Local Settings", kSansSerif, 8,
     kLocalSettingsControls, Count(kLocalSettingsControls)},
    {IDD_SYSTEM_TIME, kDialogStyle, 7, -3, 216, 129, "Change Systemtime/-date", kSansSerif, 8,
     kSystemTimeControls, Count(kSystemTimeControls)},
    {IDD_VISIBLE_SATELLITES, kDialogStyle, 42, 32, 203, 179, "Vissible Satellites", "Courier", 10,
     kVisibleSatellitesControls, Count(kVisibleSatellitesControls)},
    {IDD_MANUAL_CONTROL, kDialogStyle, 18, 24, 195, 86, "Manual Control", kSansSerif, 8,
     kJogControls, Count(kJogControls)},
    {IDD_ABOUT, kDialogStyle, 12, 17, 204, 65, "Information About Kulmo", kSansSerif, 8,
     kAboutControls, Count(kAboutControls)},
    {IDD_SET_ZEROPOINT, kDialogStyle, 18, 24, 195, 86, "Set Zeropoint", kSansSerif, 8,
     kJogControls, Count(kJogControls)},
    {IDD_MOVE_ZEROPOINT, kDialogStyle, 18, 24, 195, 86, "Move Zeropoint", kSansSerif, 8,
     kJogControls, Count(kJogControls)},
};

// clang-format on
}  // namespace

// The span takes its length from the array and copies nothing; the table and the lists it points
// to last as long as the program, so callers may keep pointers to them.
std::span<const DialogTemplate> Dialogs() { return kDialogs; }

}  // namespace kulmo_resources
