// The program's own resources.
#pragma once

#include "platform/winapi/system/resource_types.h"

const ModuleResources& KulmoResources();
