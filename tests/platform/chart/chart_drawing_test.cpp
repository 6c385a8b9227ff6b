/*
 * Checks the chart's arc meter, lamp and text drawing in two ways: by calling the angle, tick,
 * colour and text functions directly, and by painting into an off-screen image and reading pixels
 * back. Two sample dials, one a full circle and one a quarter, feed the dial tests. Render paints
 * a dial and keeps the image together with the geometry worked out from the same rectangle, so
 * that DarkAt can turn a direction and a fraction of the radius into a pixel. Tests on what the
 * needle may cover compare several such pictures pixel by pixel.
 */
#include "platform/chart/chart_drawing.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <numbers>

namespace {

// A full circle whose value 0 sits at the end angle: a value v points at 450 - v, so 90 gives 360,
// which is straight right. The span is 360 degrees for 360 units, so one scale unit equals one
// degree.
qc::ArcMeter AzimuthDial() {
    qc::ArcMeter m;
    m.scaleMin = 0, m.scaleMax = 360, m.centreX = 0.5, m.centreY = 0.5, m.size = 0.48;
    m.startAngle = 90, m.endAngle = 450, m.needleColour = 0, m.bandColour = -1;
    m.bandWidth = 0.08, m.tickLength = 0.14, m.majorStep = 45, m.minorTicks = 5;
    m.tickPlacement = qc::kTicksInside, m.labelDecimals = 0, m.units = "DEG";
    return m;
}

// A quarter circle from straight up to the left. The end of -180 counts as 180, so a value v
// points at 180 - v: 0 lies left, 30 at 150 degrees and 90 straight up.
qc::ArcMeter ElevationDial() {
    qc::ArcMeter m;
    m.scaleMin = 0, m.scaleMax = 90, m.centreX = 0.8, m.centreY = 0.8, m.size = 0.8;
    m.startAngle = 90, m.endAngle = -180, m.needleColour = 0, m.bandColour = 15;
    m.bandWidth = 0.3, m.tickLength = 0.12, m.majorStep = 22.5, m.minorTicks = 4;
    m.tickPlacement = qc::kTicksOutside, m.labelDecimals = 1, m.units = "DEG";
    return m;
}

// std::fmod keeps the sign of its first argument, so a negative remainder needs one more turn: 450
// becomes 90 and -30 becomes 330. Both sides of a comparison go through here, so that directions a
// whole turn apart compare equal.
double Wrapped(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

struct AngleCase {
    const char* name;
    bool azimuth;
    double value;
    double angle;  // direction on the screen, counter-clockwise from the right
};

class NeedleAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NeedleAngleTest, PointsWhereTheScaleSays) {
    const AngleCase& c = GetParam();
    const qc::ArcMeter m = c.azimuth ? AzimuthDial() : ElevationDial();
    EXPECT_NEAR(Wrapped(qc::NeedleAngle(m, c.value)), Wrapped(c.angle), 1e-9) << c.name;
}

// Outside the scale the needle travels at most 4 degrees past the end mark: on the azimuth dial
// 362 still gives 450 - 362 = 88, while 370 and 375 both stop at 86 and -30 stops at 94. The
// elevation dial does the same at 184 and 86.
INSTANTIATE_TEST_SUITE_P(
    Dials, NeedleAngleTest,
    ::testing::Values(
        AngleCase{"north", true, 0, 90}, AngleCase{"east", true, 90, 0},
        AngleCase{"south", true, 180, 270}, AngleCase{"west", true, 270, 180},
        AngleCase{"within stop", true, 362, 88}, AngleCase{"370 stops 4 past north", true, 370, 86},
        AngleCase{"375 stops too", true, 375, 86}, AngleCase{"below zero stops", true, -30, 94},
        AngleCase{"horizon left", false, 0, 180}, AngleCase{"zenith up", false, 90, 90},
        AngleCase{"half way", false, 45, 135}, AngleCase{"slightly negative", false, -3, 183},
        AngleCase{"negative stops below horizon", false, -20, 184},
        AngleCase{"above zenith stops", false, 120, 86}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in test names. The cast is needed
        // because isalnum is undefined for negative char values.
        std::string s = info.param.name;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST(EndAngle, CountsBelowStartAsOneTurnMoreAndEqualAsFullCircle) {
    // -180 lies below the start of 90, so one turn is added: -180 + 360 = 180. An end equal to the
    // start means the full circle rather than an empty arc, and an end already above the start
    // stays untouched.
    EXPECT_DOUBLE_EQ(qc::NormalisedEndAngle(90, -180), 180);
    EXPECT_DOUBLE_EQ(qc::NormalisedEndAngle(90, 90), 450);
    EXPECT_DOUBLE_EQ(qc::NormalisedEndAngle(90, 450), 450);
    EXPECT_DOUBLE_EQ(qc::NormalisedEndAngle(0, 270), 270);
}

TEST(Colours, TableAndOutOfRangeIsBlack) {
    EXPECT_EQ(qc::ColourRefOfIndex(7), 0xC0C0C0u);
    EXPECT_EQ(qc::ColourRefOfIndex(10), 0x00FF00u);
    // Colour values are packed with red in the lowest byte, then green, then blue. Index 19 is the
    // last entry; 20 and -1 fall off either end and give 0, which is black.
    EXPECT_EQ(qc::ColourRefOfIndex(16), 166u | (202u << 8) | (240u << 16));
    EXPECT_EQ(qc::ColourRefOfIndex(19), 255u | (251u << 8) | (240u << 16));
    EXPECT_EQ(qc::ColourRefOfIndex(20), 0u);
    EXPECT_EQ(qc::ColourRefOfIndex(-1), 0u);
}

TEST(Readout, ShowsTheValueItselfWithItsDecimals) {
    // The needle stops short at 370, but the readout isn't held back. Both dials show two decimals
    // although their labelDecimals are 0 and 1, so the readout does not follow that field.
    EXPECT_EQ(qc::ReadoutText(AzimuthDial(), 370), "370.00");
    EXPECT_EQ(qc::ReadoutText(ElevationDial(), -2.5), "-2.50");
}

// Renders a dial on a light grey graph and tells whether a pixel is needle-dark.
struct Rendered {
    QImage image;
    qc::MeterGeometry geometry;
    // The limit of 60 per channel lies far under the grey background's 192, so the background and
    // faintly blended edge pixels don't count as needle. The point is rounded to one pixel, and it
    // must lie inside the image.
    bool DarkAt(double angle, double fraction) const {
        const QPointF p = qc::PolarPoint(geometry, angle, fraction * geometry.radius);
        const QColor c = image.pixelColor(p.toPoint());
        return c.red() < 60 && c.green() < 60 && c.blue() < 60;
    }
};

Rendered Render(const qc::ArcMeter& m, double value, QSize size) {
    Rendered r{QImage(size, QImage::Format_ARGB32), {}};
    r.image.fill(qc::ColourOfIndex(7));
    QPainter p(&r.image);
    const QRectF graph(0, 0, size.width(), size.height());
    qc::PaintArcMeter(p, graph, m, value);
    r.geometry = qc::GeometryOf(m, graph);
    return r;
}

struct PixelCase {
    bool azimuth;
    double value;
    double expected;  // screen angle of the needle
};

void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << (c.azimuth ? "azimuth " : "elevation ") << c.value << " points at " << c.expected;
}

class NeedlePixelTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(NeedlePixelTest, NeedleDarkAlongItsDirectionOnly) {
    const PixelCase& c = GetParam();
    const qc::ArcMeter m = c.azimuth ? AzimuthDial() : ElevationDial();
    const Rendered r = Render(m, c.value, QSize(248, 228));
    for (double f : {0.35, 0.55, 0.7})
        EXPECT_TRUE(r.DarkAt(c.expected, f)) << "value " << c.value << " at " << f;
    // 25 degrees to either side the needle is not; on the azimuth dial the readout sits
    // under the centre, so the probe stays above it.
    for (double off : {-25.0, 25.0})
        EXPECT_FALSE(r.DarkAt(c.expected + off, 0.6)) << "value " << c.value << " off " << off;
    // Nothing sticks out behind the pivot past the hub that could read as the pointer.
    EXPECT_FALSE(r.DarkAt(c.expected + 180, 0.09)) << "value " << c.value << " behind the pivot";
}

INSTANTIATE_TEST_SUITE_P(Dials, NeedlePixelTest,
                         ::testing::Values(PixelCase{true, 0, 90}, PixelCase{true, 90, 0},
                                           PixelCase{true, 225, 225}, PixelCase{true, 270, 180},
                                           PixelCase{true, 370, 86}, PixelCase{false, 0, 180},
                                           PixelCase{false, 30, 150}, PixelCase{false, 90, 90},
                                           PixelCase{false, -15, 184}));

TEST(DialGeometry, StaysRoundWhateverTheGraphProportions) {
    const qc::ArcMeter m = AzimuthDial();
    const qc::MeterGeometry wide = qc::GeometryOf(m, QRectF(0, 0, 400, 100));
    EXPECT_DOUBLE_EQ(wide.radius, 96);
    EXPECT_EQ(wide.centre, QPointF(200, 50));
    // The needle reaches as far up as it reaches right on a non-square graph.
    const Rendered up = Render(m, 0, QSize(300, 220));
    const Rendered right = Render(m, 90, QSize(300, 220));
    EXPECT_TRUE(up.DarkAt(90, 0.7));
    EXPECT_TRUE(right.DarkAt(0, 0.7));
}

TEST(Lamp, CentreShowsItsColourIndex) {
    QImage image(20, 20, QImage::Format_ARGB32);
    for (int colour : {10, 7, 12}) {
        // Magenta is a colour the lamp never gets here, so a corner pixel left unpainted would
        // show up. It is refilled for each colour, so that no earlier lamp can satisfy the checks.
        image.fill(Qt::magenta);
        QPainter p(&image);
        qc::PaintLamp(p, QRectF(0, 0, 20, 20), qc::ColourRefOfIndex(7), colour);
        p.end();
        EXPECT_EQ(image.pixelColor(10, 10), qc::ColourOfIndex(colour)) << colour;
        EXPECT_EQ(image.pixelColor(0, 0), qc::ColourOfIndex(7)) << "background in the corner";
    }
}

TEST(Text, VerticalTextReadsUpwardCentredOnItsPoint) {
    QImage image(60, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    qc::TextStyle style;
    style.points = 12;
    style.flags = 1;
    qc::PaintText(p, QPointF(30, 100), "M     E", style, 30, 900);
    p.end();
    // The box starts inside out, so the first dark pixel sets all four edges. If nothing was
    // drawn, bottom stays at -1 and the assertion below stops the test.
    int top = 200, bottom = -1, left = 60, right = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 60; ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    ASSERT_GE(bottom, 0);
    EXPECT_GT(bottom - top, 3 * (right - left)) << "standing upright";
    EXPECT_NEAR((top + bottom) / 2.0, 100, 4) << "centred on its point";
    // Text turned to read upward has the tops of its letters to the left of the baseline, so this
    // is also the check that tells it from text reading downward.
    EXPECT_LE(right, 31) << "baseline on the point: glyphs lie left of it";
}

TEST(Ticks, LabelsAndMinorTicksFollowTheArguments) {
    struct Case {
        qc::ArcMeter meter;
        QStringList labels;
        int minors;
        double minorSpacing;
    };
    // A major step is split into minorTicks + 1 gaps: 22.5 / 5 = 4.5 and 45 / 6 = 7.5. The minor
    // counts are 4 steps of 4 and 8 steps of 5. The azimuth labels end at 315, since 360 falls on
    // the same spot as 0.
    const Case cases[] = {
        {ElevationDial(), {"0.0", "22.5", "45.0", "67.5", "90.0"}, 16, 4.5},
        {AzimuthDial(), {"0", "45", "90", "135", "180", "225", "270", "315"}, 40, 7.5},
    };
    for (const Case& c : cases) {
        QStringList labels;
        int minors = 0;
        double last = c.meter.scaleMin;
        for (const qc::Tick& t : qc::TicksOf(c.meter)) {
            EXPECT_NEAR(t.value - last, t.value == c.meter.scaleMin ? 0 : c.minorSpacing, 1e-9);
            last = t.value;
            EXPECT_DOUBLE_EQ(t.angle, qc::ScaleAngle(c.meter, t.value));
            if (t.major && !t.label.isEmpty()) labels << t.label;
            if (!t.major) ++minors;
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(minors, c.minors);
    }
}

TEST(DialPixels, ElevationBandIsWhiteAndAzimuthTicksSitInside) {
    const Rendered el = Render(ElevationDial(), 10, QSize(248, 228));
    for (double a : {100.0, 130.0, 160.0})
        EXPECT_EQ(el.image.pixelColor(
                      qc::PolarPoint(el.geometry, a, 0.65 * el.geometry.radius).toPoint()),
                  QColor(255, 255, 255))
            << a;
    // Outside the quarter (below the horizon, right of the vertical) stays the background.
    EXPECT_EQ(
        el.image.pixelColor(qc::PolarPoint(el.geometry, 45, 0.65 * el.geometry.radius).toPoint()),
        qc::ColourOfIndex(7));
    const Rendered az = Render(AzimuthDial(), 200, QSize(248, 228));
    // Major tick of 45 (screen angle 45) inside the circle, nothing just outside it.
    EXPECT_TRUE(az.DarkAt(45, 0.85));
    EXPECT_FALSE(az.DarkAt(45, 1.1));
    // Ticks lie 7.5 degrees apart, so 41.25 is midway between the major tick at 45 and the minor
    // one at 37.5.
    EXPECT_FALSE(az.DarkAt(41.25, 0.9)) << "between a major and a minor tick";
}

// The units text looks the same wherever the needle points: the needle never covers it.
TEST(DialPixels, NeedleNeverCoversTheUnits) {
    struct Case {
        const char* name;
        qc::ArcMeter dial;
        double clear;  // a value whose needle stays away from the units
        double from, to;
    };
    const QSize size(248, 228);
    for (const Case& c : {Case{"azimuth", AzimuthDial(), 90, -10, 375},
                          Case{"elevation", ElevationDial(), 45, -10, 100}}) {
        qc::ArcMeter bare = c.dial;
        bare.showUnits = false;
        // The two dials differ only in showUnits, so the box around the differing pixels is where
        // the units text stands.
        const QImage with = Render(c.dial, c.clear, size).image;
        const QImage without = Render(bare, c.clear, size).image;
        QRect units;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) units |= QRect(x, y, 1, 1);
        // An empty box would make the pixel loops below run over nothing and pass.
        ASSERT_GT(units.width(), 5) << c.name;
        units.adjust(1, 1, -1, -1);  // leave out edges blended with what lies beneath
        // The range goes past both ends of the scale so that the needle is also tried at its
        // stops.
        for (double v = c.from; v <= c.to; v += 5) {
            const QImage seen = Render(c.dial, v, size).image;
            int changed = 0;
            for (int y = units.top(); y <= units.bottom(); ++y)
                for (int x = units.left(); x <= units.right(); ++x)
                    changed += seen.pixel(x, y) != with.pixel(x, y);
            EXPECT_EQ(changed, 0) << c.name << " at " << v;
        }
    }
}

// Every label looks the same with the needle pointing at it as with the needle pointing away:
// the needle never hides the label it points at.
TEST(DialPixels, NeedleNeverHidesTheLabelItPointsAt) {
    const QSize size(248, 228);
    const QRectF graph(0, 0, size.width(), size.height());
    for (const qc::ArcMeter& dial : {AzimuthDial(), ElevationDial()}) {
        const double span = dial.scaleMax - dial.scaleMin;
        const QFontMetricsF fm(qc::FontOf(dial.text));
        for (const qc::Tick& tick : qc::TicksOf(dial)) {
            if (tick.label.isEmpty()) continue;
            QRectF box = fm.tightBoundingRect(tick.label);
            box.moveCenter(qc::LabelCentre(dial, graph, tick));
            const QRect label = box.toAlignedRect();
            // Half a scale further on, wrapped at the end: on the azimuth dial 270 gives 450 mod
            // 360 = 90, the opposite direction, and on the elevation dial 90 gives 135 mod 90 =
            // 45.
            const double away =
                dial.scaleMin + std::fmod(tick.value - dial.scaleMin + span / 2, span);
            const QImage pointing = Render(dial, tick.value, size).image;
            const QImage clear = Render(dial, away, size).image;
            int ink = 0, changed = 0;
            for (int y = label.top(); y <= label.bottom(); ++y)
                for (int x = label.left(); x <= label.right(); ++x) {
                    ink += clear.pixelColor(x, y).lightness() < 100;
                    changed += pointing.pixel(x, y) != clear.pixel(x, y);
                }
            // Without any dark pixels in the box, comparing the two pictures would prove nothing
            // about the label.
            EXPECT_GT(ink, 4) << "label " << tick.label.toStdString() << " is drawn there";
            EXPECT_EQ(changed, 0) << "needle at " << tick.value << " over its label";
        }
    }
}

TEST(DialScreenshots, BothDialsAtSeveralValues) {
    const QString dir = KULMO_SCREENSHOT_DIR;
    for (double v : {0.0, 37.5, 370.0}) {
        const Rendered r = Render(AzimuthDial(), v, QSize(248, 228));
        EXPECT_TRUE(r.image.save(dir + QString("/chart_azimuth_dial_%1.png").arg(v)));
    }
    for (double v : {-10.0, 30.0, 90.0}) {
        const Rendered r = Render(ElevationDial(), v, QSize(248, 228));
        EXPECT_TRUE(r.image.save(dir + QString("/chart_elevation_dial_%1.png").arg(v)));
    }
}

}  // namespace
