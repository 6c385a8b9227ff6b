// A small module of resources for tests of the window system and the class library: a menu 100
// with top-level separators, an accelerator table 100 with both kinds of entry, hint strings,
// button pictures, icons 1 (plain red) and 1001, a raw resource of type 257 and a version resource.
#pragma once

#include "platform/winapi/system/resource_types.h"

namespace test_resources {

const ModuleResources& Module();

// Commands of the menu and the accelerators.
enum Command : int {
    kNew = 24331,     // File: Alt+n (character)
    kOpen = 24332,    // File: F3 (key)
    kSaveAs = 24334,  // File: Shift+F2 (key)
    kAmsat = 43002,   // File, Import (nested popup)
    kTwoLine = 43003,
    kExit = 24310,
    kSatData = 24324,  // Edit: Ctrl+S (character 19)
    kDelete = 24325,   // Edit: Delete (key), no handler
    kManual = 101,     // Tools: Ctrl+M and Enter (character 13)
    kSetZero = 102,    // Tools: Ctrl+N (character 14)
    kChoose = 110,     // Tools: Ctrl+F9 (key)
    kElevation = 112,  // Window: Alt+e (character)
    kContents = 2001,  // Help: Ctrl+F1 (key)
};

// Size of the raw resource of type 257, id 1.
constexpr int kRawSize = 3000;

}  // namespace test_resources
