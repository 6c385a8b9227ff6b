// Resources of the test module.
#include "tests/platform/winapi/test_resources.h"

#include "platform/winapi/styles.h"

namespace test_resources {
namespace {

// clang-format off
const char* const kPictureA[] = {
    "16 16 3 1",
    ". c #C0C0C0",
    "a c #0000C0",
    "# c #000000",
    "................",
    "................",
    "..a#aaaa#aaaa#..",
    "..#aaaa#aaaa#a..",
    "..aaaa#aaaa#aa..",
    "..aaa#aaaa#aaa..",
    "..aa#aaaa#aaaa..",
    "..a#aaaa#aaaa#..",
    "..#aaaa#aaaa#a..",
    "..aaaa#aaaa#aa..",
    "..aaa#aaaa#aaa..",
    "..aa#aaaa#aaaa..",
    "..a#aaaa#aaaa#..",
    "..#aaaa#aaaa#a..",
    "................",
    "................",
};

// The same stripes as kPictureA in red instead of blue, so that a mix-up of two buttons shows in a
// picture. The first string gives width, height, number of colours and characters per pixel; a
// colour added below must be counted there.
const char* const kPictureB[] = {
    "16 16 3 1",
    ". c #C0C0C0",
    "b c #C00000",
    "# c #000000",
    "................",
    "................",
    "..b#bbbb#bbbb#..",
    "..#bbbb#bbbb#b..",
    "..bbbb#bbbb#bb..",
    "..bbb#bbbb#bbb..",
    "..bb#bbbb#bbbb..",
    "..b#bbbb#bbbb#..",
    "..#bbbb#bbbb#b..",
    "..bbbb#bbbb#bb..",
    "..bbb#bbbb#bbb..",
    "..bb#bbbb#bbbb..",
    "..b#bbbb#bbbb#..",
    "..#bbbb#bbbb#b..",
    "................",
    "................",
};

// The third colour of the set, green. Rows must stay 16 characters long and 16 in number to agree
// with the header string.
const char* const kPictureC[] = {
    "16 16 3 1",
    ". c #C0C0C0",
    "c c #008000",
    "# c #000000",
    "................",
    "................",
    "..c#cccc#cccc#..",
    "..#cccc#cccc#c..",
    "..cccc#cccc#cc..",
    "..ccc#cccc#ccc..",
    "..cc#cccc#cccc..",
    "..c#cccc#cccc#..",
    "..#cccc#cccc#c..",
    "..cccc#cccc#cc..",
    "..ccc#cccc#ccc..",
    "..cc#cccc#cccc..",
    "..c#cccc#cccc#..",
    "..#cccc#cccc#c..",
    "................",
    "................",
};

// A teal disc on a white ground. White is an ordinary colour here; the picture has no transparent
// part.
const char* const kIcon[] = {
    "16 16 2 1",
    ". c #FFFFFF",
    "x c #008080",
    "................",
    "................",
    ".......xxx......",
    ".....xxxxxxx....",
    "....xxxxxxxxx...",
    "...xxxxxxxxxxx..",
    "...xxxxxxxxxxx..",
    "..xxxxxxxxxxxxx.",
    "..xxxxxxxxxxxxx.",
    "..xxxxxxxxxxxxx.",
    "...xxxxxxxxxxx..",
    "...xxxxxxxxxxx..",
    "....xxxxxxxxx...",
    ".....xxxxxxx....",
    ".......xxx......",
    "................",
};

// The innermost popup comes first, because a popup entry takes the finished array of its items:
// kImport goes into kFile, and kFile into kBar.
constexpr MenuItemTemplate kImport[] = {
    MenuItem("Amsat", kAmsat),
    MenuItem("Two-Line Elements", kTwoLine),
};
// The text after the tab is just shown to the user; what a key does is decided by kAccelerators,
// so the two have to be changed together. The '&' marks the letter that picks the item in the open
// menu.
constexpr MenuItemTemplate kFile[] = {
    MenuItem("&New\tAlt+N", kNew),
    MenuItem("&Open\tF3", kOpen),
    MenuItem("Save &As\tShft+F2", kSaveAs),
    MenuSeparator(),
    MenuPopup("&Import", kImport),
    MenuSeparator(),
    MenuItem("&Exit\tAlt+F4", kExit),
};
constexpr MenuItemTemplate kEdit[] = {
    MenuItem("&Satellite-Data\tCtrl+S", kSatData),
    MenuItem("&Delete\tDel", kDelete),
};
constexpr MenuItemTemplate kTools[] = {
    MenuItem("&Manual Control\tCtrl+M", kManual),
    MenuSeparator(),
    MenuItem("Set &Zeropoint\tCtrl+N", kSetZero),
    MenuItem("&Choose\tCtrl+F9", kChoose),
};
// Starts out ticked, which gives tests an item with a state to read.
constexpr MenuItemTemplate kWindow[] = {
    MenuItem("&Elevation\tAlt+E", kElevation, MF_CHECKED),
};
constexpr MenuItemTemplate kHelp[] = {
    MenuItem("&Contents\tCtrl+F1", kContents),
};
// Separators count as positions: File is 0, Edit 2, Tools 4, Window 6 and, after two separators in
// a row, Help 9. Code that finds popups by position has to allow for them.
constexpr MenuItemTemplate kBar[] = {
    MenuPopup("&File", kFile),
    MenuSeparator(),
    MenuPopup("&Edit", kEdit),
    MenuSeparator(),
    MenuPopup("&Tools", kTools),
    MenuSeparator(),
    MenuPopup("&Window", kWindow),
    MenuSeparator(),
    MenuSeparator(),
    MenuPopup("&Help", kHelp),
};
// The count is taken from the array, so a new entry in the bar needs no change here. The
// accelerator table has the same number 100; the two kinds are numbered apart.
constexpr MenuTemplate kMenus[] = {{100, kBar, static_cast<int>(std::size(kBar))}};

// Entries with FVIRTKEY name a key, the others a typed character. Ctrl and a letter give the
// letter's place in the alphabet: M is 13, the same as Enter, N is 14 and S is 19. The Alt entries
// are lower case because the character comes as typed. VK_DELETE stands here three times, told
// apart by its modifiers alone.
constexpr AcceleratorEntry kAccelerators[] = {
    {VK_DELETE, FVIRTKEY, kDelete},
    {VK_DELETE, FVIRTKEY | FSHIFT, 24322},
    {VK_INSERT, FVIRTKEY | FCONTROL, 24323},
    {VK_DELETE, FVIRTKEY | FCONTROL, 24326},
    {VK_BACK, FVIRTKEY | FALT, 24321},
    {13, 0, kManual},
    {14, 0, kSetZero},
    {19, 0, kSatData},
    {'n', FALT, kNew},
    {'e', FALT, kElevation},
    {VK_F3, FVIRTKEY, kOpen},
    {VK_F2, FVIRTKEY | FSHIFT, kSaveAs},
    {VK_F9, FVIRTKEY | FCONTROL, kChoose},
    {VK_F1, FVIRTKEY | FCONTROL, kContents},
};
constexpr AcceleratorTable kTables[] = {
    {100, kAccelerators, static_cast<int>(std::size(kAccelerators))},
};

// Hints are found by the number of their command. A popup's text is one below its first command:
// 24330 before kNew (24331), 100 before kManual (101). Some have none: kOpen, kSaveAs, kDelete and
// kTwoLine, and the Window popup at 111. The text of 101 is also the one the string test cuts to
// seven characters.
constexpr StringResource kStrings[] = {
    {100, "Tools popup"},
    {101, "Manual control hint"},
    {102, "Set zero hint"},
    {110, "Choose hint"},
    {112, "Elevation hint"},
    {2000, "Help popup"},
    {2001, "Contents hint"},
    {3106 + 5, "unused"},
    {24310, "Exit hint "},
    {24323, "Edit popup"},
    {24324, "Satellite data hint"},
    {24330, "File popup"},
    {24331, "New hint"},
    {43001, "Import popup"},
    {43002, "Amsat hint"},
};

// Numbered by command where a button uses the picture. Two numbers may share one picture, as
// kManual and kNew do. Number 55 must stay free, since a test expects it to be missing.
constexpr BitmapResource kBitmaps[] = {
    {kManual, kPictureA},
    {kContents, kPictureB},
    {kDelete, kPictureC},
    {kNew, kPictureA},
    {1, kPictureB},
};
// Icon 1: plain red, told apart from icon 1001 at a glance.
const char* const kRedIcon[] = {
    "16 16 1 1",
    "r c #FF0000",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr",
};
// Two icons of different look, so that a test can tell by a pixel which of them was loaded.
constexpr IconResource kIcons[] = {
    {1, kRedIcon, nullptr},
    {1001, kIcon, nullptr},
};
// clang-format on

unsigned char raw[kRawSize];
// A constant whose initialiser fills the array before the tests start. The cast keeps the lowest
// byte: index 36 gives 255, and index 37 gives 262, which is stored as 6.
const bool rawFilled = [] {
    for (int i = 0; i < kRawSize; ++i) raw[i] = static_cast<unsigned char>(i * 7 + 3);
    return true;
}();
// Type, id, bytes and size. The entry keeps the address of the array, so it does not matter that
// the bytes are written at run time.
const RawResource kRaw[] = {{257, 1, raw, kRawSize}};

// The version tests rely on what is here and on what is not: they expect SpecialBuild to be
// missing.
constexpr VersionString kVersionStrings[] = {
    {"ProductName", "Test Product"},
    {"ProductVersion", "1.0"},
    {"LegalCopyright", "Copyright test"},
};
// Language 0x0407 and code page 1252 (0x04E4) together name the block of strings, 040704e4, that
// the tests ask for.
constexpr VersionResource kVersion = {{1, 0, 0, 1},
                                      {1, 0, 0, 0},
                                      0,
                                      0x00010001u,
                                      1,
                                      0x0407,
                                      1252,
                                      kVersionStrings,
                                      static_cast<int>(std::size(kVersionStrings))};

}  // namespace

// Gives the same object at each call, and it lasts until the program ends. The cast to void counts
// as a use of the constant, whose sole purpose is to run its initialiser.
const ModuleResources& Module() {
    (void)rawFilled;
    // The values go in by position, so they must follow the order of the members of
    // ModuleResources; the first member stays empty.
    static const ModuleResources module{{},       kMenus, kTables, kStrings,
                                        kBitmaps, kIcons, kRaw,    &kVersion};
    return module;
}

}  // namespace test_resources
