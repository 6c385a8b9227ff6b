// The rules of the location editor: the texts of its two questions, each with the location's
// name for "%s".
#pragma once

inline constexpr const char* kLocationReplaceQuestion =
    "Geographical Data of '%s' already exists.\r\n           Change them ?";
inline constexpr const char* kLocationDeleteQuestion =
    "Do You really Want to Delete the geographical Data of '%s' ?";
