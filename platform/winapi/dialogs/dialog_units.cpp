/*
 * Turns a template's font and measures into Qt terms. DialogFontOf picks the font through
 * DialogFont, DialogBaseUnits measures it, and DialogUnitsToPixels scales rectangles by the
 * result. The pixels fit only when the base units come from the font the dialog itself uses.
 */
#include "platform/winapi/dialogs/dialog_units.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/styles.h"

namespace {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The product is taken in double,
// so it cannot overflow an int.
int MulDiv(int value, int numerator, int denominator) {
    double exact = double(value) * numerator / denominator;
    return int(exact < 0 ? std::ceil(exact - 0.5) : std::floor(exact + 0.5));
}

}  // namespace

QFont DialogFont(const char* faceName, int pointSize) {
    QString face = dialog_text::FromAnsi(faceName).trimmed().toLower();
    QFont font;
    if (face.startsWith(QStringLiteral("courier"))) {
        font.setFamily(QStringLiteral("Liberation Mono"));
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    } else if (face.startsWith(QStringLiteral("tms")) || face.startsWith(QStringLiteral("times"))) {
        font.setFamily(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
    }
    // A size of zero or less counts as 8 points: 8 * 96 / 72 is 10.67, so 11 pixels.
    font.setPixelSize(std::max(1, MulDiv(pointSize > 0 ? pointSize : 8, 96, 72)));
    return font;
}

QFont DialogFontOf(const DialogTemplate& dialog) {
    if ((dialog.style & DS_SETFONT) != 0 && dialog.fontName != nullptr) {
        return DialogFont(dialog.fontName, dialog.pointSize);
    }
    QFont system = DialogFont("System", 10);
    system.setBold(true);
    return system;
}

SIZE DialogBaseUnits(const QFont& font) {
    // The faces of the templates are narrower than their stand-ins at the same size; units
    // measured on the stand-in one pixel larger keep every text within its control, as the
    // templates were laid out for.
    QFont measured = font;
    if (measured.pixelSize() > 0)
        measured.setPixelSize(measured.pixelSize() + 1);
    else
        measured.setPointSizeF(measured.pointSizeF() * 1.1);
    QFontMetrics metrics(measured);
    int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    SIZE units;
    // Halves the width of an average letter pair and rounds up: 338 pixels for the 52 letters give
    // 13, then 7.
    units.cx = (letters / 26 + 1) / 2;
    units.cy = metrics.height();
    return units;
}

// Each edge is rounded by itself, so controls that share an edge in units share it in pixels. With
// cx 7, edges 5 and 55 become 9 and 96, a width of 87, where 50 units alone would give 88.
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits) {
    RECT r;
    r.left = MulDiv(units.left, baseUnits.cx, 4);
    r.right = MulDiv(units.right, baseUnits.cx, 4);
    r.top = MulDiv(units.top, baseUnits.cy, 8);
    r.bottom = MulDiv(units.bottom, baseUnits.cy, 8);
    return r;
}
