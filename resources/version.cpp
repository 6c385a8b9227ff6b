// The version resource: one translation (German, Windows-1252) and its string values.
#include <iterator>

#include "resources/resource_tables.h"

namespace kulmo_resources {
namespace {

// FileVersion and ProductVersion repeat as text what kVersion holds as numbers, so a new release
// has to change both places.
constexpr VersionString kStrings[] = {
    {"CompanyName", "Kulmo"},
    {"FileDescription", "Satellite-Antenna-Tracking-System"},
    {"FileVersion", "1.0"},
    {"InternalName", "Kulmo"},
    {"OriginalFilename", "Kulmo"},
    {"ProductName", "Kulmo"},
    {"ProductVersion", "1.0"},
    {"LegalCopyright",
     "Copyright (C) The Kulmo developers. Free to use for amateur satellite work."},
};

// The count is taken from the array itself, so a string added above is included without an edit
// here.
constexpr VersionResource kVersion = {
    {1, 0, 0, 0}, {1, 0, 0, 0}, 0u,
    0x00010001u,  1u,           0x0407,
    1252,         kStrings,     static_cast<int>(std::size(kStrings)),
};

}  // namespace

const VersionResource& Version() { return kVersion; }

}  // namespace kulmo_resources
