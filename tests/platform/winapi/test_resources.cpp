// Resources of the test module.
#include "tests/platform/winapi/test_resources.h"

#include "platform/winapi/styles.h"

namespace test_resources {
namespace {

const char* const kPictureA[] = {
    "16 16 3 1",        ". c #C0C0C0",      "a c #0000C0",      "# c #000000",
    "................", "................", "..a#aaaa#aaaa#..", "..#aaaa#aaaa#a..",
    "..aaaa#aaaa#aa..", "..aaa#aaaa#aaa..", "..aa#aaaa#aaaa..", "..a#aaaa#aaaa#..",
    "..#aaaa#aaaa#a..", "..aaaa#aaaa#aa..", "..aaa#aaaa#aaa..", "..aa#aaaa#aaaa..",
    "..a#aaaa#aaaa#..", "..#aaaa#aaaa#a..", "................", "................",
};

const char* const kPictureB[] = {
    "16 16 3 1",        ". c #C0C0C0",      "b c #C00000",      "# c #000000",
    "................", "................", "..b#bbbb#bbbb#..", "..#bbbb#bbbb#b..",
    "..bbbb#bbbb#bb..", "..bbb#bbbb#bbb..", "..bb#bbbb#bbbb..", "..b#bbbb#bbbb#..",
    "..#bbbb#bbbb#b..", "..bbbb#bbbb#bb..", "..bbb#bbbb#bbb..", "..bb#bbbb#bbbb..",
    "..b#bbbb#bbbb#..", "..#bbbb#bbbb#b..", "................", "................",
};

const char* const kPictureC[] = {
    "16 16 3 1",        ". c #C0C0C0",      "c c #008000",      "# c #000000",
    "................", "................", "..c#cccc#cccc#..", "..#cccc#cccc#c..",
    "..cccc#cccc#cc..", "..ccc#cccc#ccc..", "..cc#cccc#cccc..", "..c#cccc#cccc#..",
    "..#cccc#cccc#c..", "..cccc#cccc#cc..", "..ccc#cccc#ccc..", "..cc#cccc#cccc..",
    "..c#cccc#cccc#..", "..#cccc#cccc#c..", "................", "................",
};

const char* const kIcon[] = {
    "16 16 2 1",        ". c #FFFFFF",      "x c #008080",      "................",
    "................", ".......xxx......", ".....xxxxxxx....", "....xxxxxxxxx...",
    "...xxxxxxxxxxx..", "...xxxxxxxxxxx..", "..xxxxxxxxxxxxx.", "..xxxxxxxxxxxxx.",
    "..xxxxxxxxxxxxx.", "...xxxxxxxxxxx..", "...xxxxxxxxxxx..", "....xxxxxxxxx...",
    ".....xxxxxxx....", ".......xxx......", "................",
};

constexpr MenuItemTemplate Item(const char* text, int command, uint16_t flags = MF_STRING) {
    return {text, command, flags, nullptr, 0};
}
constexpr MenuItemTemplate Separator() { return {nullptr, 0, MF_SEPARATOR, nullptr, 0}; }
template <size_t N>
constexpr MenuItemTemplate Popup(const char* text, const MenuItemTemplate (&items)[N]) {
    return {text, 0, MF_POPUP, items, static_cast<int>(N)};
}

constexpr MenuItemTemplate kImport[] = {Item("Amsat", kAmsat), Item("Two-Line Elements", kTwoLine)};
constexpr MenuItemTemplate kFile[] = {
    Item("&New\tAlt+N", kNew),          Item("&Open\tF3", kOpen),
    Item("Save &As\tShft+F2", kSaveAs), Separator(),
    Popup("&Import", kImport),          Separator(),
    Item("&Exit\tAlt+F4", kExit),
};
constexpr MenuItemTemplate kEdit[] = {
    Item("&Satellite-Data\tCtrl+S", kSatData),
    Item("&Delete\tDel", kDelete),
};
constexpr MenuItemTemplate kTools[] = {
    Item("&Manual Control\tCtrl+M", kManual),
    Separator(),
    Item("Set &Zeropoint\tCtrl+N", kSetZero),
    Item("&Choose\tCtrl+F9", kChoose),
};
constexpr MenuItemTemplate kWindow[] = {Item("&Elevation\tAlt+E", kElevation, MF_CHECKED)};
constexpr MenuItemTemplate kHelp[] = {Item("&Contents\tCtrl+F1", kContents)};
constexpr MenuItemTemplate kBar[] = {
    Popup("&File", kFile),
    Separator(),
    Popup("&Edit", kEdit),
    Separator(),
    Popup("&Tools", kTools),
    Separator(),
    Popup("&Window", kWindow),
    Separator(),
    Separator(),
    Popup("&Help", kHelp),
};
constexpr MenuTemplate kMenus[] = {{100, kBar, static_cast<int>(std::size(kBar))}};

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
    {100, kAccelerators, static_cast<int>(std::size(kAccelerators))}};

constexpr StringResource kStrings[] = {
    {100, "Tools popup"},    {101, "Manual control hint"},   {102, "Set zero hint"},
    {110, "Choose hint"},    {112, "Elevation hint"},        {2000, "Help popup"},
    {2001, "Contents hint"}, {3106 + 5, "unused"},           {24310, "Exit hint "},
    {24323, "Edit popup"},   {24324, "Satellite data hint"}, {24330, "File popup"},
    {24331, "New hint"},     {43001, "Import popup"},        {43002, "Amsat hint"},
};

constexpr BitmapResource kBitmaps[] = {
    {kManual, kPictureA}, {kContents, kPictureB}, {kDelete, kPictureC},
    {kNew, kPictureA},    {1, kPictureB},
};
// Icon 1: plain red, told apart from icon 1001 at a glance.
const char* const kRedIcon[] = {
    "16 16 1 1",        "r c #FF0000",      "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrr",
};
constexpr IconResource kIcons[] = {{1, kRedIcon, nullptr}, {1001, kIcon, nullptr}};

unsigned char raw[kRawSize];
const bool rawFilled = [] {
    for (int i = 0; i < kRawSize; ++i) raw[i] = static_cast<unsigned char>(i * 7 + 3);
    return true;
}();
const RawResource kRaw[] = {{257, 1, raw, kRawSize}};

constexpr VersionString kVersionStrings[] = {
    {"ProductName", "Test Product"},
    {"ProductVersion", "1.0"},
    {"LegalCopyright", "Copyright test"},
};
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

const ModuleResources& Module() {
    (void)rawFilled;
    static const ModuleResources module{{},       kMenus, kTables, kStrings,
                                        kBitmaps, kIcons, kRaw,    &kVersion};
    return module;
}

}  // namespace test_resources
