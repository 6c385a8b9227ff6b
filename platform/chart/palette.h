// The chart kit's palette: its colour indices by name. Every colour argument of the kit is one
// of these indices; an index outside the palette draws black.
#pragma once

// clang-format off
inline constexpr int QC_BLACK         = 0;
inline constexpr int QC_BLUE          = 1;
inline constexpr int QC_GREEN         = 2;
inline constexpr int QC_CYAN          = 3;
inline constexpr int QC_RED           = 4;
inline constexpr int QC_MAGENTA       = 5;
inline constexpr int QC_BROWN         = 6;
inline constexpr int QC_LIGHT_GREY    = 7;
inline constexpr int QC_GREY          = 8;
inline constexpr int QC_LIGHT_BLUE    = 9;
inline constexpr int QC_LIGHT_GREEN   = 10;
inline constexpr int QC_LIGHT_CYAN    = 11;
inline constexpr int QC_LIGHT_RED     = 12;
inline constexpr int QC_LIGHT_MAGENTA = 13;
inline constexpr int QC_YELLOW        = 14;
inline constexpr int QC_WHITE         = 15;
inline constexpr int QC_PALE_BLUE     = 16;
inline constexpr int QC_PALE_GREEN    = 17;
inline constexpr int QC_MEDIUM_GREY   = 18;
inline constexpr int QC_OFF_WHITE     = 19;
// clang-format on

inline constexpr int QC_PALETTE_SIZE = 20;

// For the colour of an arc meter's band and of a graph's frame: none is drawn.
inline constexpr int QC_NO_COLOUR = -1;
