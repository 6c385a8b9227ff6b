// Device contexts of the class library: thin owners of a context handle.
#pragma once

#include "platform/classlib/gdi_objects.h"
#include "platform/classlib/geometry.h"
#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/drawing.h"

// Wraps a context handle and remembers what was selected before. Copying is forbidden, since two
// objects would both restore the same context.
class TDC {
  public:
    // Takes a handle obtained elsewhere; it must stay valid as long as this object, because the
    // destructor still selects into it.
    explicit TDC(HDC hdc) : hdc_(hdc) {}
    virtual ~TDC();  // puts back the objects selected through this object
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    HDC GetHDC() const { return hdc_; }
    // Lets a TDC be passed straight to drawing functions that expect an HDC.
    operator HDC() const { return hdc_; }

    // The pen must outlive its selection: GDI does not delete a pen or brush that is still
    // selected.
    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    void SelectObject(const TFont& font);
    void SelectObject(const TBitmap& bitmap);
    void SelectStockObject(int index);
    void RestoreObjects();

    // The leading :: is needed here and below; without it the name would find the member itself.
    COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(hdc_, c); }
    COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(hdc_, c); }
    int SetBkMode(int mode) { return ::SetBkMode(hdc_, mode); }
    UINT SetTextAlign(UINT align) { return ::SetTextAlign(hdc_, align); }
    int GetClipBox(TRect& r) const { return ::GetClipBox(hdc_, &r); }

    bool MoveTo(int x, int y) { return ::MoveToEx(hdc_, x, y, nullptr); }
    bool LineTo(int x, int y) { return ::LineTo(hdc_, x, y); }
    // GDI leaves out the right and bottom edges, so a rectangle from 0 to 10 covers pixels 0 to 9.
    bool Rectangle(const TRect& r) { return ::Rectangle(hdc_, r.left, r.top, r.right, r.bottom); }
    bool Ellipse(const TRect& r) { return ::Ellipse(hdc_, r.left, r.top, r.right, r.bottom); }
    bool FillRect(const TRect& r, const TBrush& brush) { return ::FillRect(hdc_, &r, brush); }
    bool TextOut(int x, int y, const char* text, int length = -1);
    bool TextOut(const TPoint& p, const char* text, int length = -1) {
        return TextOut(p.x, p.y, text, length);
    }
    bool ExtTextOut(int x, int y, UINT options, const TRect* r, const char* text, int length = -1);
    int DrawText(const char* text, int length, const TRect& r, UINT format);
    TSize GetTextExtent(const char* text, int length = -1) const;
    bool GetTextMetrics(TEXTMETRIC& tm) const { return ::GetTextMetrics(hdc_, &tm); }
    // Copies without scaling: w and h count for both source and destination.
    bool BitBlt(int x, int y, int w, int h, const TDC& source, int xs, int ys,
                DWORD rop = SRCCOPY) {
        return ::BitBlt(hdc_, x, y, w, h, source.hdc_, xs, ys, rop);
    }
    // The size comes from dest, and src gives only the top left corner. A dest from (10, 20) to
    // (42, 52) copies 32 by 32 pixels.
    bool BitBlt(const TRect& dest, const TDC& source, const TPoint& src, DWORD rop = SRCCOPY) {
        return BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), source, src.x, src.y, rop);
    }

  protected:
    // For derived classes, which obtain their context themselves and then set hdc_.
    TDC() = default;
    HDC hdc_ = nullptr;

  private:
    // Null as long as there is nothing of that kind to put back.
    HGDIOBJ oldPen_ = nullptr;
    HGDIOBJ oldBrush_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
};

// The context of one WM_PAINT (BeginPaint .. EndPaint).
class TPaintDC : public TDC {
  public:
    // Construct it only while handling WM_PAINT. BeginPaint marks the area as painted; a handler
    // that never does so gets WM_PAINT again and again.
    explicit TPaintDC(HWND hwnd);
    ~TPaintDC() override;
    PAINTSTRUCT Ps;

  private:
    // Kept because EndPaint needs the window together with Ps.
    HWND hwnd_;
};

// The client area of a window (GetDC .. ReleaseDC).
class TClientDC : public TDC {
  public:
    explicit TClientDC(HWND hwnd);
    ~TClientDC() override;

  private:
    // Kept because ReleaseDC needs the window as well as the context.
    HWND hwnd_;
};

// A memory context for copying bitmaps.
class TMemoryDC : public TDC {
  public:
    // A new memory context holds a bitmap of one pixel, so a real bitmap has to be selected before
    // drawing into it.
    TMemoryDC();
    explicit TMemoryDC(const TDC& compatible);
    ~TMemoryDC() override;
};
