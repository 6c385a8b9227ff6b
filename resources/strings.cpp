// The string table: the hints shown in the status bar, under their command numbers.
// A popup's hint is numbered one less than its first item.
#include "platform/classlib/application.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

// The rows stand in ascending order of their numbers, from 100 to 43003, which the names hide; put
// a new hint in its numeric place to keep that order. Each number has one row, and a popup shares
// the table with the commands: IDS_EDIT_MENU is 24323, the number of CM_EDIT_COPY too, so this one
// text answers for both. The other accelerator commands without a handler have no row. The texts
// are shown to the user as they stand here.
constexpr StringResource kStrings[] = {
    {IDS_TOOLS_MENU, "Tools for Control of Quadrovel"},
    {CM_MANUAL_CONTROL, "Move the Quadrovel via Control Panel"},
    {CM_SET_ZEROPOINT, "Set actual Position as Zeropoint"},
    {CM_MOVE_TO_POSITION, "Set Quadrovel to a Position"},
    {CM_MOVE_ZEROPOINT, "Move Zeropoint on Quadrovel"},
    {CM_VISIBLE_SATELLITES, "Shows current vissible Satellites in a listbox"},
    {CM_TRACKING_STOP, "Stop Tracking"},
    {CM_CHOOSE_SATELLITE, "Choose Satellite for Tracking"},
    {CM_LOCAL_OPTIONS, "Change current Location and other local Parameters"},
    {CM_WINDOW_ELEVATION, "Show Elevation on Quadrovel in a Window"},
    {CM_WINDOW_STATUS, "Show Quadrovel-Status in a Window"},
    {IDS_TRACKING_MENU, "Automatical Tracking of Satellites"},
    {CM_TRACKING_START, "Automatical Tracking of Antennas to choosen Satellite"},
    {IDS_HELP_MENU, "Online-Help"},
    {CM_HELP_CONTENTS, "Help about Kulmo"},
    {CM_HELP_ON_HELP, "Help about the Windows-Help-System"},
    {CM_ABOUT, "Information about this Application"},
    {IDS_SETTINGS_MENU, "Edit Options for Kulmo"},
    {CM_SET_SYSTEMTIME, "Change Current Date And Time"},
    {IDS_WINDOW_MENU, "Show Current Status Of Quadrovel"},
    {CM_WINDOW_AZIMUT, "Show Azimut on Quadrovel in a Window"},
    {CM_EXIT, "Exit Kulmo "},
    {IDS_EDIT_MENU, "Change Database"},
    {CM_SATELLITE_DATA, "Edit Satellite-Database"},
    {CM_GEOGRAPHICAL_DATA, "Edit Location-Database"},
    {IDS_FILE_MENU, "Database Commands"},
    {CM_FILE_NEW, "Create New Database"},
    {CM_FILE_OPEN, "Open A Database from Disk"},
    {CM_FILE_SAVE, "Save Database to Disk"},
    {CM_FILE_SAVE_AS, "Save Database to Disk with a new Name"},
    {IDS_IMPORT_MENU, "Import Satellite-Data from a File"},
    {CM_IMPORT_AMSAT, "Import Satellite-Data from a Amsat-File"},
    {CM_IMPORT_TWO_LINE, "Import Satellite-Data from a Two-Line-Elements-File"},
};

}  // namespace

// Views the constant array, which lives as long as the program, so callers may keep the span. The
// array's name also occurs in the version resource's source, and the unnamed namespaces keep the
// two apart.
std::span<const StringResource> Strings() { return kStrings; }

}  // namespace kulmo_resources
