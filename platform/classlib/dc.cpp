// Device contexts of the class library.
#include "platform/classlib/dc.h"

#include <cstring>

namespace {
// Wraps drawing calls on a device context and undoes selections before the context is given up.
// The typed SelectObject overloads pass the replaced object to Remember, which keeps only the
// first of its kind, so RestoreObjects can put back the earliest one however many selections
// followed. The derived classes obtain their handle in the constructor; their destructors restore
// first and then release it.
void Remember(HGDIOBJ& slot, HGDIOBJ old) {
    if (!slot) slot = old;
}
}  // namespace

// After a derived destructor this second call selects nothing, since the slots are already
// cleared.
TDC::~TDC() { RestoreObjects(); }

void TDC::SelectObject(const TPen& pen) {
    Remember(oldPen_, ::SelectObject(hdc_, pen.GetHandle()));
}
void TDC::SelectObject(const TBrush& brush) {
    Remember(oldBrush_, ::SelectObject(hdc_, brush.GetHandle()));
}
void TDC::SelectObject(const TFont& font) {
    Remember(oldFont_, ::SelectObject(hdc_, font.GetHandle()));
}
void TDC::SelectObject(const TBitmap& bitmap) {
    if (bitmap.GetHandle()) Remember(oldBitmap_, ::SelectObject(hdc_, bitmap.GetHandle()));
}
// The replaced object is not recorded, so RestoreObjects does not undo this selection by itself.
void TDC::SelectStockObject(int index) { ::SelectObject(hdc_, GetStockObject(index)); }

void TDC::RestoreObjects() {
    if (!hdc_) return;
    if (oldPen_) ::SelectObject(hdc_, oldPen_);
    if (oldBrush_) ::SelectObject(hdc_, oldBrush_);
    if (oldFont_) ::SelectObject(hdc_, oldFont_);
    if (oldBitmap_) ::SelectObject(hdc_, oldBitmap_);
    // Cleared slots let the next selection be remembered afresh.
    oldPen_ = oldBrush_ = oldFont_ = oldBitmap_ = nullptr;
}

bool TDC::TextOut(int x, int y, const char* text, int length) {
    if (!text) return false;
    return ::TextOut(hdc_, x, y, text, length < 0 ? int(std::strlen(text)) : length);
}

bool TDC::ExtTextOut(int x, int y, UINT options, const TRect* r, const char* text, int length) {
    // A negative length means up to the terminating zero. Null text becomes an empty string of
    // length 0, so a call that only fills the rectangle still works.
    const UINT n = text ? UINT(length < 0 ? std::strlen(text) : size_t(length)) : 0;
    return ::ExtTextOut(hdc_, x, y, options, r, text ? text : "", n, nullptr);
}

int TDC::DrawText(const char* text, int length, const TRect& r, UINT format) {
    // DrawText may change its rectangle, for example with DT_CALCRECT; the copy keeps the caller's
    // as it was.
    RECT rr = r;
    return ::DrawText(hdc_, text, length, &rr, format);
}

TSize TDC::GetTextExtent(const char* text, int length) const {
    SIZE s;
    ::GetTextExtentPoint(hdc_, text, length < 0 ? int(std::strlen(text)) : length, &s);
    return TSize(s.cx, s.cy);
}

TPaintDC::TPaintDC(HWND hwnd) : hwnd_(hwnd) { hdc_ = BeginPaint(hwnd, &Ps); }
TPaintDC::~TPaintDC() {
    RestoreObjects();
    EndPaint(hwnd_, &Ps);
}

TClientDC::TClientDC(HWND hwnd) : hwnd_(hwnd) { hdc_ = GetDC(hwnd); }
TClientDC::~TClientDC() {
    RestoreObjects();
    ReleaseDC(hwnd_, hdc_);
}

TMemoryDC::TMemoryDC() { hdc_ = CreateCompatibleDC(nullptr); }
TMemoryDC::TMemoryDC(const TDC& compatible) { hdc_ = CreateCompatibleDC(compatible.GetHDC()); }
TMemoryDC::~TMemoryDC() {
    RestoreObjects();
    DeleteDC(hdc_);
    hdc_ = nullptr;
}
