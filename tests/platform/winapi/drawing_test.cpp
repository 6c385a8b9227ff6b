// Drawing on memory device contexts: fills, shapes, text placement and bitmap copies.
#include "platform/winapi/drawing/drawing.h"

#include <gtest/gtest.h>

#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/gdi_objects.h"

namespace {

// Checks drawing calls by reading pixels back from a 100 by 100 bitmap selected into a memory
// device context. SetUp paints that bitmap white, so a pixel of another colour must come from the
// test's own drawing. Some tests probe single pixels with GetPixel, while those whose exact shape
// depends on a font or a curve go through Inked and compare bounds with a little slack. Tests that
// select their own pen, brush or font put a stock object back before deleting theirs, because GDI
// objects must not be deleted while selected.
class DrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 100, 100);
        SelectObject(dc, bitmap);
        RECT all{0, 0, 100, 100};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    void TearDown() override {
        // The context goes first: a bitmap cannot be deleted while it is still selected into one.
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    // Bounds of the pixels that are not white.
    RECT Inked() {
        // Starts inside out, so the first inked pixel sets all four sides. If nothing was drawn,
        // left stays 1000 and right stays -1, which callers can detect as left >= right.
        RECT r{1000, 1000, -1, -1};
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (GetPixel(dc, x, y) != RGB(255, 255, 255)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    // One past the pixel, so right and bottom are exclusive as in other RECTs: a
                    // lone pixel at x = 19 gives left 19 and right 20.
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
};

TEST_F(DrawingTest, FillRectLeavesRightAndBottomEdges) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Covers columns 10 to 19 and rows 10 to 29. The probes sit on the last pixel inside, (19,
    // 29), and on the first column and row outside.
    RECT r{10, 10, 20, 30};
    FillRect(dc, &r, red);
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 19, 29), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 20, 15), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 15, 30), RGB(255, 255, 255));
    DeleteObject(red);
}

TEST_F(DrawingTest, RectangleOutlinesWithPenAndFillsWithBrush) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    // The outline lies inside the given box: with a pen one pixel wide it takes columns 10 and 29,
    // and column 30 stays white.
    Rectangle(dc, 10, 10, 30, 30);
    EXPECT_EQ(GetPixel(dc, 10, 20), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 29, 20), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 20, 20), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 30, 20), RGB(255, 255, 255));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(DrawingTest, LineFromCurrentPosition) {
    MoveToEx(dc, 5, 50, nullptr);
    LineTo(dc, 60, 50);
    EXPECT_EQ(GetPixel(dc, 30, 50), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 30, 52), RGB(255, 255, 255));
    POINT old;
    // MoveToEx hands back the position it replaces, which is how the end of the line, x = 60, is
    // read.
    MoveToEx(dc, 0, 0, &old);
    EXPECT_EQ(old.x, 60) << "LineTo moves the current position";
}

TEST_F(DrawingTest, ArcRunsCounterClockwiseFromStartToEnd) {
    // From the right (3 o'clock) to the left (9 o'clock) counter-clockwise: the upper half.
    Arc(dc, 10, 10, 90, 90, 90, 50, 10, 50);
    const RECT r = Inked();
    // The ellipse in the box 10 to 90 has its top at y = 10 and its centre line at y = 50. An arc
    // running the other way would reach down to about 90 and fail the bottom check.
    EXPECT_LE(r.top, 12);
    EXPECT_LE(r.bottom, 53) << "nothing below the centre line";
}

TEST_F(DrawingTest, TextAlignmentPlacesTextAroundThePoint) {
    // What is expected of the inked bounds relative to the point (50, 50). The centred case has
    // leftOfX false and is recognised by its align bits instead.
    struct Case {
        UINT align;
        bool leftOfX;
        bool aboveY;
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, false, false},
        {TA_RIGHT | TA_TOP, true, false},
        {TA_LEFT | TA_BOTTOM, false, true},
        {TA_CENTER | TA_BASELINE, false, true},
    };
    for (const Case& c : cases) {
        // Also drops the text alignment and background mode of the previous case, as they belong
        // to the deleted context.
        TearDown();  // a fresh white picture for each case
        SetUp();
        SetBkMode(dc, TRANSPARENT);
        SetTextAlign(dc, c.align);
        TextOut(dc, 50, 50, "WWW", 3);
        const RECT r = Inked();
        SCOPED_TRACE(c.align);
        // Fails when no text was drawn; the inside-out bounds would otherwise pass some of the
        // comparisons below.
        ASSERT_LT(r.left, r.right);
        if (c.leftOfX)
            EXPECT_LE(r.right, 51);
        else if ((c.align & TA_CENTER) == TA_CENTER)
            EXPECT_TRUE(r.left < 50 && r.right > 50);
        else
            EXPECT_GE(r.left, 49);
        // The baseline case counts as above too, since the letter W has no part below the
        // baseline.
        if (c.aboveY)
            EXPECT_LE(r.bottom, 51);
        else
            EXPECT_GE(r.top, 49);
    }
}

TEST_F(DrawingTest, EscapementOf900TurnsTextUpward) {
    LOGFONT lf;
    lf.lfHeight = -12;
    // In tenths of a degree, counter-clockwise, so 900 is a quarter turn and the text runs up from
    // (50, 90).
    lf.lfEscapement = 900;
    HFONT font = CreateFontIndirect(&lf);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    TextOut(dc, 50, 90, "MMMMM", 5);
    const RECT r = Inked();
    EXPECT_GT(r.bottom - r.top, 2 * (r.right - r.left)) << "a vertical line of text";
    EXPECT_LE(r.bottom, 91) << "reading upward from the point";
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST_F(DrawingTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 0));
    TextOut(dc, 10, 10, "i", 1);
    // The yellow background counts as inked as well, so these bounds take in the cell and not just
    // the letter.
    const RECT r = Inked();
    int yellow = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) yellow += GetPixel(dc, x, y) == RGB(255, 255, 0);
    EXPECT_GT(yellow, 10);
}

TEST_F(DrawingTest, ExtTextOutOpaqueFillsTheRectangle) {
    SetBkColor(dc, RGB(128, 128, 128));
    RECT r{0, 0, 40, 40};
    // The string length is 0, so only the rectangle is painted, in the background colour. Its last
    // pixel is (39, 39).
    ExtTextOut(dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr);
    EXPECT_EQ(GetPixel(dc, 39, 39), RGB(128, 128, 128));
    EXPECT_EQ(GetPixel(dc, 40, 40), RGB(255, 255, 255));
}

TEST_F(DrawingTest, BitBltCopiesTheSourceUnchanged) {
    HDC src = CreateCompatibleDC(dc);
    HBITMAP picture = CreateCompatibleBitmap(dc, 4, 4);
    SelectObject(src, picture);
    SetPixel(src, 0, 0, RGB(10, 20, 30));
    SetPixel(src, 3, 3, RGB(200, 100, 50));
    // Source pixel (3, 3) lands at (20 + 3, 30 + 3) = (23, 33), so the two probes check opposite
    // corners of the copy.
    BitBlt(dc, 20, 30, 4, 4, src, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(dc, 20, 30), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 23, 33), RGB(200, 100, 50));
    BITMAP bm;
    ASSERT_EQ(GetObject(picture, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 4);
    DeleteDC(src);
    DeleteObject(picture);
}

TEST_F(DrawingTest, ClipBoxOfAMemoryContextIsItsBitmap) {
    RECT r;
    EXPECT_EQ(GetClipBox(dc, &r), SIMPLEREGION);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 100);
    IntersectClipRect(dc, 10, 10, 20, 20);
    GetClipBox(dc, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 20);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT all{0, 0, 100, 100};
    // Asks for the whole bitmap, but the clip now spans 10 to 19 each way, so (5, 5) keeps the
    // white from SetUp.
    FillRect(dc, &all, black);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 255, 255)) << "outside the clip nothing is drawn";
}

}  // namespace
