// The tables that make up the program's resources, one source file each.
#pragma once

#include <span>

#include "platform/winapi/system/resource_types.h"

namespace kulmo_resources {

std::span<const DialogTemplate> Dialogs();
std::span<const MenuTemplate> Menus();
std::span<const AcceleratorTable> AcceleratorTables();
std::span<const StringResource> Strings();
std::span<const BitmapResource> Bitmaps();
std::span<const IconResource> Icons();
std::span<const RawResource> RawResources();
const VersionResource& Version();

}  // namespace kulmo_resources
