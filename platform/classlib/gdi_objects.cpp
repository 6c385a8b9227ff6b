// Drawing objects of the class library.
#include "platform/classlib/gdi_objects.h"

#include <cstring>

#include "platform/classlib/dc.h"
#include "platform/classlib/xmsg.h"
#include "platform/winapi/system/resources.h"

// Ties the lifetime of a drawing handle to an object: constructors create or load the handle, and
// this destructor deletes it unless the object was built as not owning it. Fonts and bitmaps also
// answer their measurements by querying the handle. Bitmap resources are loaded through a helper
// that throws, so a missing one never yields a constructed TBitmap.
TGdiObject::~TGdiObject() {
    if (owned_ && handle_) DeleteObject(handle_);
}

TPen::TPen(COLORREF color, int width, int style) : TGdiObject(CreatePen(style, width, color)) {}

TBrush::TBrush(COLORREF color) : TGdiObject(CreateSolidBrush(color)) {}

TFont::TFont(const char* faceName, int height, int width, int escapement, int orientation,
             int weight, bool italic, bool underline)
    : TGdiObject(CreateFont(height, width, escapement, orientation, weight, italic, underline, 0, 0,
                            0, 0, 0, 0, faceName)) {}

TFont::TFont(const LOGFONT& lf) : TGdiObject(CreateFontIndirect(&lf)) {}

int TFont::GetHeight() const {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, handle_);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    DeleteDC(dc);
    return tm.tmHeight;
}

// Converts points to pixels at 96 per inch, rounding to nearest by adding half of 72: 8 points
// give (768 + 36) / 72 = 11. The minus sign asks for character height rather than cell height.
TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont("Liberation Sans", -(pointSize * 96 + 36) / 72, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL,
            italic) {}

namespace {

HBITMAP LoadBitmapOrThrow(HINSTANCE instance, TResId id) {
    if (HBITMAP b = LoadBitmap(instance, id)) return b;
    // A numeric id is not a readable string pointer, so it is formatted as a number for the
    // message.
    const std::string name = id.IsInt() ? std::to_string(id.GetInt())
                                        : std::string(id.IsNull() ? "" : static_cast<LPCSTR>(id));
    throw TXOwl("Bitmap resource " + name + " not found");
}

}  // namespace

TBitmap::TBitmap(const TModule& module, TResId id)
    : TGdiObject(LoadBitmapOrThrow(module.GetInstance(), id)) {}

TBitmap::TBitmap(HINSTANCE instance, TResId id) : TGdiObject(LoadBitmapOrThrow(instance, id)) {}

TBitmap::TBitmap(const TDC& compatible, int width, int height)
    : TGdiObject(CreateCompatibleBitmap(compatible.GetHDC(), width, height)) {}

TBitmap::TBitmap(HBITMAP handle, bool owned) : TGdiObject(handle, owned) {}

int TBitmap::Width() const {
    BITMAP bm;
    // bm is read only after GetObject has filled it; a null handle or failed query gives 0.
    return handle_ && GetObject(handle_, sizeof bm, &bm) ? bm.bmWidth : 0;
}

int TBitmap::Height() const {
    BITMAP bm;
    return handle_ && GetObject(handle_, sizeof bm, &bm) ? bm.bmHeight : 0;
}
