// Pens, brushes, fonts and bitmaps.
#include "platform/winapi/drawing/gdi_objects.h"

#include <cstring>
#include <map>

#include "platform/winapi/drawing/gdi_internal.h"

namespace winapi_internal {

// The colour comes out fully opaque, as QColor's default alpha is 255.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QFont ToQFont(const LOGFONT& lf) {
    QFont f;
    f.setFamily(lf.lfFaceName[0] ? QString::fromLatin1(lf.lfFaceName)
                                 : QStringLiteral("Liberation Sans"));
    int px = 13;
    // A negative height is the character size itself, so -16 gives 16 pixels. A positive one is
    // the cell height including leading, scaled down: 16 gives 13. Zero keeps the default of 13.
    if (lf.lfHeight < 0)
        px = -lf.lfHeight;
    else if (lf.lfHeight > 0)
        px = std::max(1, int(lf.lfHeight * 0.82 + 0.5));
    f.setPixelSize(std::max(1, px));
    // Weights collapse to two: 500 becomes normal, 600 and above bold.
    f.setWeight(lf.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

// A hold is either a context's current selection or an entry in its saved states, so one context
// can count several times for one object.
void ObjectSelected(HGDIOBJ o) {
    if (o) ++o->selected;
}

// Completes a deletion that DeleteObject put off, once the last hold is gone. The caller must not
// use the handle afterwards unless it knows the object survives.
void ObjectDeselected(HGDIOBJ o) {
    if (!o) return;
    if (--o->selected <= 0) {
        // Stock objects set by NewDC were never counted, so their count could drop below zero
        // here.
        o->selected = 0;
        if (o->deletePending && !o->stock) delete o;
    }
}

}  // namespace winapi_internal

// The new object has no holds and lives until DeleteObject. The style is stored unchecked; PenOf
// decides what it draws.
HPEN CreatePen(int style, int width, COLORREF color) {
    auto* o = new HGDIOBJ__;
    o->kind = HGDIOBJ__::Kind::Pen;
    o->penStyle = style;
    o->penWidth = width;
    o->color = color;
    return o;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto* o = new HGDIOBJ__;
    o->kind = HGDIOBJ__::Kind::Brush;
    o->color = color;
    return o;
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (!lf) return nullptr;
    auto* o = new HGDIOBJ__;
    o->kind = HGDIOBJ__::Kind::Font;
    o->logFont = *lf;
    // The caller's name may fill the array without a zero, and ToQFont reads it as a terminated
    // string.
    o->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
    return o;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    // strncpy adds no zero when the name fills the space, but CreateFontIndirect sets the last
    // byte.
    if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// The context argument is ignored, since every bitmap has the same 32-bit format.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width < 0 || height < 0) return nullptr;
    auto* o = new HGDIOBJ__;
    o->kind = HGDIOBJ__::Kind::Bitmap;
    // A size of 0 is raised to 1, because an empty QImage is null and BeginPainter refuses it.
    o->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    o->image.fill(Qt::black);
    return o;
}

HGDIOBJ GetStockObject(int which) {
    // Stock objects stay for the whole run; the table is never torn down at exit.
    static auto& stock = *new std::map<int, HGDIOBJ>;
    // Each object is made on first request, and later calls answer the same handle.
    auto it = stock.find(which);
    if (it != stock.end()) return it->second;
    HGDIOBJ o = nullptr;
    switch (which) {
        case WHITE_BRUSH:
            o = CreateSolidBrush(RGB(255, 255, 255));
            break;
        case LTGRAY_BRUSH:
            o = CreateSolidBrush(RGB(192, 192, 192));
            break;
        case GRAY_BRUSH:
            o = CreateSolidBrush(RGB(128, 128, 128));
            break;
        case DKGRAY_BRUSH:
            o = CreateSolidBrush(RGB(64, 64, 64));
            break;
        case BLACK_BRUSH:
            o = CreateSolidBrush(RGB(0, 0, 0));
            break;
        case NULL_BRUSH:
            o = CreateSolidBrush(0);
            o->nullBrush = true;
            break;
        case WHITE_PEN:
            o = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
            break;
        case BLACK_PEN:
            o = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
            break;
        case NULL_PEN:
            o = CreatePen(PS_NULL, 1, 0);
            break;
        case SYSTEM_FONT:
        case ANSI_VAR_FONT:
        case DEFAULT_GUI_FONT: {
            LOGFONT lf;
            // Negative heights, so ToQFont takes them as exact pixel sizes: 13 bold for
            // SYSTEM_FONT, 12 normal for the other two.
            lf.lfHeight = which == SYSTEM_FONT ? -13 : -12;
            lf.lfWeight = which == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
            std::strcpy(lf.lfFaceName, "Liberation Sans");
            o = CreateFontIndirect(&lf);
            break;
        }
        default:
            // Unknown numbers are not entered in the table.
            return nullptr;
    }
    // This mark makes DeleteObject refuse the object and keeps ObjectDeselected from freeing it.
    o->stock = true;
    stock[which] = o;
    return o;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);  // in device_context.cpp

BOOL DeleteObject(HGDIOBJ object) {
    if (!object || object->stock) return FALSE;
    // An object still held is only marked, and TRUE is answered at once. A pen that is selected
    // and also in one saved state has two holds, and ObjectDeselected frees it when the second is
    // given back.
    if (object->selected > 0) {
        object->deletePending = true;
        return TRUE;
    }
    delete object;
    return TRUE;
}

// A null out asks for the size needed. Otherwise the answer is the number of bytes written, or 0
// when the buffer is too small.
int GetObject(HGDIOBJ object, int size, void* out) {
    if (!object) return 0;
    if (object->kind == HGDIOBJ__::Kind::Bitmap) {
        if (!out) return int(sizeof(BITMAP));
        if (size < int(sizeof(BITMAP))) return 0;
        BITMAP bm;
        bm.bmWidth = object->image.width();
        bm.bmHeight = object->image.height();
        // The length of a row in memory, so 40 for a bitmap 10 pixels wide at 4 bytes each.
        bm.bmWidthBytes = LONG(object->image.bytesPerLine());
        bm.bmBitsPixel = 32;
        *static_cast<BITMAP*>(out) = bm;
        return int(sizeof(BITMAP));
    }
    if (object->kind == HGDIOBJ__::Kind::Font) {
        if (!out) return int(sizeof(LOGFONT));
        if (size < int(sizeof(LOGFONT))) return 0;
        *static_cast<LOGFONT*>(out) = object->logFont;
        return int(sizeof(LOGFONT));
    }
    // Pens and brushes have no description to give.
    return 0;
}

// A fixed palette; an index without a case gets the same grey as COLOR_BTNFACE.
COLORREF GetSysColor(int index) {
    switch (index) {
        case COLOR_WINDOW:
            return RGB(255, 255, 255);
        case COLOR_WINDOWTEXT:
            return RGB(0, 0, 0);
        case COLOR_BTNFACE:
            return RGB(192, 192, 192);
        case COLOR_BTNSHADOW:
            return RGB(128, 128, 128);
        case COLOR_GRAYTEXT:
            return RGB(128, 128, 128);
        case COLOR_BTNTEXT:
            return RGB(0, 0, 0);
        case COLOR_BTNHIGHLIGHT:
            return RGB(255, 255, 255);
        default:
            return RGB(192, 192, 192);
    }
}

HBRUSH GetSysColorBrush(int index) {
    static auto& brushes = *new std::map<int, HBRUSH>;  // for the whole run, as stock objects
    auto it = brushes.find(index);
    if (it != brushes.end()) return it->second;
    HBRUSH b = CreateSolidBrush(GetSysColor(index));
    // Callers share this brush, so it is marked as stock and DeleteObject leaves it alone.
    b->stock = true;
    brushes[index] = b;
    return b;
}
