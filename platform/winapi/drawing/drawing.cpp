// Drawing operations on device contexts.
#include "platform/winapi/drawing/drawing.h"

#include <QFontMetrics>
#include <cmath>
#include <cstring>

#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/gdi_internal.h"

using namespace winapi_internal;

namespace {

// Turns the selected pen into a Qt pen. Styles without a case stay solid, and a missing or null
// pen draws nothing.
QPen PenOf(HDC hdc) {
    HGDIOBJ p = hdc->pen;
    if (!p || p->penStyle == PS_NULL) return QPen(Qt::NoPen);
    QPen pen(ToQColor(p->color));
    // Qt treats width 0 as a special hairline pen, so the width is raised to at least one pixel.
    pen.setWidth(std::max(1, p->penWidth));
    switch (p->penStyle) {
        case PS_DASH:
            pen.setStyle(Qt::DashLine);
            break;
        case PS_DOT:
            pen.setStyle(Qt::DotLine);
            break;
        case PS_DASHDOT:
            pen.setStyle(Qt::DashDotLine);
            break;
        case PS_DASHDOTDOT:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        default:
            break;
    }
    // Qt's defaults, a square cap and a bevel join, would lengthen wide lines past their ends and
    // cut the corners of outlines.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Filling with the NoBrush result paints nothing, so callers need no separate test for the null
// brush.
QBrush BrushOf(HGDIOBJ b) {
    if (!b || b->nullBrush) return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(b->color));
}

// Device area covered by a logical rectangle, for screen updates.
QRect DeviceArea(HDC hdc, int l, int t, int r, int b, int pad = 2) {
    // The corners are sorted so that a line drawn leftwards or upwards still gives a positive
    // size. From (30, 10) to (10, 20) with pad 3 and no origins, the area starts at (7, 7) and is
    // 26 x 16.
    const QPoint a = ToDevice(hdc, std::min(l, r), std::min(t, b));
    return QRect(a, QSize(std::abs(r - l), std::abs(b - t))).adjusted(-pad, -pad, pad, pad);
}

// Bytes are read as Latin-1, one character each. A negative length means up to the terminating
// zero.
QString TextOf(LPCSTR text, int length) {
    if (!text) return QString();
    if (length < 0) length = int(std::strlen(text));
    return QString::fromLatin1(text, length);
}

// Degrees counter-clockwise from the positive x axis. Device y grows downwards, hence the minus:
// for centre (50, 50) the point (50, 0) lies at 90 degrees.
double AngleOf(double cx, double cy, int x, int y) {
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}

// Arc span counter-clockwise from the start ray to the end ray, as Qt angles (1/16 degree).
void ArcAngles(int l, int t, int r, int b, int xs, int ys, int xe, int ye, int& start, int& span) {
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    double a0 = AngleOf(cx, cy, xs, ys), a1 = AngleOf(cx, cy, xe, ye);
    // In a 100 x 100 box, going from the top (90 degrees) to the right (0 degrees) gives -90,
    // raised to 270, so the span is 4320. Equal rays give 0, raised to a full turn.
    double s = a1 - a0;
    while (s <= 0) s += 360.0;
    start = int(std::lround(a0 * 16));
    span = int(std::lround(s * 16));
}

}  // namespace

// The position is kept in logical coordinates and belongs to the state that SaveDC stores.
BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
    if (!TargetOf(hdc)) return FALSE;
    if (old) {
        old->x = hdc->s.position.x();
        old->y = hdc->s.position.y();
    }
    hdc->s.position = QPoint(x, y);
    return TRUE;
}

DWORD MoveTo(HDC hdc, int x, int y) {
    POINT old;
    if (!MoveToEx(hdc, x, y, &old)) return 0;
    // Each coordinate keeps only its low 16 bits, x in the low word: (5, 7) gives 0x00070005. A
    // failed move also answers 0.
    return MAKELONG(WORD(old.x), WORD(old.y));
}

BOOL LineTo(HDC hdc, int x, int y) {
    QPainter p;
    if (!BeginPainter(hdc, p)) return FALSE;
    p.setPen(PenOf(hdc));
    const QPoint from = hdc->s.position;
    p.drawLine(from, QPoint(x, y));
    // The painter is closed before Touched passes control to the window's surface, so the picture
    // is complete and free for others by then. The other operations keep this order.
    p.end();
    hdc->s.position = QPoint(x, y);
    // A wide pen spills to both sides of the line, so the reported area grows with the pen width.
    Touched(hdc, DeviceArea(hdc, from.x(), from.y(), x, y, 2 + hdc->pen->penWidth));
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    QPainter p;
    if (!BeginPainter(hdc, p)) return FALSE;
    // This QRect constructor includes both corners, while right and bottom are excluded, hence the
    // - 1.
    const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
    p.fillRect(r, BrushOf(hdc->brush));
    const QPen pen = PenOf(hdc);
    if (pen.style() != Qt::NoPen) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const int w = pen.width();
        // Qt centres the stroke on the path, so the path is moved in by half the pen width. For
        // edges 0 to 10 and a pen of 2, it runs from 1 to 9 and the stroke covers exactly 0 to 10.
        p.drawRect(QRectF(left + w / 2.0, top + w / 2.0, right - left - w, bottom - top - w));
    }
    p.end();
    Touched(hdc, DeviceArea(hdc, left, top, right, bottom));
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    QPainter p;
    if (!BeginPainter(hdc, p)) return FALSE;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(PenOf(hdc));
    p.setBrush(BrushOf(hdc->brush));
    // One call both fills and outlines, using the pen and brush set above.
    p.drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    p.end();
    Touched(hdc, DeviceArea(hdc, left, top, right, bottom));
    return TRUE;
}

BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
         int yEnd) {
    QPainter p;
    if (!BeginPainter(hdc, p)) return FALSE;
    int start, span;
    // The two points only give directions from the centre; they need not lie on the ellipse.
    ArcAngles(left, top, right, bottom, xStart, yStart, xEnd, yEnd, start, span);
    p.setPen(PenOf(hdc));
    p.drawArc(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), start, span);
    p.end();
    Touched(hdc, DeviceArea(hdc, left, top, right, bottom));
    return TRUE;
}

// Uses the brush passed in, not the selected one. A null-style brush paints nothing but still
// counts as success.
int FillRect(HDC hdc, const RECT* r, HBRUSH brush) {
    if (!r || !brush) return 0;
    QPainter p;
    if (!BeginPainter(hdc, p)) return 0;
    p.fillRect(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top), BrushOf(brush));
    p.end();
    Touched(hdc, DeviceArea(hdc, r->left, r->top, r->right, r->bottom));
    return 1;
}

int FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
    if (!r || !brush) return 0;
    QPainter p;
    if (!BeginPainter(hdc, p)) return 0;
    const QBrush b = BrushOf(brush);
    const int w = r->right - r->left, h = r->bottom - r->top;
    // Four strips one pixel thick, inside the rectangle; the selected pen plays no part. For (0,
    // 0, 10, 5) the bottom strip is row 4 and the right strip column 9.
    p.fillRect(QRect(r->left, r->top, w, 1), b);
    p.fillRect(QRect(r->left, r->bottom - 1, w, 1), b);
    p.fillRect(QRect(r->left, r->top, 1, h), b);
    p.fillRect(QRect(r->right - 1, r->top, 1, h), b);
    p.end();
    Touched(hdc, DeviceArea(hdc, r->left, r->top, r->right, r->bottom));
    return 1;
}

// Writes to the image without a painter, so the origins, bounds and clip are applied by hand here.
// COLORREF(-1) reports a point that was not drawn.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    QImage* t = TargetOf(hdc);
    if (!t) return COLORREF(-1);
    const QPoint d = ToDevice(hdc, x, y);
    if (!t->rect().contains(d)) return COLORREF(-1);
    if (hdc->s.clip && !hdc->s.clip->contains(d)) return COLORREF(-1);
    t->setPixel(d, ToQColor(color).rgb());
    Touched(hdc, QRect(d, QSize(1, 1)));
    return color;
}

// Reading looks only at the picture's bounds, so a pixel outside the clip can still be read.
COLORREF GetPixel(HDC hdc, int x, int y) {
    QImage* t = TargetOf(hdc);
    if (!t) return COLORREF(-1);
    const QPoint d = ToDevice(hdc, x, y);
    if (!t->rect().contains(d)) return COLORREF(-1);
    const QRgb c = t->pixel(d);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

namespace winapi_internal {
// Accepts a null context and then answers Qt's default font, which lets text be measured without
// one. Any other handle must be live.
QFont FontOf(HDC hdc) { return hdc && hdc->font ? ToQFont(hdc->font->logFont) : QFont(); }
}  // namespace winapi_internal

// The painter's origin is moved to the reference point and alignment becomes an offset from it, so
// turned text pivots about that point.
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* r, LPCSTR text, UINT length,
                const int*) {
    QPainter p;
    if (!BeginPainter(hdc, p)) return FALSE;
    // The clip is set before any filling and intersects the context's own clip instead of
    // replacing it.
    if (r && (options & ETO_CLIPPED))
        p.setClipRect(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top),
                      Qt::IntersectClip);
    if (r && (options & ETO_OPAQUE))
        p.fillRect(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top),
                   ToQColor(hdc->s.bkColor));
    // Null text is taken as empty whatever the length, so a call can serve just to fill the
    // rectangle.
    const QString s = TextOf(text, text ? int(length) : 0);
    const UINT align = hdc->s.align;
    // In this mode the x and y passed in are ignored in favour of the current position.
    if (align & TA_UPDATECP) {
        x = hdc->s.position.x();
        y = hdc->s.position.y();
    }
    const QFont font = FontOf(hdc);
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(s);
    int dx = 0;
    // TA_CENTER (6) contains the bit of TA_RIGHT (2), so the whole value is compared, and first.
    // For a width of 40, centring gives -20 and right alignment -40.
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -width / 2;
    else if (align & TA_RIGHT)
        dx = -width;
    int dy = fm.ascent();  // TA_TOP: the top of the cell at y
    // TA_BASELINE (24) likewise contains TA_BOTTOM (8). Since drawText places the baseline, dy is
    // the distance from the reference point down to it.
    if ((align & TA_BASELINE) == TA_BASELINE)
        dy = 0;
    else if (align & TA_BOTTOM)
        dy = -fm.descent();
    const double angle = hdc->font ? hdc->font->logFont.lfEscapement / 10.0 : 0.0;
    p.translate(x, y);
    // lfEscapement counts tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles: 900 becomes rotate(-90).
    if (angle != 0.0) p.rotate(-angle);
    if (!s.isEmpty()) {
        // Painted in the turned coordinates, so the background cell follows the text.
        if (hdc->s.bkMode == OPAQUE)
            p.fillRect(QRect(dx, dy - fm.ascent(), width, fm.height()), ToQColor(hdc->s.bkColor));
        p.setFont(font);
        p.setPen(ToQColor(hdc->s.textColor));
        p.drawText(QPoint(dx, dy), s);
    }
    p.end();
    if (align & TA_UPDATECP) {
        // Only left-aligned text moves the position on, so that the next call continues after it.
        if ((align & TA_CENTER) != TA_CENTER && !(align & TA_RIGHT)) hdc->s.position.rx() += width;
    }
    // An invalid rectangle reports the whole picture, because the upright box of DeviceArea would
    // not bound turned text.
    Touched(hdc, QRect());
    return TRUE;
}

// Resolves a negative length before the unsigned cast, and refuses the null text that ExtTextOut
// accepts.
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int length) {
    if (!text) return FALSE;
    if (length < 0) length = int(std::strlen(text));
    return ExtTextOut(hdc, x, y, 0, nullptr, text, UINT(length), nullptr);
}

int DrawText(HDC hdc, LPCSTR text, int length, RECT* r, UINT format) {
    if (!r || !text) return 0;
    const QString s = TextOf(text, length);
    const QFont font = FontOf(hdc);
    const QFontMetrics fm(font);
    // Measuring returns before a painter is made, so it draws nothing and needs no picture. Left
    // and top are kept; right and bottom are written.
    if (format & DT_CALCRECT) {
        r->right = r->left + fm.horizontalAdvance(s);
        r->bottom = r->top + fm.height();
        return fm.height();
    }
    QPainter p;
    if (!BeginPainter(hdc, p)) return 0;
    int flags = Qt::TextSingleLine;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (format & DT_VCENTER)
        flags |= Qt::AlignVCenter;
    else if (format & DT_BOTTOM)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    const QRect rect(r->left, r->top, r->right - r->left, r->bottom - r->top);
    // Text is cut to the rectangle unless the caller asks otherwise, always within the context's
    // clip.
    if (!(format & DT_NOCLIP)) p.setClipRect(rect, Qt::IntersectClip);
    p.setFont(font);
    // Covers the bounds of the aligned text, not the whole rectangle.
    if (hdc->s.bkMode == OPAQUE)
        p.fillRect(fm.boundingRect(rect, flags, s), ToQColor(hdc->s.bkColor));
    p.setPen(ToQColor(hdc->s.textColor));
    QString shown = s;
    // Doubled ampersands are parked as a placeholder before single ones are removed, otherwise
    // both would vanish. "Save && E&xit" is shown as "Save & Exit".
    if (!(format & DT_NOPREFIX))
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove('&')
            .replace('\x01', '&');
    p.drawText(rect, flags, shown);
    p.end();
    Touched(hdc, DeviceArea(hdc, r->left, r->top, r->right, r->bottom));
    return fm.height();
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int length, SIZE* size) {
    if (!size || !hdc) return FALSE;
    // Null text measures as width 0, and the height is that of the font's line even then.
    const QFontMetrics fm(FontOf(hdc));
    size->cx = fm.horizontalAdvance(TextOf(text, length));
    size->cy = fm.height();
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int length) {
    SIZE s;
    if (!GetTextExtentPoint(hdc, text, length, &s)) return 0;
    // Width and height are each cut to 16 bits to fit one DWORD.
    return MAKELONG(WORD(s.cx), WORD(s.cy));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    if (!tm || !hdc) return FALSE;
    const QFont font = FontOf(hdc);
    const QFontMetrics fm(font);
    tm->tmHeight = fm.height();
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    // The part of the line height beyond the character size: a height of 15 for a 13-pixel font
    // gives 2.
    tm->tmInternalLeading = std::max(0, fm.height() - font.pixelSize());
    tm->tmExternalLeading = fm.leading();
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    // ToQFont makes only bold or normal fonts, so these two weights are enough.
    tm->tmWeight = font.bold() ? FW_BOLD : FW_NORMAL;
    return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int widthSource, int heightSource, DWORD rop) {
    QPainter p;
    if (!BeginPainter(dest, p)) return FALSE;
    const QRect target(x, y, width, height);
    // The first three operations never look at source, which may be null for them.
    switch (rop) {
        case BLACKNESS:
            p.fillRect(target, Qt::black);
            break;
        case WHITENESS:
            p.fillRect(target, Qt::white);
            break;
        case PATCOPY:
            p.fillRect(target, BrushOf(dest->brush));
            break;
        default: {
            QImage* src = TargetOf(source);
            if (!src) return FALSE;
            // When a context is copied onto itself, a deep copy keeps overlapping areas from
            // reading pixels already overwritten. Otherwise the QImage assignment just shares the
            // pixels.
            const QImage copy = (src == TargetOf(dest)) ? src->copy() : *src;
            // The source's origins apply to the point read from, but its clip is not consulted.
            const QPoint so = ToDevice(source, xSource, ySource);
            const QRect from(so, QSize(widthSource, heightSource));
            switch (rop) {
                case SRCAND:
                    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                    break;
                case SRCPAINT:
                    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
                    break;
                case SRCINVERT:
                    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                    break;
                default:
                    // SRCCOPY and any operation without a case arrive here. Pictures with an alpha
                    // channel are blended, others replace the pixels.
                    p.setCompositionMode(copy.hasAlphaChannel()
                                             ? QPainter::CompositionMode_SourceOver
                                             : QPainter::CompositionMode_Source);
                    break;
            }
            // Qt scales when the two rectangles differ in size.
            p.drawImage(target, copy, from);
            break;
        }
    }
    p.end();
    Touched(dest, DeviceArea(dest, x, y, x + width, y + height));
    return TRUE;
}

// Passing the same size for both sides means no scaling takes place.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
            DWORD rop) {
    return StretchBlt(dest, x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    // An icon shares the handle type of all drawing objects, so its kind is checked before its
    // image is used.
    if (!icon || icon->kind != HGDIOBJ__::Kind::Bitmap) return FALSE;
    QPainter p;
    if (!BeginPainter(hdc, p)) return FALSE;
    p.drawImage(QPoint(x, y), icon->image);
    p.end();
    Touched(hdc, DeviceArea(hdc, x, y, x + icon->image.width(), y + icon->image.height()));
    return TRUE;
}
