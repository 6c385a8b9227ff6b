// Drawing core of the chart kit: colours, arc meters, lamps, texts and graph panels on QPainter.
// Geometry is in device pixels of the graph's rectangle; the window glue lives in qcbased/qcrtd.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/chart/palette.h"

namespace qc {

// The colour of a palette index (palette.h); any other index is black.
QColor ColourOfIndex(int index);
// COLORREF layout: red in the low byte, then green, then blue.
std::uint32_t ColourRefOfIndex(int index);
QColor ColourOfRef(std::uint32_t ref);

// Text attributes that WGSETTEXTBYNAME sets for the objects added after it.
struct TextStyle {
    int colour = QC_BLACK;
    QString typeface = QStringLiteral("Arial");
    int points = 8;
    int flags = 0;  // 1 bold, 2 italic, 4 underline
};
QFont FontOf(const TextStyle& style);

// Pen that WGSETLINESTYLE sets for the objects added after it.
struct LineStyle {
    int penStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none
    int width = 1;
    int colour = QC_BLACK;
};
QPen PenOf(const LineStyle& style);

// Tick placement relative to the arc.
enum TickPlacement { kTicksInside = 0, kTicksAcross = 3, kTicksOutside = 4 };

// Everything an arc meter needs to draw itself, from the meter's arguments.
struct ArcMeter {
    double scaleMin = 0.0;
    double scaleMax = 360.0;
    double centreX = 0.5;  // fractions of the graph's width and height from its top-left corner
    double centreY = 0.5;
    double size = 0.5;       // twice the radius, as a fraction of the graph's width
    double startAngle = 90;  // degrees counter-clockwise from the right, where scaleMax stands
    double endAngle = 450;   // where scaleMin stands
    int needleColour = QC_BLACK;
    int bandColour = QC_NO_COLOUR;
    double bandWidth = 0.0;   // fraction of the dial's size
    double tickLength = 0.1;  // fraction of the dial's size
    double majorStep = 45.0;  // scale units between labelled major ticks
    int minorTicks = 0;       // minor ticks between two major ticks
    int tickPlacement = kTicksInside;
    int labelDecimals = 0;
    bool showReadout = true;
    int readoutDecimals = 2;
    bool showArc = true;
    bool showUnits = true;
    QString units;
    TextStyle text;
    LineStyle line;
};

// End angle counted so that it lies in (start, start + 360]: below the start it counts 360
// more; equal to the start it makes a full circle.
double NormalisedEndAngle(double start, double end);
bool IsFullCircle(const ArcMeter& meter);
// Angle of the scale value without any stop.
double ScaleAngle(const ArcMeter& meter, double value);
// Needle angle: the scale angle held at 4 degrees beyond either end of the scale.
double NeedleAngle(const ArcMeter& meter, double value);

// Pixel geometry of a meter within a graph rectangle. The radius is taken from the graph's
// width alone, so the dial stays round whatever the graph's proportions.
struct MeterGeometry {
    QPointF centre;
    double radius = 0;
};
MeterGeometry GeometryOf(const ArcMeter& meter, const QRectF& graph);
// Point at a distance from the centre in a direction given in degrees counter-clockwise.
QPointF PolarPoint(const MeterGeometry& g, double angleDegrees, double distance);
// Device rectangle that holds everything the meter draws.
QRectF MeterBounds(const ArcMeter& meter, const QRectF& graph);
QString ReadoutText(const ArcMeter& meter, double value);

// The ticks of a meter's scale: value, screen angle, whether major, and a major tick's label
// (empty where a full circle's maximum falls on its minimum).
struct Tick {
    double value;
    double angle;
    bool major;
    QString label;
};
std::vector<Tick> TicksOf(const ArcMeter& meter);
// Centre of a major tick's label: outside the arc and its ticks, beyond the needle's reach.
QPointF LabelCentre(const ArcMeter& meter, const QRectF& graph, const Tick& tick);

void PaintArcMeter(QPainter& p, const QRectF& graph, const ArcMeter& meter, double value);

// A round lamp inside a square cell: lit or not, in its colour index, on a background colour.
void PaintLamp(QPainter& p, const QRectF& cell, std::uint32_t background, int colourIndex);

// Text at a point with Windows text-alignment flags and an angle in tenths of a degree.
void PaintText(QPainter& p, const QPointF& at, const QString& text, const TextStyle& style,
               unsigned alignment, int angleTenths);

// Graph background: filled, optionally raised, framed when the frame colour is not negative.
void PaintGraphPanel(QPainter& p, const QRectF& graph, int background, int frameColour,
                     int frameWidth, int raisedStyle);

}  // namespace qc
