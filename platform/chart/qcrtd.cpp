/*
 * Keeps named sets of live values and on/off lamps for graphs, and draws arc meters that read
 * those values. Callers hold data sets and lamps by handle, an index plus one into the vectors of
 * RealTimeState, so slots are never removed and 0 can mean failure. An update stores the values
 * first and then redraws the objects bound to the set, which read them while painting. A lamp
 * window does not draw itself: LampProc sends WM_DRAWITEM to its parent, and QCCHILDCONTROLPROC
 * paints the lamp when that message is handed to it. INITRTDLL has to run before lamps are made,
 * because it installs the hooks that move lamps with their graph and clear them when it is
 * forgotten.
 */
#include "platform/chart/qcrtd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/chart/palette.h"
#include "platform/chart/qc_kit.h"
#include "platform/winapi/drawing/device_context.h"

namespace qc {
namespace {

constexpr const char* kLampClass = "QCLed";

struct DataSet {
    std::string name;
    QString units;
    // One value per channel; the length is fixed when the set is defined and is what bounds
    // channel numbers and copies.
    std::vector<double> values;
    // False until the first WRUPDATEDATA. It tells the zeros a new set starts with from real data.
    bool updated = false;
};

struct Lamp {
    // Null marks a free slot: LampOf and LampOfWindow skip such entries.
    QCGRAPHDESC* graph = nullptr;
    HWND window = nullptr;
    // Fractions of the graph area, not pixels, so LampRect can work out the place again after a
    // resize. The size is a fraction of the width alone.
    double x = 0, y = 0, size = 0;
    COLORREF background = 0;
    int onColour = QC_LIGHT_GREEN, offColour = QC_LIGHT_GREY;
    bool on = false;
};

struct RealTime {
    std::vector<DataSet> dataSets;  // handle = index + 1
    std::vector<Lamp> lamps;        // handle = index + 1; a deleted lamp keeps its slot
    bool hooksSet = false;
    // Stays 0 when the class was already registered and EnsureLampClass had nothing to do.
    ATOM lampClass = 0;
};

// The real-time part's one record of its data sets and lamps, made on first use.
RealTime& RealTimeState() {
    static RealTime rt;
    return rt;
}

// Null for a handle outside 1 to the number of sets. The pointer lasts only until a new set is
// defined, since push_back may move the vector's elements.
DataSet* DataSetOf(int handle) {
    if (handle < 1 || handle > static_cast<int>(RealTimeState().dataSets.size())) return nullptr;
    return &RealTimeState().dataSets[handle - 1];
}

// Null for a handle out of range and also for a lamp whose graph is gone. Like DataSetOf, the
// pointer must not be kept across the making of another lamp.
Lamp* LampOf(int handle) {
    if (handle < 1 || handle > static_cast<int>(RealTimeState().lamps.size())) return nullptr;
    Lamp* lamp = &RealTimeState().lamps[handle - 1];
    return lamp->graph ? lamp : nullptr;
}

Lamp* LampOfWindow(HWND hwnd) {
    for (Lamp& lamp : RealTimeState().lamps)
        if (lamp.graph && lamp.window == hwnd) return &lamp;
    return nullptr;
}

// Turns the fractions into a pixel square. With a graph area 400 wide starting at 0, x 0.5 and
// size 0.05 give side 20 and centre 200, so the square runs from 190 to 210.
RECT LampRect(const Lamp& lamp) {
    const QRectF g = GraphArea(lamp.graph);
    // At least 4 pixels, so a lamp on a very small graph still has an area to paint.
    const int side = std::max(4, static_cast<int>(std::lround(lamp.size * g.width())));
    const int cx = static_cast<int>(std::lround(g.left() + lamp.x * g.width()));
    const int cy = static_cast<int>(std::lround(g.top() + lamp.y * g.height()));
    RECT r;
    // The far edges are the near edges plus side, not centre plus half: with side 21 the half is
    // 10, and adding it on both sides would lose a pixel.
    SetRect(&r, cx - side / 2, cy - side / 2, cx - side / 2 + side, cy - side / 2 + side);
    return r;
}

// Resets the slots instead of erasing them. Erasing would shift the later lamps down and make the
// handles held by callers name other lamps.
void ForgetLampsOf(QCGRAPHDESC* graph) {
    for (Lamp& lamp : RealTimeState().lamps)
        if (lamp.graph == graph) lamp = Lamp{};
}

// Recomputes each lamp's square from its stored fractions and the graph's present area, so this
// must run after the graph has its new size.
void MoveLampsOf(QCGRAPHDESC* graph) {
    for (Lamp& lamp : RealTimeState().lamps) {
        if (lamp.graph != graph || !IsWindow(lamp.window)) continue;
        const RECT r = LampRect(lamp);
        MoveWindow(lamp.window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
}

LRESULT LampProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            // The item lives on this stack frame. That is enough because SendMessage returns only
            // after the parent has handled the message, and the drawing has to be done before
            // EndPaint anyway.
            QCDRAWITEM item{hwnd, hdc, {}};
            GetClientRect(hwnd, &item.rect);
            SendMessage(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
                        reinterpret_cast<LPARAM>(&item));
            EndPaint(hwnd, &ps);
            return 0;
        }
        // Claims the background as erased, because the lamp picture covers the whole client
        // rectangle; erasing first would only flicker.
        case WM_ERASEBKGND:
            return 1;
        default:
            // Mouse messages end here, so a click on a lamp has no default handling.
            if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) return 0;
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

// Installs the two hooks once, however many descriptors INITRTDLL is called with.
void EnsureHooks() {
    if (RealTimeState().hooksSet) return;
    RealTimeState().hooksSet = true;
    SetGraphForgottenHook(ForgetLampsOf);
    SetGraphMovedHook(MoveLampsOf);
}

// Looks for the class under this instance and then under none before registering, since
// registering the same name twice for one instance fails. False only when the registration itself
// fails.
bool EnsureLampClass(HINSTANCE instance) {
    WNDCLASS existing{};
    if (GetClassInfo(instance, kLampClass, &existing) ||
        GetClassInfo(nullptr, kLampClass, &existing))
        return true;
    WNDCLASS wc{};
    wc.lpfnWndProc = LampProc;
    wc.hInstance = instance;
    wc.lpszClassName = kLampClass;
    RealTimeState().lampClass = RegisterClass(&wc);
    return RealTimeState().lampClass != 0;
}

// A meter recorded in a graph. It keeps the data set's handle, not a pointer or a copied value, so
// each paint looks up the current value and stays valid when the vector of sets grows.
class MeterObject : public GraphObject {
  public:
    MeterObject(ArcMeter meter, int dataSet, int channel, double initial)
        : meter_(std::move(meter)), dataSet_(dataSet), channel_(channel), initial_(initial) {}
    void Paint(QPainter& p, const QRectF& graph) const override {
        PaintArcMeter(p, graph, meter_, Value());
    }
    QRectF Bounds(const QRectF& graph) const override { return MeterBounds(meter_, graph); }
    // The handle this object is bound to, by which a redraw for one data set can pick out its
    // meters.
    int DataSet() const override { return dataSet_; }

  private:
    double Value() const {
        const auto* ds = DataSetOf(dataSet_);
        // Before the first update the meter shows its initial value; without the flag it would
        // show the 0.0 the set was filled with. Only the upper channel bound is tested, as
        // WRSETARCMETER has already refused negative channels.
        if (!ds || !ds->updated || channel_ >= static_cast<int>(ds->values.size())) return initial_;
        return ds->values[channel_];
    }
    ArcMeter meter_;
    int dataSet_, channel_;
    double initial_;
};

}  // namespace
}  // namespace qc

using namespace qc;

extern "C" {

void INITRTDLL(QCTOPDESC* top) {
    BindTop(top);
    EnsureHooks();
    if (top && !top->realTimeReady) top->realTimeReady = 1;
}

// A number that belongs to no page is ignored.
void KILLRTPAGE(int pageNumber) {
    QCPAGEDESC* page = PageOfNumber(pageNumber);
    if (page) ForgetPage(page);
}

// A name already defined gives back its old handle, and the channels and units of the new call are
// then ignored. The first set gets handle 1. Fails with 0 for a null name or a channel count
// outside 1 to 1024.
int WRDEFINEDYNDATASET(const char* name, int channels, const char* units,
                       const char* const* /*channelNames*/, int /*historyLength*/) {
    if (!name || channels < 1 || channels > 1024) return 0;
    auto& sets = RealTimeState().dataSets;
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].name == name) return static_cast<int>(i + 1);
    // Tested after the search, so known names are still found when the table is full. It keeps
    // handles at 32767 or below.
    if (sets.size() >= 0x7FFF) return 0;
    DataSet ds;
    ds.name = name;
    ds.units = QString::fromLatin1(units ? units : "");
    ds.values.assign(static_cast<size_t>(channels), 0.0);
    sets.push_back(std::move(ds));
    return static_cast<int>(sets.size());
}

int WRSETARCMETER(QCGRAPHDESC* graph, int dataSet, int channel, double scaleMin, double scaleMax,
                  double initialValue, double centreX, double centreY, double size,
                  double startAngle, double endAngle, int needleColour, int bandColour,
                  double bandWidth, double tickLength, double majorStep, int minorTicks,
                  int tickPlacement, int labelDecimals, int showReadout, int readoutDecimals,
                  int showArc, int showUnits, int /*alarmMarks*/, double /*alarmSize*/,
                  const int* /*alarmColours*/) {
    // The data set must exist before the meter, and the channel counts from 0: a set with 3
    // channels accepts 0, 1 and 2.
    const DataSet* ds = DataSetOf(dataSet);
    if (!IsLiveGraph(graph) || !ds || channel < 0 || channel >= static_cast<int>(ds->values.size()))
        return 0;
    // The units and the current text and line styles are taken at this call, so styles have to be
    // set before the meter is added.
    const ArcMeter meter{.scaleMin = scaleMin,
                         .scaleMax = scaleMax,
                         .centreX = centreX,
                         .centreY = centreY,
                         .size = size,
                         .startAngle = startAngle,
                         .endAngle = endAngle,
                         .needleColour = needleColour,
                         .bandColour = bandColour,
                         .bandWidth = bandWidth,
                         .tickLength = tickLength,
                         .majorStep = majorStep,
                         .minorTicks = std::clamp(minorTicks, 0, 50),
                         .tickPlacement = tickPlacement,
                         .labelDecimals = std::clamp(labelDecimals, 0, 6),
                         .showReadout = showReadout != 0,
                         .readoutDecimals = std::clamp(readoutDecimals, 0, 6),
                         .showArc = showArc != 0,
                         .showUnits = showUnits != 0,
                         .units = ds->units,
                         .text = CurrentTextStyle(),
                         .line = CurrentLineStyle()};
    return AddObject(graph, std::make_unique<MeterObject>(meter, dataSet, channel, initialValue));
}

int WRSETLEDCONTROL(QCGRAPHDESC* graph, double x, double y, double size, COLORREF background,
                    int onColour, int offColour) {
    // The limit counts slots, including those of deleted lamps, because slots are not reused.
    if (!IsLiveGraph(graph) || !IsWindow(graph->graphWindow) ||
        RealTimeState().lamps.size() >= 0x7FFF)
        return 0;
    QCTOPDESC* top = BoundTop();
    HINSTANCE instance = top ? top->instance : nullptr;
    if (!EnsureLampClass(instance)) return 0;
    Lamp lamp;
    lamp.graph = graph;
    lamp.x = x, lamp.y = y, lamp.size = size;
    lamp.background = background;
    lamp.onColour = onColour;
    lamp.offColour = offColour;
    const RECT r = LampRect(lamp);
    // The handle is fixed before the window exists, as it also serves as the child's control id.
    // It comes true with the push_back below, so no other lamp may be added in between; if the
    // window fails, no slot is used up.
    const int handle = static_cast<int>(RealTimeState().lamps.size() + 1);
    HWND hwnd =
        CreateWindow(kLampClass, "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                     r.bottom - r.top, graph->graphWindow,
                     reinterpret_cast<HMENU>(static_cast<uintptr_t>(handle)), instance, nullptr);
    if (!hwnd) return 0;
    lamp.window = hwnd;
    RealTimeState().lamps.push_back(lamp);
    return handle;
}

// The values array must hold as many doubles as the set has channels, since that many are read. An
// unknown handle or null array changes nothing.
void WRUPDATEDATA(int dataSet, const double* values, QCGRAPHDESC* graph) {
    DataSet* ds = DataSetOf(dataSet);
    if (!ds || !values) return;
    // Stored before any redraw, because the meters fetch their value from the set while they
    // paint.
    std::copy(values, values + ds->values.size(), ds->values.begin());
    ds->updated = true;
    if (graph) {
        RedrawDataSet(graph, dataSet);
        return;
    }
    for (QCGRAPHDESC* g : LiveGraphs()) RedrawDataSet(g, dataSet);
}

// Each call flips the lamp, so two calls leave it as it was. A null graph accepts the lamp on
// whatever graph it sits; any other graph must be the lamp's own.
void WRCHANGEBUTTONSTATE(QCGRAPHDESC* graph, int control, int /*state*/) {
    Lamp* lamp = LampOf(control);
    if (!lamp || (graph && lamp->graph != graph)) return;
    lamp->on = !lamp->on;
    if (IsWindow(lamp->window)) {
        InvalidateRect(lamp->window, nullptr, FALSE);
        // Paints the lamp before the call returns instead of waiting for the message loop to get
        // to WM_PAINT.
        UpdateWindow(lamp->window);
    }
}

short QCCHILDCONTROLPROC(HWND /*hwnd*/, UINT msg, WPARAM /*wParam*/, LPARAM lParam) {
    if (msg != WM_DRAWITEM || !lParam) return -1;
    const auto* item = reinterpret_cast<const QCDRAWITEM*>(lParam);
    const Lamp* lamp = LampOfWindow(item->control);
    if (!lamp || !item->hdc) return -1;
    // A width or height of 0 would give a null image that cannot be painted on, hence at least 1.
    const int w = std::max(1, static_cast<int>(item->rect.right - item->rect.left));
    const int h = std::max(1, static_cast<int>(item->rect.bottom - item->rect.top));
    QImage picture(w, h, QImage::Format_RGB32);
    QPainter p(&picture);
    PaintLamp(p, QRectF(0, 0, w, h), lamp->background, lamp->on ? lamp->onColour : lamp->offColour);
    // The painter must be finished with the image before its pixels are copied to the device
    // context.
    p.end();
    PutPicture(item->hdc, item->rect.left, item->rect.top, picture);
    return 1;
}

}  // extern "C"

namespace qc {
// Test access: whether a lamp is lit, and its window.
bool LampIsOn(int handle) {
    const Lamp* lamp = LampOf(handle);
    return lamp && lamp->on;
}
HWND LampWindow(int handle) {
    const Lamp* lamp = LampOf(handle);
    return lamp ? lamp->window : nullptr;
}
}  // namespace qc
