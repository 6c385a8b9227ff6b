// Drawing objects of the class library: pens, brushes, fonts and bitmaps. Each owns its handle.
#pragma once

#include "platform/classlib/geometry.h"
#include "platform/classlib/module.h"
#include "platform/winapi/drawing/gdi_objects.h"

class TDC;

class TGdiObject {
  public:
    virtual ~TGdiObject();
    HGDIOBJ GetHandle() const { return handle_; }
    TGdiObject(const TGdiObject&) = delete;
    TGdiObject& operator=(const TGdiObject&) = delete;

  protected:
    explicit TGdiObject(HGDIOBJ handle, bool owned = true) : handle_(handle), owned_(owned) {}
    HGDIOBJ handle_;
    bool owned_;
};

class TPen : public TGdiObject {
  public:
    TPen(COLORREF color, int width = 1, int style = PS_SOLID);
    operator HPEN() const { return handle_; }
};

class TBrush : public TGdiObject {
  public:
    explicit TBrush(COLORREF color);
    operator HBRUSH() const { return handle_; }
};

class TFont : public TGdiObject {
  public:
    // height as in LOGFONT (negative: character height in pixels); escapement in tenths of a
    // degree, counter-clockwise.
    TFont(const char* faceName, int height, int width = 0, int escapement = 0, int orientation = 0,
          int weight = FW_NORMAL, bool italic = false, bool underline = false);
    explicit TFont(const LOGFONT& lf);
    operator HFONT() const { return handle_; }
    int GetHeight() const;  // cell height in pixels
};

// The font of gadget windows (tool bar, status bar), in points.
class TGadgetWindowFont : public TFont {
  public:
    explicit TGadgetWindowFont(int pointSize = 8, bool bold = false, bool italic = false);
};

class TBitmap : public TGdiObject {
  public:
    TBitmap(const TModule& module, TResId id);  // a bitmap resource; throws TXOwl if missing
    TBitmap(HINSTANCE instance, TResId id);     // likewise
    TBitmap(const TDC& compatible, int width, int height);
    explicit TBitmap(HBITMAP handle, bool owned = true);
    operator HBITMAP() const { return handle_; }
    int Width() const;
    int Height() const;
    TSize Size() const { return TSize(Width(), Height()); }
};
