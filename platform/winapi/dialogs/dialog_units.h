// Dialog fonts and dialog units: the Qt font that stands in for a template's font, the base
// units measured on it, and dialog units to pixels.
#pragma once

#include <QFont>

#include "platform/winapi/system/resource_types.h"
#include "platform/winapi/types.h"

// The Qt font for a template font: "MS Sans Serif" (and the other proportional faces) become
// Liberation Sans, "Courier" and "Courier New" Liberation Mono, the Times faces Liberation
// Serif; the size is the point size at 96 pixels per inch.
QFont DialogFont(const char* faceName, int pointSize);
// The font of a template: its own with DS_SETFONT, else the system font.
QFont DialogFontOf(const DialogTemplate& dialog);
// Dialog base units of a dialog font: cx the mean width of the letters A-Z and a-z, cy the
// height, both measured on the font one pixel larger (the stand-in faces run wider than the
// faces the templates were laid out for). One dialog unit is cx / 4 pixels across and cy / 8
// pixels down.
SIZE DialogBaseUnits(const QFont& font);
// Dialog units to pixels with the given base units (rounded as MulDiv does).
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits);
