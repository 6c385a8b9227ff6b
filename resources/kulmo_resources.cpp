/*
 * Gathers the separate resource tables into one ModuleResources, built on the first call and
 * shared afterwards.
 */
#include "resources/kulmo_resources.h"

#include "resources/resource_tables.h"

const ModuleResources& KulmoResources() {
    using namespace kulmo_resources;
    static const ModuleResources resources = {
        Dialogs(), Menus(), AcceleratorTables(), Strings(),
        Bitmaps(), Icons(), RawResources(),      &Version(),
    };
    return resources;
}
