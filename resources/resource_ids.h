// The program's resource numbers by name: commands (and the status-bar hints numbered like
// them), menu and accelerator tables, pictures, icons, dialogs and the controls of each dialog.
// Control ids are per dialog; each dialog's controls carry its name as a prefix.
#pragma once

// clang-format off

// Menu 100 and accelerator table 100.
inline constexpr int IDM_MAIN = 100;
// Equal to IDM_MAIN without a clash: Windows looks a resource up by type and number together, so a
// menu and an accelerator table may share one number.
inline constexpr int IDA_MAIN = 100;

// Commands: menu items, accelerators and tool-bar buttons. A tool-bar button's picture has
// the number of its command.
inline constexpr unsigned CM_FILE_NEW = 24331;
inline constexpr unsigned CM_FILE_OPEN = 24332;
inline constexpr unsigned CM_FILE_SAVE = 24333;
// Has a hint in the string table but no row among the bitmaps, so a tool-bar button for it would
// first need a picture.
inline constexpr unsigned CM_FILE_SAVE_AS = 24334;
inline constexpr unsigned CM_IMPORT_AMSAT = 43002;
inline constexpr unsigned CM_IMPORT_TWO_LINE = 43003;
// Exit (24310) is the class library's CM_EXIT.
inline constexpr unsigned CM_SATELLITE_DATA = 24324;
inline constexpr unsigned CM_GEOGRAPHICAL_DATA = 24329;
// The tracking popup's hint hangs on this number: 1108 - 1 = 1107, IDS_TRACKING_MENU. If the
// number changes, the hint and the picture's name have to follow.
inline constexpr unsigned CM_TRACKING_START = 1108;
// Dialog controls use 109 too, for example IDC_JOG_SPEED. A command and a control are told apart
// by the window that gets the message, not by the number.
inline constexpr unsigned CM_TRACKING_STOP = 109;
inline constexpr unsigned CM_VISIBLE_SATELLITES = 106;
inline constexpr unsigned CM_CHOOSE_SATELLITE = 110;
inline constexpr unsigned CM_MANUAL_CONTROL = 101;
inline constexpr unsigned CM_MOVE_TO_POSITION = 104;
inline constexpr unsigned CM_SET_ZEROPOINT = 102;
inline constexpr unsigned CM_MOVE_ZEROPOINT = 105;
inline constexpr unsigned CM_SET_SYSTEMTIME = 2106;
inline constexpr unsigned CM_LOCAL_OPTIONS = 111;
inline constexpr unsigned CM_WINDOW_AZIMUT = 3107;
inline constexpr unsigned CM_WINDOW_ELEVATION = 112;
inline constexpr unsigned CM_WINDOW_STATUS = 113;
inline constexpr unsigned CM_HELP_CONTENTS = 2001;
inline constexpr unsigned CM_HELP_ON_HELP = 2002;
inline constexpr unsigned CM_ABOUT = 2009;
// Accelerators without a handler.
inline constexpr unsigned CM_EDIT_CLEAR = 24325;
inline constexpr unsigned CM_EDIT_CUT = 24322;
// Shares 24323 with IDS_EDIT_MENU, so a hint looked up under this command's number finds the
// popup's text.
inline constexpr unsigned CM_EDIT_COPY = 24323;
inline constexpr unsigned CM_EDIT_DELETE = 24326;
inline constexpr unsigned CM_EDIT_UNDO = 24321;

// Hints of the popups: one less than the popup's first item.
inline constexpr int IDS_FILE_MENU = 24330;
inline constexpr int IDS_IMPORT_MENU = 43001;
// The first item here is CM_SATELLITE_DATA, 24324, and not one of the accelerator commands above,
// which gives 24323.
inline constexpr int IDS_EDIT_MENU = 24323;
inline constexpr int IDS_TRACKING_MENU = 1107;
// 101 - 1 = 100. IDM_MAIN and IDA_MAIN have this number as well, but strings are looked up apart
// from menus and accelerators.
inline constexpr int IDS_TOOLS_MENU = 100;
inline constexpr int IDS_SETTINGS_MENU = 2105;
inline constexpr int IDS_WINDOW_MENU = 3106;
inline constexpr int IDS_HELP_MENU = 2000;

// Pictures and icons.
inline constexpr int IDB_STARTUP = 1;  // the start-up window's picture
inline constexpr int IDB_CLIENT = 2;   // drawn over picture 1 in the client window
inline constexpr int IDI_STARTUP = 1;
inline constexpr int IDI_KULMO = 1001;

// The help file, a user-defined resource.
inline constexpr int RT_HELP_FILE = 257;
inline constexpr int IDR_HELP_FILE = 1;

// Dialogs.
inline constexpr int IDD_KEPLER = 1;
inline constexpr int IDD_GOTO = 2;
inline constexpr int IDD_LOCATION_EDIT = 3;
inline constexpr int IDD_SATELLITE_EDIT = 4;
inline constexpr int IDD_CHOOSE_SATELLITE = 5;
inline constexpr int IDD_LOCAL_SETTINGS = 6;
inline constexpr int IDD_SYSTEM_TIME = 7;
inline constexpr int IDD_VISIBLE_SATELLITES = 10;
inline constexpr int IDD_MANUAL_CONTROL = 20000;
inline constexpr int IDD_ABOUT = 22000;
// Uses the same IDC_JOG_ numbers as dialogs 20000 and 30009, so a control added to the shared
// layout needs a number that is unused in all three.
inline constexpr int IDD_SET_ZEROPOINT = 30006;
inline constexpr int IDD_MOVE_ZEROPOINT = 30009;

// Jog dialogs 20000, 30006 and 30009 (one layout); control 1 is their "Close".
inline constexpr int IDC_JOG_CLOSE = 1;
inline constexpr int IDC_JOG_LEFT = 104;
inline constexpr int IDC_JOG_RIGHT = 105;
inline constexpr int IDC_JOG_DOWN = 106;
inline constexpr int IDC_JOG_UP = 107;
inline constexpr int IDC_JOG_STOP = 108;
inline constexpr int IDC_JOG_SPEED = 109;
inline constexpr int IDC_JOG_FASTER = 110;
inline constexpr int IDC_JOG_SLOWER = 111;

// Move to position (dialog 2).
inline constexpr int IDC_GOTO_SATELLITES = 101;
inline constexpr int IDC_GOTO_WITH_ZEROPOINT = 102;
inline constexpr int IDC_GOTO_ABSOLUTE = 103;
inline constexpr int IDC_GOTO_RELATIVE = 104;
inline constexpr int IDC_GOTO_AZIMUTH = 105;
inline constexpr int IDC_GOTO_ELEVATION = 106;
// Numbered far from 101..106, which leaves that run to the controls the user works with.
inline constexpr int IDC_GOTO_SATELLITES_LABEL = 47002;

// Visible satellites (dialog 10).
inline constexpr int IDC_VISIBLE_LIST = 101;
inline constexpr int IDC_VISIBLE_CHOOSE = 102;

// Choose satellite (dialog 5).
inline constexpr int IDC_CHOOSE_LIST = 101;

// Satellite editor (dialog 4).
inline constexpr int IDC_SATEDIT_CLOSE = 1;
inline constexpr int IDC_SATEDIT_LIST = 101;
inline constexpr int IDC_SATEDIT_ELEMENTS = 102;
inline constexpr int IDC_SATEDIT_GEOSYNC = 103;
inline constexpr int IDC_SATEDIT_LONGITUDE = 104;
inline constexpr int IDC_SATEDIT_NEW = 105;
inline constexpr int IDC_SATEDIT_EDIT = 106;
inline constexpr int IDC_SATEDIT_DELETE = 107;
inline constexpr int IDC_SATEDIT_NAME = 108;
inline constexpr int IDC_SATEDIT_ELLIPTICAL = 109;
inline constexpr int IDC_SATEDIT_OK = 110;
// Differs from IDCANCEL, which is 2, so Esc in the dialog does not arrive under this number.
inline constexpr int IDC_SATEDIT_CANCEL = 111;
inline constexpr int IDC_SATEDIT_LONGITUDE_LABEL = 37000;
inline constexpr int IDC_SATEDIT_LONGITUDE_UNIT = 37001;
inline constexpr int IDC_SATEDIT_NAME_LABEL = 41002;
inline constexpr int IDC_SATEDIT_FRAME = 41992;

// Location editor (dialog 3).
inline constexpr int IDC_LOCEDIT_CLOSE = 1;
inline constexpr int IDC_LOCEDIT_LIST = 101;
inline constexpr int IDC_LOCEDIT_LONGITUDE = 102;
inline constexpr int IDC_LOCEDIT_LATITUDE = 103;
inline constexpr int IDC_LOCEDIT_ALTITUDE = 104;
inline constexpr int IDC_LOCEDIT_NEW = 105;
inline constexpr int IDC_LOCEDIT_EDIT = 106;
inline constexpr int IDC_LOCEDIT_DELETE = 107;
inline constexpr int IDC_LOCEDIT_NAME = 108;
// One lower than in the satellite editor, where OK is 110 and 109 is a choice of orbit. Code
// copied between the two editors must change the prefix, since the bare numbers would compile and
// reach another control.
inline constexpr int IDC_LOCEDIT_OK = 109;
inline constexpr int IDC_LOCEDIT_CANCEL = 110;
// From here on come the frame, the labels and the units. They stay outside 101..110, so a walk
// over the working controls does not touch them.
inline constexpr int IDC_LOCEDIT_FRAME = 38001;
inline constexpr int IDC_LOCEDIT_NAME_LABEL = 38002;
inline constexpr int IDC_LOCEDIT_LONGITUDE_LABEL = 38003;
inline constexpr int IDC_LOCEDIT_LATITUDE_LABEL = 38004;
inline constexpr int IDC_LOCEDIT_ALTITUDE_LABEL = 38005;
inline constexpr int IDC_LOCEDIT_LONGITUDE_UNIT = 38006;
inline constexpr int IDC_LOCEDIT_LATITUDE_UNIT = 38007;
inline constexpr int IDC_LOCEDIT_ALTITUDE_UNIT = 38008;

// Keplerian elements (dialog 1): fields 101..111 top to bottom.
inline constexpr int IDC_KEPLER_MEAN_ANOMALY = 101;
inline constexpr int IDC_KEPLER_RAAN = 102;
inline constexpr int IDC_KEPLER_INCLINATION = 103;
inline constexpr int IDC_KEPLER_ARG_PERIGEE = 104;
inline constexpr int IDC_KEPLER_ECCENTRICITY = 105;
inline constexpr int IDC_KEPLER_MEAN_MOTION = 106;
inline constexpr int IDC_KEPLER_DECAY = 107;
inline constexpr int IDC_KEPLER_BALLISTIC = 108;
inline constexpr int IDC_KEPLER_BSTAR = 109;
inline constexpr int IDC_KEPLER_EPOCH_YEAR = 110;
// The epoch takes two fields because the elements hold it in two parts: 8 in the year and
// 264.51782528 in the day, for instance.
inline constexpr int IDC_KEPLER_EPOCH_DAY = 111;
// Outside the run 101..111, so a loop over the value fields passes the satellite's name by.
inline constexpr int IDC_KEPLER_NAME = 46001;

// Local settings (dialog 6).
inline constexpr int IDC_LOCAL_LOCATIONS = 101;
inline constexpr int IDC_LOCAL_LONGITUDE = 102;
inline constexpr int IDC_LOCAL_LATITUDE = 103;
inline constexpr int IDC_LOCAL_ALTITUDE = 104;
inline constexpr int IDC_LOCAL_UTC_OFFSET = 105;
inline constexpr int IDC_LOCAL_UPDATE_TIME = 106;
inline constexpr int IDC_LOCAL_MIN_ELEVATION = 107;

// System time (dialog 7): the nine value fields, and the buttons 101..128.
inline constexpr int IDC_SYSTIME_HOUR = 45047;
inline constexpr int IDC_SYSTIME_MINUTE = 45010;
inline constexpr int IDC_SYSTIME_SECOND = 45023;
inline constexpr int IDC_SYSTIME_DAY = 45123;
inline constexpr int IDC_SYSTIME_MONTH = 47934;
inline constexpr int IDC_SYSTIME_YEAR_THOUSANDS = 45006;
inline constexpr int IDC_SYSTIME_YEAR_HUNDREDS = 45003;
inline constexpr int IDC_SYSTIME_YEAR_TENS = 45002;
inline constexpr int IDC_SYSTIME_YEAR_UNITS = 53000;
inline constexpr int IDC_SYSTIME_FIRST_BUTTON = 101;
// Both bounds belong to the range, 128 - 101 + 1 = 28 buttons, and each number between them is
// taken. A button added later needs a new bound here or a test of its own.
inline constexpr int IDC_SYSTIME_LAST_BUTTON = 128;
// The buttons by field, direction and step.
inline constexpr int IDC_SYSTIME_HOUR_UP_5 = 101;
inline constexpr int IDC_SYSTIME_HOUR_UP_1 = 102;
inline constexpr int IDC_SYSTIME_MINUTE_UP_10 = 103;
inline constexpr int IDC_SYSTIME_MINUTE_UP_1 = 104;
inline constexpr int IDC_SYSTIME_SECOND_UP_10 = 105;
inline constexpr int IDC_SYSTIME_SECOND_UP_1 = 106;
inline constexpr int IDC_SYSTIME_DAY_UP_10 = 107;
inline constexpr int IDC_SYSTIME_DAY_UP_1 = 108;
inline constexpr int IDC_SYSTIME_MONTH_UP_3 = 109;
inline constexpr int IDC_SYSTIME_MONTH_UP_1 = 110;
// The year is set digit by digit in four fields, so its buttons carry no step in their names,
// unlike the others.
inline constexpr int IDC_SYSTIME_YEAR_THOUSANDS_UP = 111;
inline constexpr int IDC_SYSTIME_YEAR_HUNDREDS_UP = 112;
inline constexpr int IDC_SYSTIME_YEAR_TENS_UP = 113;
inline constexpr int IDC_SYSTIME_YEAR_UNITS_UP = 114;
// The second half of the buttons starts with the day, not the hour, so no fixed offset leads from
// "up" to "down": the hour goes from 101 to 117, 16 higher, the day from 107 to 115, 8 higher, and
// the month from 109 to 123, 14 higher. Pair them by name.
inline constexpr int IDC_SYSTIME_DAY_DOWN_10 = 115;
inline constexpr int IDC_SYSTIME_DAY_DOWN_1 = 116;
inline constexpr int IDC_SYSTIME_HOUR_DOWN_5 = 117;
inline constexpr int IDC_SYSTIME_HOUR_DOWN_1 = 118;
inline constexpr int IDC_SYSTIME_MINUTE_DOWN_10 = 119;
inline constexpr int IDC_SYSTIME_MINUTE_DOWN_1 = 120;
inline constexpr int IDC_SYSTIME_SECOND_DOWN_10 = 121;
inline constexpr int IDC_SYSTIME_SECOND_DOWN_1 = 122;
inline constexpr int IDC_SYSTIME_MONTH_DOWN_3 = 123;
inline constexpr int IDC_SYSTIME_MONTH_DOWN_1 = 124;
inline constexpr int IDC_SYSTIME_YEAR_THOUSANDS_DOWN = 125;
inline constexpr int IDC_SYSTIME_YEAR_HUNDREDS_DOWN = 126;
inline constexpr int IDC_SYSTIME_YEAR_TENS_DOWN = 127;
inline constexpr int IDC_SYSTIME_YEAR_UNITS_DOWN = 128;

// About box (dialog 22000).
inline constexpr int IDC_ABOUT_VERSION = 22001;
inline constexpr int IDC_ABOUT_COPYRIGHT = 22002;
inline constexpr int IDC_ABOUT_SPECIAL_BUILD = 22003;

// clang-format on
