// Bitmaps and icons. The pictures are XPM files drawn by pictures/draw_pictures.py;
// each tool-bar picture has the number of its command.
#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

#include "resources/pictures/bitmap_1.xpm"
#include "resources/pictures/bitmap_2.xpm"
#include "resources/pictures/icon_1.xpm"
#include "resources/pictures/icon_1001.xpm"
#include "resources/pictures/icon_1001_mono.xpm"
#include "resources/pictures/tool_101_manual_control.xpm"
#include "resources/pictures/tool_102_set_zeropoint.xpm"
#include "resources/pictures/tool_104_move_to_position.xpm"
#include "resources/pictures/tool_105_move_zeropoint.xpm"
#include "resources/pictures/tool_109_stop.xpm"
#include "resources/pictures/tool_1108_start.xpm"
#include "resources/pictures/tool_110_choose_satellite.xpm"
#include "resources/pictures/tool_111_local_options.xpm"
#include "resources/pictures/tool_112_elevation.xpm"
#include "resources/pictures/tool_113_status.xpm"
#include "resources/pictures/tool_2001_contents.xpm"
#include "resources/pictures/tool_2106_set_systemtime.xpm"
#include "resources/pictures/tool_24310_exit.xpm"
#include "resources/pictures/tool_24324_satellite_data.xpm"
#include "resources/pictures/tool_24329_geographical_data.xpm"
#include "resources/pictures/tool_24331_new.xpm"
#include "resources/pictures/tool_24332_open.xpm"
#include "resources/pictures/tool_24333_save.xpm"
#include "resources/pictures/tool_3107_azimut.xpm"

const BitmapResource kBitmaps[] = {
    {1, bitmap_1},
    {2, bitmap_2},
    // Tool bar, in the order of its buttons.
    {24310, tool_24310},
    {24331, tool_24331},
    {24332, tool_24332},
    {24333, tool_24333},
    {24324, tool_24324},
    {24329, tool_24329},
    {1108, tool_1108},
    {109, tool_109},
    {110, tool_110},
    {101, tool_101},
    {104, tool_104},
    {102, tool_102},
    {105, tool_105},
    {2106, tool_2106},
    {111, tool_111},
    {3107, tool_3107},
    {112, tool_112},
    {113, tool_113},
    {2001, tool_2001},
};

const IconResource kIcons[] = {
    {1, icon_1, nullptr},
    {1001, icon_1001, icon_1001_mono},
};

}  // namespace

std::span<const BitmapResource> Bitmaps() { return kBitmaps; }
std::span<const IconResource> Icons() { return kIcons; }

}  // namespace kulmo_resources
