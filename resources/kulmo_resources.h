// The program's own resources.
#pragma once

#include "platform/winapi/resource_types.h"

const ModuleResources& KulmoResources();
