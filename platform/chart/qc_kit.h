// Inside of the chart kit, shared by its two libraries: the recorded objects of each graph,
// the live pages and graphs, the binding to the application descriptor, and the few hooks
// that let a host (or a test) see the kit's error reports and its end of the program.
#pragma once

#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/chart/chart_drawing.h"
#include "platform/chart/qcbased.h"

namespace qc {

// One drawable object of a graph, recorded when it is added and drawn on every paint.
class GraphObject {
  public:
    virtual ~GraphObject() = default;
    virtual void Paint(QPainter& p, const QRectF& graph) const = 0;
    // The device rectangle the object may draw into.
    virtual QRectF Bounds(const QRectF& graph) const { return graph; }
    // The data set whose values the object shows; 0 for none.
    virtual int DataSet() const { return 0; }
};

QCTOPDESC* BoundTop();
void BindTop(QCTOPDESC* top);

bool IsLivePage(const QCPAGEDESC* page);
bool IsLiveGraph(const QCGRAPHDESC* graph);
std::vector<QCGRAPHDESC*> LiveGraphs();
std::vector<QCGRAPHDESC*> GraphsOfPage(const QCPAGEDESC* page);
QCPAGEDESC* PageOfNumber(int number);
// Forgets a page and its graphs (their windows are left to their owner).
void ForgetPage(QCPAGEDESC* page);

// Adds an object to a graph's record; answers its number (1 on), 0 for a dead graph.
int AddObject(QCGRAPHDESC* graph, std::unique_ptr<GraphObject> object);
// The graph's client rectangle in device pixels.
QRectF GraphArea(const QCGRAPHDESC* graph);
// Asks the graph window to repaint the areas of the objects bound to a data set, now.
void RedrawDataSet(QCGRAPHDESC* graph, int dataSet);
// The whole graph (panel and objects) as a picture of its client area.
QImage RenderGraph(const QCGRAPHDESC* graph);

const TextStyle& CurrentTextStyle();
const LineStyle& CurrentLineStyle();

// Copies a picture onto a device context at (x, y), within the context's clipping.
void PutPicture(HDC hdc, int x, int y, const QImage& picture);

// Called by graph resizing so the real-time part can move its controls.
using GraphMovedHook = std::function<void(QCGRAPHDESC*)>;
void SetGraphMovedHook(GraphMovedHook hook);
// Called when a page is forgotten, before its graphs are, so real-time objects go with it.
using GraphForgottenHook = std::function<void(QCGRAPHDESC*)>;
void SetGraphForgottenHook(GraphForgottenHook hook);

// What the kit does to end the program (EXITAPPLICATION, critical errors). By default it
// destroys its pages once the current message is handled and quits the message loop.
using EndProgramHook = std::function<void(int exitCode)>;
EndProgramHook SetEndProgramHook(EndProgramHook hook);
// How the kit shows an error report. By default a message box.
using ErrorReportHook = std::function<void(int code, const std::string& text)>;
ErrorReportHook SetErrorReportHook(ErrorReportHook hook);
std::string ErrorText(int code);

// How often INITTOP has run in this process.
int InitTopCount();

}  // namespace qc

namespace qc {
// Real-time part (QCRTD): whether a lamp is lit, and its control window.
bool LampIsOn(int handle);
HWND LampWindow(int handle);
}  // namespace qc
