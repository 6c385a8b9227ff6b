// Bitmaps and icons. The pictures are XPM files drawn by pictures/draw_pictures.py;
// each tool-bar picture has the number of its command.
#include "platform/classlib/application.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

#include "pictures/bitmap_1.xpm"
#include "pictures/bitmap_2.xpm"
#include "pictures/icon_1.xpm"
#include "pictures/icon_1001.xpm"
#include "pictures/icon_1001_mono.xpm"
#include "pictures/tool_101_manual_control.xpm"
#include "pictures/tool_102_set_zeropoint.xpm"
#include "pictures/tool_104_move_to_position.xpm"
#include "pictures/tool_105_move_zeropoint.xpm"
#include "pictures/tool_109_stop.xpm"
#include "pictures/tool_1108_start.xpm"
#include "pictures/tool_110_choose_satellite.xpm"
#include "pictures/tool_111_local_options.xpm"
#include "pictures/tool_112_elevation.xpm"
#include "pictures/tool_113_status.xpm"
#include "pictures/tool_2001_contents.xpm"
#include "pictures/tool_2106_set_systemtime.xpm"
#include "pictures/tool_24310_exit.xpm"
#include "pictures/tool_24324_satellite_data.xpm"
#include "pictures/tool_24329_geographical_data.xpm"
#include "pictures/tool_24331_new.xpm"
#include "pictures/tool_24332_open.xpm"
#include "pictures/tool_24333_save.xpm"
#include "pictures/tool_3107_azimut.xpm"

// A row ties a resource number to the XPM array included above, and the array's name ends in that
// same number: CM_FILE_NEW is 24331 and takes tool_24331. Nothing here checks the pairing, so when
// a command is renumbered, its picture file, the array in it and this row have to change together.
// The includes stand inside the unnamed namespace, which keeps the array names local to this
// source file.
const BitmapResource kBitmaps[] = {
    {IDB_STARTUP, bitmap_1},
    {IDB_CLIENT, bitmap_2},
    // Tool bar, in the order of its buttons.
    {CM_EXIT, tool_24310},
    {CM_FILE_NEW, tool_24331},
    {CM_FILE_OPEN, tool_24332},
    {CM_FILE_SAVE, tool_24333},
    {CM_SATELLITE_DATA, tool_24324},
    {CM_GEOGRAPHICAL_DATA, tool_24329},
    {CM_TRACKING_START, tool_1108},
    {CM_TRACKING_STOP, tool_109},
    {CM_CHOOSE_SATELLITE, tool_110},
    {CM_MANUAL_CONTROL, tool_101},
    {CM_MOVE_TO_POSITION, tool_104},
    {CM_SET_ZEROPOINT, tool_102},
    {CM_MOVE_ZEROPOINT, tool_105},
    {CM_SET_SYSTEMTIME, tool_2106},
    {CM_LOCAL_OPTIONS, tool_111},
    {CM_WINDOW_AZIMUT, tool_3107},
    {CM_WINDOW_ELEVATION, tool_112},
    {CM_WINDOW_STATUS, tool_113},
    {CM_HELP_CONTENTS, tool_2001},
};

// The last value is the monochrome picture, null where the icon has none. IDI_STARTUP and
// IDB_STARTUP are both 1 without a clash, as icons and bitmaps are numbered apart.
const IconResource kIcons[] = {
    {IDI_STARTUP, icon_1, nullptr},
    {IDI_KULMO, icon_1001, icon_1001_mono},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run, and its length
// follows the rows.
std::span<const BitmapResource> Bitmaps() { return kBitmaps; }
std::span<const IconResource> Icons() { return kIcons; }

}  // namespace kulmo_resources
