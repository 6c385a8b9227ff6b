/*
 * Makes 32-bit bitmaps from tightly packed rows, top row first, and answers null for any other
 * depth or plane count and for an empty size.
 */
#include "platform/winapi/drawing/bitmap_bits.h"

#include <cstring>

#include "platform/winapi/drawing/gdi_internal.h"

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width <= 0 || height <= 0 || planes != 1 || bitsPerPixel != 32) return nullptr;
    auto* o = new HGDIOBJ__;
    o->kind = HGDIOBJ__::Kind::Bitmap;
    o->image = QImage(width, height, QImage::Format_RGB32);
    if (!bits) {
        o->image.fill(Qt::black);
        return o;
    }
    const auto* source = static_cast<const unsigned char*>(bits);
    const size_t rowBytes = size_t(width) * 4;
    for (int row = 0; row < height; ++row) {
        // Rows go one by one because the image sets its own line stride; with width 10, row 2
        // starts at source byte 80.
        auto* line = reinterpret_cast<uint32_t*>(o->image.scanLine(row));
        std::memcpy(line, source + row * rowBytes, rowBytes);
        for (int x = 0; x < width; ++x) line[x] |= 0xFF000000u;  // the unused byte is opaque
    }
    return o;
}
