/*
 * Checks the program's pictures, stored as XPM data, for size, palette, distinctness and the place
 * of the lettering, then draws them on one sheet. The tool bar's command numbers serve as bitmap
 * ids, and one list of cases gathers tool pictures, bitmaps and icons for the general checks.
 * Images are converted to a 32-bit format before colours are read, so that the stored format does
 * not matter.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/resources/resource_lookup.h"

namespace {

// Data that cannot be read gives a null image, which the size test checks with isNull.
QImage Load(const char* const* xpm) { return QImage(xpm); }

int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) colours.insert(argb.pixel(x, y));
    return int(colours.size());
}

// The 16 colours of the standard palette.
bool InStandardPalette(QRgb c) {
    static const QSet<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // Forces alpha to opaque, because qRgb builds the palette entries that way. The lookup so
    // depends on red, green and blue alone.
    return palette.contains(c | 0xFF000000u);
}

const int kToolBarCommands[] = {24310, 24331, 24332, 24333, 24324, 24329, 1108, 109, 110, 101,
                                104,   102,   105,   2106,  111,   3107,  112,  113, 2001};

struct PictureCase {
    const char* name;
    // Null when the resource was not found; the size test reports that before it loads the image.
    const char* const* xpm;
    int width, height;
};

// Missing resources stay in the list with a null xpm, so the test can report them by position. The
// tool pictures share one name and are told apart by index: case 6 is command 1108, and the two
// bitmaps follow the 19 tool pictures as cases 19 and 20.
std::vector<PictureCase> AllPictures() {
    std::vector<PictureCase> cases;
    for (int command : kToolBarCommands) {
        const BitmapResource* b = FindBitmap(command);
        cases.push_back({"tool", b ? b->xpm : nullptr, 32, 32});
    }
    cases.push_back(
        {"bitmap 1", FindBitmap(IDB_STARTUP) ? FindBitmap(IDB_STARTUP)->xpm : nullptr, 300, 200});
    cases.push_back(
        {"bitmap 2", FindBitmap(IDB_CLIENT) ? FindBitmap(IDB_CLIENT)->xpm : nullptr, 200, 300});
    for (int id : {IDI_STARTUP, IDI_KULMO}) {
        const IconResource* icon = FindIcon(id);
        cases.push_back({"icon", icon ? icon->colorXpm : nullptr, 32, 32});
    }
    const IconResource* program = FindIcon(IDI_KULMO);
    cases.push_back({"icon 1001 mono", program ? program->monochromeXpm : nullptr, 32, 32});
    return cases;
}

// The client window draws picture 1 at x 10 and picture 2 at x 250, so picture 1 shows only
// its left 240 columns: the program's name (yellow lettering) must stand there whole.
TEST(Pictures, TheNameOnPictureOneStandsWhereItStaysVisible) {
    const BitmapResource* b = FindBitmap(1);
    ASSERT_NE(b, nullptr);
    const QImage image = Load(b->xpm).convertToFormat(QImage::Format_RGB32);
    int letterPixels = 0, hidden = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 0)) {
                ++letterPixels;
                // Picture 2 starts 250 - 10 = 240 pixels into picture 1, so column 240 is the
                // first one covered.
                if (x >= 240) ++hidden;
            }
    // Without a minimum, a picture with no yellow at all would pass the check below.
    EXPECT_GT(letterPixels, 200);
    EXPECT_EQ(hidden, 0);
}

TEST(Pictures, EveryPictureHasItsSizeAndAtMostSixteenStandardColours) {
    const std::vector<PictureCase> cases = AllPictures();
    for (size_t i = 0; i < cases.size(); ++i) {
        const PictureCase& c = cases[i];
        SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(i));
        ASSERT_NE(c.xpm, nullptr);
        const QImage image = Load(c.xpm);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_LE(ColourCount(image), 16);
        EXPECT_GE(ColourCount(image), 2);
        EXPECT_FALSE(image.hasAlphaChannel());
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        bool allStandard = true;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                allStandard = allStandard && InStandardPalette(argb.pixel(x, y));
        EXPECT_TRUE(allStandard);
    }
}

TEST(Pictures, ToolBarPicturesAreDistinct) {
    std::vector<QImage> seen;
    for (int command : kToolBarCommands) {
        const BitmapResource* b = FindBitmap(command);
        ASSERT_NE(b, nullptr) << command;
        const QImage image = Load(b->xpm);
        // Compares image contents with the pictures before it, so a pair is tested once.
        for (const QImage& other : seen) EXPECT_NE(image, other) << command << " repeats a picture";
        seen.push_back(image);
    }
}

TEST(Pictures, MonochromeIconIsBlackAndWhite) {
    const QImage mono =
        Load(FindIcon(IDI_KULMO)->monochromeXpm).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x) {
            // Masks out the alpha byte, which is opaque for RGB32 pixels and would spoil the
            // comparison with 0.
            const QRgb c = mono.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
        }
}

// A contact sheet of every picture, enlarged, for people to look at.
TEST(Pictures, ContactSheetIsSaved) {
    const int scale = 3;
    QImage sheet(1000, 730, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.drawImage(10, 10, Load(FindBitmap(IDB_STARTUP)->xpm));
    p.drawImage(320, 10, Load(FindBitmap(IDB_CLIENT)->xpm));
    int x = 10, y = 320;
    // Sets tiles from left to right: 96 pixels plus a gap of 14 make steps of 110, so x runs from
    // 10 to 890 and the tenth tile, due at 1000, starts a new row 120 lower. The 22 tiles take
    // three rows; the last label stands at 560 + 96 + 14 = 670, within the height of 730.
    auto place = [&](const char* const* xpm, const QString& label) {
        const QImage img = Load(xpm).scaled(32 * scale, 32 * scale);
        if (x + img.width() > sheet.width() - 10) {
            x = 10;
            y += img.height() + 24;
        }
        p.drawImage(x, y, img);
        p.setPen(Qt::black);
        p.drawText(x, y + img.height() + 14, label);
        x += img.width() + 14;
    };
    for (int command : kToolBarCommands) place(FindBitmap(command)->xpm, QString::number(command));
    place(FindIcon(IDI_KULMO)->colorXpm, "icon 1001");
    place(FindIcon(IDI_KULMO)->monochromeXpm, "1001 mono");
    place(FindIcon(IDI_STARTUP)->colorXpm, "icon 1");
    // Ends painting before the sheet is saved.
    p.end();
    // The folder has to exist first, as saving an image does not create it.
    QDir().mkpath(KULMO_SCREENSHOT_DIR);
    const QString path = QString(KULMO_SCREENSHOT_DIR) + "/resources_pictures.png";
    ASSERT_TRUE(sheet.save(path));
}

}  // namespace
