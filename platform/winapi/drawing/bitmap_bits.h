// Bitmaps made from pixel data.
#pragma once

#include "platform/winapi/types.h"

// A bitmap of width x height pixels from rows of pixels, top row first. Only one plane of 32
// bits per pixel is taken: each pixel blue, green, red and an unused byte, as in a 32-bit DIB.
// Null bits: a black bitmap. Null for any other format or an empty size.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
