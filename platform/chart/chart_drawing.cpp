#include "platform/chart/chart_drawing.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace qc {
namespace {

struct Rgb {
    int r, g, b;
};
// Red, green and blue of each palette index, in index order.
// clang-format off
constexpr Rgb kPalette[QC_PALETTE_SIZE] = {
    {0, 0, 0},        // QC_BLACK
    {0, 0, 128},      // QC_BLUE
    {0, 128, 0},      // QC_GREEN
    {0, 128, 128},    // QC_CYAN
    {128, 0, 0},      // QC_RED
    {128, 0, 128},    // QC_MAGENTA
    {128, 128, 0},    // QC_BROWN
    {192, 192, 192},  // QC_LIGHT_GREY
    {128, 128, 128},  // QC_GREY
    {0, 0, 255},      // QC_LIGHT_BLUE
    {0, 255, 0},      // QC_LIGHT_GREEN
    {0, 255, 255},    // QC_LIGHT_CYAN
    {255, 0, 0},      // QC_LIGHT_RED
    {255, 0, 255},    // QC_LIGHT_MAGENTA
    {255, 255, 0},    // QC_YELLOW
    {255, 255, 255},  // QC_WHITE
    {166, 202, 240},  // QC_PALE_BLUE
    {192, 220, 192},  // QC_PALE_GREEN
    {160, 160, 164},  // QC_MEDIUM_GREY
    {255, 251, 240},  // QC_OFF_WHITE
};
// clang-format on

constexpr double kStopBeyondEnd = 4.0;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Pixels of a point size on the 96-dpi screen the kit was laid out for.
int PixelsOfPoints(int points) {
    return std::max(1, static_cast<int>(std::lround(points * 4.0 / 3.0)));
}

// Scale values of the major ticks, from the minimum up to the maximum.
int MajorCount(const ArcMeter& m) {
    if (m.majorStep <= 0 || m.scaleMax <= m.scaleMin) return 1;
    const double n = (m.scaleMax - m.scaleMin) / m.majorStep;
    return std::min(1000, static_cast<int>(std::floor(n + 1e-9)) + 1);
}

QString Number(double v, int decimals) {
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0.0;  // no "-0.0"
    return QString::number(v, 'f', std::clamp(decimals, 0, 10));
}

void DrawCentredText(QPainter& p, const QPointF& centre, const QString& text) {
    const QFontMetricsF fm(p.font());
    const QRectF box = fm.tightBoundingRect(text);
    p.drawText(QPointF(centre.x() - box.width() / 2 - box.left(),
                       centre.y() - box.height() / 2 - box.top()),
               text);
}

}  // namespace

QColor ColourOfIndex(int index) {
    if (index < 0 || index >= QC_PALETTE_SIZE) return QColor(0, 0, 0);
    const Rgb& c = kPalette[index];
    return QColor(c.r, c.g, c.b);
}

std::uint32_t ColourRefOfIndex(int index) {
    const QColor c = ColourOfIndex(index);
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

QColor ColourOfRef(std::uint32_t ref) {
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

QFont FontOf(const TextStyle& style) {
    QFont f(style.typeface);
    f.setPixelSize(PixelsOfPoints(style.points));
    f.setBold(style.flags & 1);
    f.setItalic(style.flags & 2);
    f.setUnderline(style.flags & 4);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPen PenOf(const LineStyle& style) {
    QPen pen(ColourOfIndex(style.colour));
    pen.setWidthF(std::max(1, style.width));
    // The kit's pen styles 0 to 5; any other draws solid.
    constexpr Qt::PenStyle kPenStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                           Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    const bool known = style.penStyle >= 0 && style.penStyle < int(std::size(kPenStyles));
    pen.setStyle(known ? kPenStyles[style.penStyle] : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

double NormalisedEndAngle(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return start + 360.0;
    while (end < start) end += 360.0;
    while (end > start + 360.0) end -= 360.0;
    if (end == start) end = start + 360.0;
    return end;
}

bool IsFullCircle(const ArcMeter& m) {
    return NormalisedEndAngle(m.startAngle, m.endAngle) - m.startAngle >= 360.0 - 1e-9;
}

double ScaleAngle(const ArcMeter& m, double value) {
    const double end = NormalisedEndAngle(m.startAngle, m.endAngle);
    const double span = m.scaleMax - m.scaleMin;
    if (span == 0 || !std::isfinite(value)) return end;
    return m.startAngle + (m.scaleMax - value) * (end - m.startAngle) / span;
}

double NeedleAngle(const ArcMeter& m, double value) {
    const double end = NormalisedEndAngle(m.startAngle, m.endAngle);
    const double lo = m.startAngle - kStopBeyondEnd;
    const double hi = end + kStopBeyondEnd;
    if (std::isnan(value)) return end;
    return std::clamp(ScaleAngle(m, value), lo, hi);
}

MeterGeometry GeometryOf(const ArcMeter& m, const QRectF& graph) {
    MeterGeometry g;
    g.centre =
        QPointF(graph.left() + m.centreX * graph.width(), graph.top() + m.centreY * graph.height());
    g.radius = std::max(0.0, m.size * graph.width() / 2.0);
    return g;
}

QPointF PolarPoint(const MeterGeometry& g, double angleDegrees, double distance) {
    const double a = Radians(angleDegrees);
    return QPointF(g.centre.x() + distance * std::cos(a), g.centre.y() - distance * std::sin(a));
}

namespace {

struct TickRadii {
    double inner, outer, label;
};

// Ticks span inner to outer; labels stand outside the arc and its ticks, where the needle,
// which ends inside the arc, never reaches.
TickRadii RadiiOf(const ArcMeter& m, const MeterGeometry& g, double labelHalf) {
    const double len = m.tickLength * 2 * g.radius;
    const double gap = std::max(2.0, 0.04 * g.radius);
    TickRadii t;
    switch (m.tickPlacement) {
        case kTicksOutside:
            t.inner = g.radius, t.outer = g.radius + len;
            break;
        case kTicksAcross:
            t.inner = g.radius - len / 2, t.outer = g.radius + len / 2;
            break;
        default:
            t.inner = g.radius - len, t.outer = g.radius;
            break;
    }
    t.label = t.outer + gap + labelHalf;
    return t;
}

// Half the diagonal of the largest label, so labels clear the ticks in every direction.
double LabelHalf(const ArcMeter& m) {
    const QFontMetricsF fm(FontOf(m.text));
    double w = 0;
    for (int i = 0; i < MajorCount(m); ++i)
        w = std::max(w,
                     fm.horizontalAdvance(Number(m.scaleMin + i * m.majorStep, m.labelDecimals)));
    const double h = fm.capHeight();
    return 0.5 * std::max(w, h) * 0.85 + 0.15 * std::min(w, h);
}

// Where the readout and units go: below the centre of a full circle, and for a partial arc
// on the side of the centre away from the scale.
double HubRadius(const MeterGeometry& g) { return std::max(3.0, g.radius * 0.06); }

QPointF ReadoutPlace(const ArcMeter& m, const MeterGeometry& g) {
    if (IsFullCircle(m)) {
        const double h = QFontMetricsF(FontOf(m.text)).capHeight() + 5;
        return PolarPoint(g, 270, HubRadius(g) + 2 + h / 2);
    }
    const double end = NormalisedEndAngle(m.startAngle, m.endAngle);
    const double away = (m.startAngle + end) / 2 + 180;
    return PolarPoint(g, away, 0.32 * g.radius);
}

}  // namespace

QRectF MeterBounds(const ArcMeter& m, const QRectF& graph) {
    const MeterGeometry g = GeometryOf(m, graph);
    const double half = LabelHalf(m);
    const TickRadii t = RadiiOf(m, g, half);
    const double reach = std::max({g.radius, t.outer, t.label + half}) + 3;
    QRectF r(g.centre.x() - reach, g.centre.y() - reach, 2 * reach, 2 * reach);
    const QPointF at = ReadoutPlace(m, g);
    const QFontMetricsF fm(FontOf(m.text));
    const double w = fm.horizontalAdvance(QStringLiteral("-0000.0000")) + 8;
    r |= QRectF(at.x() - w, at.y() - 3 * fm.height(), 2 * w, 6 * fm.height());
    return r.intersected(graph);
}

QString ReadoutText(const ArcMeter& m, double value) { return Number(value, m.readoutDecimals); }

std::vector<Tick> TicksOf(const ArcMeter& m) {
    std::vector<Tick> ticks;
    const bool full = IsFullCircle(m);
    const int majors = MajorCount(m);
    for (int i = 0; i < majors; ++i) {
        const double v = m.scaleMin + i * m.majorStep;
        if (v > m.scaleMax + 1e-9) break;
        // A full circle's maximum falls on its minimum, which keeps the label.
        const bool duplicate = full && i > 0 && std::fabs(v - m.scaleMax) < 1e-9;
        ticks.push_back(
            {v, ScaleAngle(m, v), true, duplicate ? QString() : Number(v, m.labelDecimals)});
        if (m.minorTicks <= 0 || m.majorStep <= 0) continue;
        const double step = m.majorStep / (m.minorTicks + 1);
        for (int k = 1; k <= m.minorTicks; ++k) {
            const double mv = v + k * step;
            if (mv > m.scaleMax + 1e-9) break;
            ticks.push_back({mv, ScaleAngle(m, mv), false, QString()});
        }
    }
    return ticks;
}

QPointF LabelCentre(const ArcMeter& m, const QRectF& graph, const Tick& tick) {
    const MeterGeometry g = GeometryOf(m, graph);
    return PolarPoint(g, tick.angle, RadiiOf(m, g, LabelHalf(m)).label);
}

namespace {

QRectF CircleRect(const QPointF& centre, double radius) {
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

// The band: an annulus along the scale, inside the arc, with a thin edge.
void PaintBand(QPainter& p, const ArcMeter& m, const MeterGeometry& g) {
    if (m.bandColour < 0 || !(m.bandWidth > 0)) return;
    const double start = m.startAngle;
    const double end = NormalisedEndAngle(m.startAngle, m.endAngle);
    const QRectF outer = CircleRect(g.centre, g.radius);
    const double inner = std::max(0.0, g.radius - m.bandWidth * 2 * g.radius);
    QPainterPath band;
    band.arcMoveTo(outer, start);
    band.arcTo(outer, start, end - start);
    if (inner > 0) {
        band.arcTo(CircleRect(g.centre, inner), end, -(end - start));
    } else {
        band.lineTo(g.centre);
    }
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ColourOfIndex(m.bandColour));
    p.drawPath(band);
    QPen edge = PenOf(m.line);
    edge.setWidthF(1);
    edge.setColor(ColourOfIndex(QC_MEDIUM_GREY));
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
}

// The arc line along the scale: a whole circle or the scale's part of it.
void PaintArcLine(QPainter& p, const ArcMeter& m, const MeterGeometry& g) {
    if (!m.showArc) return;
    p.setPen(PenOf(m.line));
    p.setBrush(Qt::NoBrush);
    const QRectF circle = CircleRect(g.centre, g.radius);
    if (IsFullCircle(m)) {
        p.drawEllipse(circle);
        return;
    }
    const double start = m.startAngle;
    const double end = NormalisedEndAngle(m.startAngle, m.endAngle);
    p.drawArc(circle, static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround((end - start) * 16)));
}

// The ticks, the major ones twice as thick as the minor ones and labelled.
void PaintTicks(QPainter& p, const ArcMeter& m, const MeterGeometry& g, const TickRadii& t) {
    const QPen minorPen = PenOf(m.line);
    QPen majorPen = minorPen;
    majorPen.setWidthF(minorPen.widthF() * 2);
    p.setFont(FontOf(m.text));
    const double minorLength = (t.outer - t.inner) / 2;
    for (const Tick& tick : TicksOf(m)) {
        if (tick.major) {
            p.setPen(majorPen);
            p.drawLine(PolarPoint(g, tick.angle, t.inner), PolarPoint(g, tick.angle, t.outer));
            if (!tick.label.isEmpty()) {
                p.setPen(ColourOfIndex(m.text.colour));
                DrawCentredText(p, PolarPoint(g, tick.angle, t.label), tick.label);
            }
            continue;
        }
        double r0 = t.inner, r1 = t.outer;
        if (m.tickPlacement == kTicksOutside)
            r1 = r0 + minorLength;
        else if (m.tickPlacement == kTicksAcross)
            r0 += minorLength / 2, r1 -= minorLength / 2;
        else
            r0 = r1 - minorLength;
        p.setPen(minorPen);
        p.drawLine(PolarPoint(g, tick.angle, r0), PolarPoint(g, tick.angle, r1));
    }
}

// The needle, tapered from the hub to a narrow flat tip, with its hub. Its blunt back end
// stays under the hub, so only the tip end can read as the pointer.
void PaintNeedle(QPainter& p, const ArcMeter& m, const MeterGeometry& g, const TickRadii& t,
                 double value) {
    const double a = NeedleAngle(m, value);
    const double inward = m.tickPlacement == kTicksInside ? (t.outer - t.inner) * 0.35 : 0.0;
    const double length = std::max(4.0, g.radius - inward - 1);
    const double base = std::max(2.5, g.radius * 0.05);
    const double tip = 0.9;
    const double side = std::atan2(tip, length) * 180 / std::numbers::pi;
    QPolygonF shape;
    shape << PolarPoint(g, a + side, std::hypot(length, tip)) << PolarPoint(g, a + 90, base)
          << PolarPoint(g, a + 150, base) << PolarPoint(g, a - 150, base)
          << PolarPoint(g, a - 90, base) << PolarPoint(g, a - side, std::hypot(length, tip));
    const QColor needle = ColourOfIndex(m.needleColour);
    p.setPen(QPen(needle, 1));
    p.setBrush(needle);
    p.drawPolygon(shape);
    const double hub = HubRadius(g);
    p.drawEllipse(g.centre, hub, hub);
    p.setBrush(ColourOfIndex(QC_MEDIUM_GREY));
    p.setPen(Qt::NoPen);
    p.drawEllipse(g.centre, hub / 2.5, hub / 2.5);
}

// A text on a framed off-white plate, on whole pixels and without blending, so that nothing
// beneath shows through its edge.
void PaintPlate(QPainter& p, const QPointF& centre, const QString& text, int textColour) {
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(text) + 4;
    const double h = fm.capHeight() + 5;
    const QRect box = QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h).toRect();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(box, ColourOfIndex(QC_GREY));
    p.fillRect(box.adjusted(1, 1, -1, -1), ColourOfIndex(QC_OFF_WHITE));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(ColourOfIndex(textColour));
    DrawCentredText(p, QRectF(box).center(), text);
}

// Readout and units go over the needle so that it never hides them. A full circle's needle
// sweeps round the centre, so there both sit on plates, the units above the hub and the
// readout below it; a partial arc keeps them together away from its scale.
void PaintReadout(QPainter& p, const ArcMeter& m, const MeterGeometry& g, double value) {
    p.setFont(FontOf(m.text));
    const QPointF at = ReadoutPlace(m, g);
    const QFontMetricsF fm(p.font());
    if (m.showUnits && !m.units.isEmpty()) {
        if (IsFullCircle(m)) {
            const double plateHeight = fm.capHeight() + 5;
            PaintPlate(p, PolarPoint(g, 90, HubRadius(g) + 2 + plateHeight / 2), m.units,
                       m.text.colour);
        } else {
            p.setPen(ColourOfIndex(m.text.colour));
            DrawCentredText(p, QPointF(at.x(), at.y() + (m.showReadout ? fm.height() + 1 : 0)),
                            m.units);
        }
    }
    if (m.showReadout) PaintPlate(p, at, ReadoutText(m, value), m.text.colour);
}

}  // namespace

void PaintArcMeter(QPainter& p, const QRectF& graph, const ArcMeter& m, double value) {
    const MeterGeometry g = GeometryOf(m, graph);
    if (g.radius <= 0) return;
    const TickRadii t = RadiiOf(m, g, LabelHalf(m));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    PaintBand(p, m, g);
    PaintArcLine(p, m, g);
    PaintTicks(p, m, g, t);
    PaintNeedle(p, m, g, t, value);
    PaintReadout(p, m, g, value);
    p.restore();
}

void PaintLamp(QPainter& p, const QRectF& cell, std::uint32_t background, int colourIndex) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(cell, ColourOfRef(background));
    const double d = std::min(cell.width(), cell.height());
    const QPointF c = cell.center();
    const double r = d / 2 - 0.5;
    // A sunken rim so that a lamp in the background colour still shows where it is.
    QLinearGradient rim(c - QPointF(r, r), c + QPointF(r, r));
    rim.setColorAt(0, ColourOfIndex(QC_GREY));
    rim.setColorAt(1, ColourOfIndex(QC_WHITE));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    const double inner = std::max(1.0, r - std::max(1.5, d * 0.12));
    const QColor lit = ColourOfIndex(colourIndex);
    p.setBrush(lit);
    p.drawEllipse(c, inner, inner);
    // A small highlight up and to the left, clear of the centre.
    QColor shine = lit.lighter(150);
    if (shine == lit) shine = QColor(255, 255, 255);
    shine.setAlpha(170);
    p.setBrush(shine);
    p.drawEllipse(c + QPointF(-inner * 0.45, -inner * 0.45), inner * 0.22, inner * 0.22);
    p.restore();
}

void PaintText(QPainter& p, const QPointF& at, const QString& text, const TextStyle& style,
               unsigned alignment, int angleTenths) {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(FontOf(style));
    p.setPen(ColourOfIndex(style.colour));
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(text);
    // Horizontal: TA_LEFT 0, TA_RIGHT 2, TA_CENTER 6. Vertical: TA_TOP 0, TA_BOTTOM 8,
    // TA_BASELINE 24.
    double dx = 0;
    if ((alignment & 6u) == 6u)
        dx = -w / 2;
    else if (alignment & 2u)
        dx = -w;
    double dy = fm.ascent();
    if ((alignment & 24u) == 24u)
        dy = 0;
    else if (alignment & 8u)
        dy = -fm.descent();
    p.translate(at);
    p.rotate(-angleTenths / 10.0);
    p.drawText(QPointF(dx, dy), text);
    p.restore();
}

void PaintGraphPanel(QPainter& p, const QRectF& graph, int background, int frameColour,
                     int frameWidth, int raisedStyle) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(graph, ColourOfIndex(background));
    QRectF inner = graph;
    if (frameColour >= 0 && frameWidth > 0) {
        const QColor c = ColourOfIndex(frameColour);
        const double w = frameWidth;
        p.fillRect(QRectF(graph.left(), graph.top(), graph.width(), w), c);
        p.fillRect(QRectF(graph.left(), graph.bottom() - w, graph.width(), w), c);
        p.fillRect(QRectF(graph.left(), graph.top(), w, graph.height()), c);
        p.fillRect(QRectF(graph.right() - w, graph.top(), w, graph.height()), c);
        inner = graph.adjusted(w, w, -w, -w);
    }
    if (raisedStyle == 1 && inner.width() > 6 && inner.height() > 6) {
        const QColor light = ColourOfIndex(QC_WHITE);
        const QColor dark = ColourOfIndex(QC_GREY);
        for (int i = 0; i < 2; ++i) {
            const QRectF r = inner.adjusted(i, i, -i, -i);
            p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), light);
            p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), light);
            p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), dark);
            p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), dark);
        }
    }
    p.restore();
}

}  // namespace qc
