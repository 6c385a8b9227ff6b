// The chart kit's palette: its colour indices by name. Every colour argument of the kit is one
// of these indices; an index outside the palette draws black.
#pragma once

// clang-format off
enum QCColourIndex : int {
    QC_BLACK         = 0,
    QC_BLUE          = 1,
    QC_GREEN         = 2,
    QC_CYAN          = 3,
    QC_RED           = 4,
    QC_MAGENTA       = 5,
    QC_BROWN         = 6,
    QC_LIGHT_GREY    = 7,
    QC_GREY          = 8,
    QC_LIGHT_BLUE    = 9,
    QC_LIGHT_GREEN   = 10,
    QC_LIGHT_CYAN    = 11,
    QC_LIGHT_RED     = 12,
    QC_LIGHT_MAGENTA = 13,
    QC_YELLOW        = 14,
    QC_WHITE         = 15,
    QC_PALE_BLUE     = 16,
    QC_PALE_GREEN    = 17,
    QC_MEDIUM_GREY   = 18,
    QC_OFF_WHITE     = 19,
};
// clang-format on

inline constexpr int QC_PALETTE_SIZE = 20;

// For the colour of an arc meter's band and of a graph's frame: none is drawn.
inline constexpr int QC_NO_COLOUR = -1;
