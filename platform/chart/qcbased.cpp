/*
 * Keeps the chart kit's pages, graphs and recorded drawing objects, and implements the C calls
 * that create, paint, resize and end them. Everything shares one Kit record, reached through
 * KitState. The calls build on each other: INITTOP binds a descriptor and registers the window
 * classes, INITPAGE needs that descriptor, INITGRAPH needs a live page, and objects are then
 * recorded on a live graph through AddObject. Painting replays the record: OBJECTINTERPRETER has
 * RenderGraph draw the panel and objects into an image, and PutPicture copies that to the device
 * context. Callers hold raw descriptor pointers, so these are looked up among the live pages and
 * graphs before use, until ForgetPage frees them.
 */
#include "platform/chart/qcbased.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/chart/qc_kit.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/drawing/bitmap_bits.h"
#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/drawing.h"
#include "platform/winapi/drawing/gdi_objects.h"
#include "platform/winapi/windows/message_loop.h"

namespace qc {
namespace {

// Owns a graph's objects in the order they were added, which is also the order they are painted
// in. Erasing the map entry destroys them.
struct GraphRecord {
    std::vector<std::unique_ptr<GraphObject>> objects;
};

struct Kit {
    // Belongs to the caller and is never freed here; null until a descriptor is bound.
    QCTOPDESC* top = nullptr;
    QCDEVDESC device{};
    // Live pages, allocated by INITPAGE. An entry must leave this list before its descriptor is
    // deleted, because IsLivePage trusts the list alone.
    std::vector<QCPAGEDESC*> pages;
    std::map<QCGRAPHDESC*, GraphRecord> graphs;  // every live graph and its objects
    // Zero is never handed out: after 65535 the WORD wraps to 0 and INITPAGE sets it back to 1.
    WORD nextPageNumber = 1;
    // The current text and line styles are kit-wide, not per graph.
    TextStyle text;
    LineStyle line;
    GraphMovedHook graphMoved;
    GraphForgottenHook graphForgotten;
    // While this or errorReport is empty, the Default function above the entry points is used
    // instead.
    EndProgramHook endProgram;
    ErrorReportHook errorReport;
    int initTopCount = 0;
};

// The kit's one record of everything it keeps between calls, made on first use.
Kit& KitState() {
    static Kit kit;
    return kit;
}

// Turns the graph's page fractions into pixels by cutting each edge down separately, not by
// rounding a width. Graphs that share an edge fraction therefore meet without gap or overlap: on a
// page 401 pixels wide, a right edge and a left edge at 0.5 both become 200.
RECT PixelRectOf(const QCGRAPHDESC* g, int pageWidth, int pageHeight) {
    RECT r;
    r.left = static_cast<LONG>(g->left * pageWidth);
    r.top = static_cast<LONG>(g->top * pageHeight);
    r.right = static_cast<LONG>(g->right * pageWidth);
    r.bottom = static_cast<LONG>(g->bottom * pageHeight);
    return r;
}

void DefaultEndProgram(int exitCode) {
    // Windows of the kit may be in the middle of their own messages: destroy them afterwards.
    auto finish = [exitCode] {
        // The handles are copied first, since destroying a window runs its window procedure, which
        // may change the page list during the loop.
        std::vector<HWND> windows;
        for (QCPAGEDESC* page : KitState().pages) windows.push_back(page->pageWindow);
        for (HWND w : windows)
            if (IsWindow(w)) DestroyWindow(w);
        PostQuitMessage(exitCode);
    };
    // With a Qt application the work is queued and runs from its event loop; without one there is
    // no queue to post to, so it runs at once.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), finish, Qt::QueuedConnection);
    else
        finish();
}

void DefaultErrorReport(int code, const std::string& text) {
    const UINT icon = code >= QC_ERR_CRITICAL ? MB_ICONHAND : MB_ICONEXCLAMATION;
    MessageBox(KitState().top ? KitState().top->ownerWindow : nullptr, text.c_str(), "Chart error",
               MB_OK | MB_TASKMODAL | icon);
}

}  // namespace

QCTOPDESC* BoundTop() { return KitState().top; }
void BindTop(QCTOPDESC* top) { KitState().top = top; }

// Compares addresses only and never reads through the pointer, so a page that has already been
// freed can be asked about.
bool IsLivePage(const QCPAGEDESC* page) {
    if (!page) return false;
    const auto& pages = KitState().pages;
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

bool IsLiveGraph(const QCGRAPHDESC* graph) {
    return graph && KitState().graphs.count(const_cast<QCGRAPHDESC*>(graph)) != 0;
}

std::vector<QCGRAPHDESC*> LiveGraphs() {
    std::vector<QCGRAPHDESC*> out;
    for (auto& [g, record] : KitState().graphs) out.push_back(g);
    return out;
}

// Answers a separate list, so that a caller such as ForgetPage can erase graphs from the map while
// walking it.
std::vector<QCGRAPHDESC*> GraphsOfPage(const QCPAGEDESC* page) {
    std::vector<QCGRAPHDESC*> out;
    for (auto& [g, record] : KitState().graphs)
        if (g->page == page) out.push_back(g);
    return out;
}

QCPAGEDESC* PageOfNumber(int number) {
    for (QCPAGEDESC* p : KitState().pages)
        if (p->pageNumber == number) return p;
    return nullptr;
}

// Frees a page and its graphs. A page that is not live is ignored, so a second call for the same
// page, for example from its window's destruction, does nothing.
void ForgetPage(QCPAGEDESC* page) {
    if (!IsLivePage(page)) return;
    for (QCGRAPHDESC* g : GraphsOfPage(page)) {
        // Runs while the graph is still live and its objects still exist, so the hook can use
        // both.
        if (KitState().graphForgotten) KitState().graphForgotten(g);
        if (IsWindow(g->graphWindow)) {
            // The window outlives the descriptor, so its slots are cleared before the delete;
            // otherwise later messages would find a pointer to freed memory.
            SetWindowLongPtr(g->graphWindow, QC_GRAPH_DESC_SLOT, 0);
            SetWindowLongPtr(g->graphWindow, QC_GRAPH_PAGE_SLOT, 0);
        }
        KitState().graphs.erase(g);
        delete g;
    }
    if (IsWindow(page->pageWindow)) SetWindowLongPtr(page->pageWindow, QC_PAGE_DESC_SLOT, 0);
    auto& pages = KitState().pages;
    pages.erase(std::remove(pages.begin(), pages.end(), page), pages.end());
    delete page;
}

// Takes ownership in every case: for a dead graph or a null object it answers 0 and the object is
// destroyed. The number is the count after adding, so the first object gets 1.
int AddObject(QCGRAPHDESC* graph, std::unique_ptr<GraphObject> object) {
    auto it = KitState().graphs.find(graph);
    if (it == KitState().graphs.end() || !object) return 0;
    it->second.objects.push_back(std::move(object));
    return static_cast<int>(it->second.objects.size());
}

// The origin is always (0, 0); a null graph or a failed query gives an empty rectangle.
QRectF GraphArea(const QCGRAPHDESC* graph) {
    RECT r;
    if (!graph || !GetClientRect(graph->graphWindow, &r)) return {};
    return QRectF(0, 0, r.right - r.left, r.bottom - r.top);
}

void RedrawDataSet(QCGRAPHDESC* graph, int dataSet) {
    auto it = KitState().graphs.find(graph);
    if (it == KitState().graphs.end() || !IsWindow(graph->graphWindow)) return;
    const QRectF area = GraphArea(graph);
    bool any = false;
    for (const auto& object : it->second.objects) {
        if (object->DataSet() != dataSet) continue;
        // Rounds outward, so pixels that are only partly covered are repainted too.
        const QRect b = object->Bounds(area).toAlignedRect();
        RECT r;
        // QRect's right and bottom are the last pixels inside, while a RECT's lie one beyond. A
        // left of 10 and a width of 5 give right() 14 and a RECT edge of 15.
        SetRect(&r, b.left(), b.top(), b.right() + 1, b.bottom() + 1);
        InvalidateRect(graph->graphWindow, &r, FALSE);
        any = true;
    }
    // One update after the loop lets all the invalidated areas be painted together, and nothing is
    // painted when no object matched.
    if (any) UpdateWindow(graph->graphWindow);
}

QImage RenderGraph(const QCGRAPHDESC* graph) {
    const QRectF area = GraphArea(graph);
    // At least 1 by 1 pixel, because a painter cannot work on a null image and a graph may have no
    // area.
    QImage image(std::max(1, int(area.width())), std::max(1, int(area.height())),
                 QImage::Format_RGB32);
    QPainter p(&image);
    PaintGraphPanel(p, area, graph->backgroundIndex, graph->frameIndex, graph->frameWidth,
                    graph->raisedStyle);
    auto it = KitState().graphs.find(const_cast<QCGRAPHDESC*>(graph));
    if (it != KitState().graphs.end())
        for (const auto& object : it->second.objects) object->Paint(p, area);
    // Objects come after the panel and in recording order, so later ones cover earlier ones.
    return image;
}

const TextStyle& CurrentTextStyle() { return KitState().text; }
const LineStyle& CurrentLineStyle() { return KitState().line; }

void PutPicture(HDC hdc, int x, int y, const QImage& picture) {
    if (!hdc || picture.isNull()) return;
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    // Rows are packed into one block without padding, since an image's scan lines need not be
    // contiguous as CreateBitmap expects.
    std::vector<std::uint32_t> rows(static_cast<size_t>(src.width()) * src.height());
    for (int row = 0; row < src.height(); ++row)
        std::memcpy(rows.data() + static_cast<size_t>(row) * src.width(), src.constScanLine(row),
                    static_cast<size_t>(src.width()) * 4);
    HBITMAP bitmap = CreateBitmap(src.width(), src.height(), 1, 32, rows.data());
    if (!bitmap) return;
    HDC memory = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(hdc, x, y, src.width(), src.height(), memory, 0, 0, SRCCOPY);
    // The bitmap must be out of the memory context before it is deleted, so the old object goes
    // back first.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

void SetGraphMovedHook(GraphMovedHook hook) { KitState().graphMoved = std::move(hook); }
void SetGraphForgottenHook(GraphForgottenHook hook) { KitState().graphForgotten = std::move(hook); }

// Answers the previous hook so that a caller can put it back later; an empty hook restores the
// default behaviour.
EndProgramHook SetEndProgramHook(EndProgramHook hook) {
    return std::exchange(KitState().endProgram, std::move(hook));
}
ErrorReportHook SetErrorReportHook(ErrorReportHook hook) {
    return std::exchange(KitState().errorReport, std::move(hook));
}

std::string ErrorText(int code) {
    switch (code) {
        case QC_ERR_BAD_GRAPH:
            return "Chart error 65: a graph window has no page.";
        case QC_ERR_WINDOWS_VERSION:
            return "Chart error 66: this version of Windows is too old; 3.10 or later is needed.";
        default:
            return "Chart error " + std::to_string(code) + ".";
    }
}

int InitTopCount() { return KitState().initTopCount; }

}  // namespace qc

using namespace qc;

extern "C" {

// Hands out the address of the kit's own record, so whatever a caller writes there is shared by
// all; it must not be freed.
QCDEVDESC* GETDEVDESC() { return &KitState().device; }

int INITTOP(QCTOPDESC* top, WNDPROC pageProc, WNDPROC graphProc, UINT graphClassStyle) {
    // Counted before the arguments are checked, so refused calls count as well.
    ++KitState().initTopCount;
    if (!top || top->realSize != 8 || !pageProc || !graphProc) return 0;
    BindTop(top);
    WNDCLASS page{};
    page.lpfnWndProc = pageProc;
    // Room for one pointer, the page descriptor that INITPAGE stores.
    page.cbWndExtra = sizeof(void*);
    page.hInstance = top->instance;
    page.lpszClassName = QC_PAGE_CLASS;
    WNDCLASS graph{};
    graph.style = graphClassStyle;
    graph.lpfnWndProc = graphProc;
    // Room for two pointers: the graph descriptor and its page, both stored by INITGRAPH.
    graph.cbWndExtra = 2 * sizeof(void*);
    graph.hInstance = top->instance;
    graph.lpszClassName = QC_GRAPH_CLASS;
    for (WNDCLASS* wc : {&page, &graph}) {
        if (RegisterClass(wc)) continue;
        // A class of that name from an earlier descriptor: replace it.
        UnregisterClass(wc->lpszClassName, nullptr);
        UnregisterClass(wc->lpszClassName, wc->hInstance);
        if (!RegisterClass(wc)) return 0;
    }
    top->pageProc = pageProc;
    top->graphProc = graphProc;
    top->graphClassStyle = graphClassStyle;
    // Set only once both classes are registered; INITPAGE refuses a descriptor without it.
    top->initialised = 1;
    return 1;
}

QCPAGEDESC* INITPAGE(const char* name, HWND parent, const char* title, const char* /*menuName*/,
                     int backgroundIndex, int pageMode, DWORD style, int positionMode, int x, int y,
                     int width, int height, QCPAGECALLBACK callback) {
    QCTOPDESC* top = BoundTop();
    if (!top || !top->initialised || !name) return nullptr;
    // Names must be unique among live pages. Only as many characters as the descriptor can store
    // are compared, so longer names that differ only beyond that count as duplicates.
    for (QCPAGEDESC* p : KitState().pages)
        if (std::strncmp(p->name, name, sizeof p->name - 1) == 0) return nullptr;

    auto* page = new QCPAGEDESC{};
    page->pageNumber = KitState().nextPageNumber++;
    if (KitState().nextPageNumber == 0) KitState().nextPageNumber = 1;
    page->callback = callback;
    page->backgroundIndex = backgroundIndex;
    page->background = WGGETRGBCOLOR(backgroundIndex);
    page->pageMode = pageMode;
    page->parent = parent;
    std::strncpy(page->name, name, sizeof page->name - 1);

    // Keeps the page's own painting out of its graph windows and its siblings.
    if (style != 0) style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    // Mode 0 ignores the position and size passed in and fills the parent's client area; without a
    // parent this is 0 by 0.
    if (positionMode == 0) {
        RECT client{};
        if (parent) GetClientRect(parent, &client);
        x = 0, y = 0, width = client.right - client.left, height = client.bottom - client.top;
    }
    HMENU id = nullptr;
    // For a child window this argument is its id; for any other window it would be taken as a menu
    // handle, so it stays null.
    if ((style & WS_CHILD) && parent)
        id = reinterpret_cast<HMENU>(static_cast<uintptr_t>(page->pageNumber));
    // Listed before the window exists, so the page already counts as live during the messages sent
    // by CreateWindow, which also receives the descriptor as its creation parameter.
    KitState().pages.push_back(page);
    HWND hwnd = CreateWindow(QC_PAGE_CLASS, title ? title : "", style, x, y, width, height, parent,
                             id, top->instance, page);
    RECT client{};
    if (!hwnd || !GetClientRect(hwnd, &client) || client.bottom - client.top <= 0) {
        // Removed from the list before DestroyWindow, so that a ForgetPage call during destruction
        // finds no live page and the descriptor is deleted just once, below.
        KitState().pages.erase(std::remove(KitState().pages.begin(), KitState().pages.end(), page),
                               KitState().pages.end());
        if (hwnd) DestroyWindow(hwnd);
        delete page;
        return nullptr;
    }
    page->pageWindow = hwnd;
    SetWindowLongPtr(hwnd, QC_PAGE_DESC_SLOT, reinterpret_cast<LONG_PTR>(page));
    ShowWindow(hwnd, SW_SHOW);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    // Showing and updating the window runs the page procedure, which may end with the page
    // forgotten, so the pointer is checked before it is handed out.
    return IsLivePage(page) ? page : nullptr;
}

QCGRAPHDESC* INITGRAPH(QCTOPDESC* top, QCPAGEDESC* page, double left, double top_, double right,
                       double bottom, int backgroundIndex, int frameIndex, int frameWidth,
                       QCGRAPHCALLBACK callback) {
    // A null descriptor keeps the one already bound.
    if (top) BindTop(top);
    if (!IsLivePage(page) || !IsWindow(page->pageWindow)) return nullptr;
    auto* graph = new QCGRAPHDESC{};
    graph->callback = callback;
    graph->recording = 1;
    graph->page = page;
    graph->left = std::clamp(left, 0.0, 1.0);
    graph->top = std::clamp(top_, 0.0, 1.0);
    // The lower limit is the left edge already stored, so the width cannot be negative: left 0.7
    // with right 0.4 gives right 0.7 and an empty graph. The bottom edge follows the same rule.
    graph->right = std::clamp(right, graph->left, 1.0);
    graph->bottom = std::clamp(bottom, graph->top, 1.0);
    graph->backgroundIndex = backgroundIndex;
    graph->frameIndex = frameIndex;
    graph->frameWidth = frameWidth;
    // Creates the empty record, which makes the graph live before its first paint, so objects can
    // be added from then on.
    KitState().graphs[graph];

    RECT client{};
    GetClientRect(page->pageWindow, &client);
    const RECT r = PixelRectOf(graph, client.right, client.bottom);
    // The count of live graphs over all pages, this one included, so the very first graph gets 1.
    const auto id = reinterpret_cast<HMENU>(static_cast<uintptr_t>(KitState().graphs.size()));
    HWND hwnd = CreateWindow(QC_GRAPH_CLASS, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, r.left,
                             r.top, r.right - r.left, r.bottom - r.top, page->pageWindow, id,
                             BoundTop() ? BoundTop()->instance : nullptr, graph);
    if (!hwnd) {
        KitState().graphs.erase(graph);
        delete graph;
        return nullptr;
    }
    graph->graphWindow = hwnd;
    SetWindowLongPtr(hwnd, QC_GRAPH_DESC_SLOT, reinterpret_cast<LONG_PTR>(graph));
    SetWindowLongPtr(hwnd, QC_GRAPH_PAGE_SLOT, reinterpret_cast<LONG_PTR>(page));
    GetClientRect(hwnd, &graph->plotRect);
    ShowWindow(hwnd, SW_SHOW);
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    // The first paint has already run by now; null is answered if the graph was forgotten during
    // it.
    return IsLiveGraph(graph) ? graph : nullptr;
}

void EXITAPPLICATION() {
    // Set before the program is ended, so that code running during the shutdown can already see
    // it.
    if (KitState().top) KitState().top->abortFlag = 1;
    if (KitState().endProgram)
        KitState().endProgram(1);
    else
        DefaultEndProgram(1);
}

// Reports an error and, from QC_ERR_CRITICAL up, also ends the program with exit code 1. Lower
// codes return to the caller after the report. The extra text is added only when textKind is not
// zero.
void ERRHDLR(int code, int textKind, const char* text) {
    std::string message = ErrorText(code);
    if (textKind != 0 && text) message += std::string("\n") + text;
    if (KitState().errorReport)
        KitState().errorReport(code, message);
    else
        DefaultErrorReport(code, message);
    if (code >= QC_ERR_CRITICAL) {
        if (KitState().top) KitState().top->abortFlag = 1;
        if (KitState().endProgram)
            KitState().endProgram(1);
        else
            DefaultEndProgram(1);
    }
}

int WGISPAGEDESCVALID(QCPAGEDESC* page) { return IsLivePage(page) ? 1 : 0; }

// Lays out a page's graphs again from their stored fractions, so repeated resizing adds up no
// rounding error. A graph from 0.25 to 0.75 on a page 800 wide moves to x 200 with width 400. An
// unknown window is ignored.
void RESIZEPAGE(HWND pageWindow, int width, int height) {
    QCPAGEDESC* page = nullptr;
    for (QCPAGEDESC* p : KitState().pages)
        if (p->pageWindow == pageWindow) page = p;
    if (!page) return;
    for (QCGRAPHDESC* g : GraphsOfPage(page)) {
        if (!IsWindow(g->graphWindow)) continue;
        const RECT r = PixelRectOf(g, width, height);
        MoveWindow(g->graphWindow, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        GetClientRect(g->graphWindow, &g->plotRect);
        g->fullRedraw = 1;
        // Called after the move and after plotRect is refreshed, so the hook sees the new size.
        if (KitState().graphMoved) KitState().graphMoved(g);
        InvalidateRect(g->graphWindow, nullptr, TRUE);
    }
}

void MAPGRAPH(QCGRAPHDESC* graph, HDC hdc) {
    if (!IsLiveGraph(graph) || !hdc) return;
    // With both origins at zero, logical coordinates count from the client area's top-left corner.
    SetWindowOrgEx(hdc, 0, 0, nullptr);
    SetViewportOrgEx(hdc, 0, 0, nullptr);
    GetClientRect(graph->graphWindow, &graph->plotRect);
}

void CONNECTAXES(QCGRAPHDESC* /*graph*/) {
    // Meters, lamps and texts carry no axes; nothing to link.
}

// Paints a graph in one copy from a finished off-screen picture, so no half-drawn state reaches
// the device context. currentObject is 0 while drawing and the object count afterwards.
void OBJECTINTERPRETER(QCGRAPHDESC* graph, HDC hdc) {
    if (!IsLiveGraph(graph) || !hdc) return;
    graph->currentObject = 0;
    PutPicture(hdc, 0, 0, RenderGraph(graph));
    auto it = KitState().graphs.find(graph);
    graph->currentObject = static_cast<WORD>(it->second.objects.size());
}

// Only stores the style; it shows at the next paint, as no repaint is asked for here.
void WGRAISEGRAPH(QCGRAPHDESC* graph, int style) {
    if (IsLiveGraph(graph)) graph->raisedStyle = style;
}

void WGSETTEXTBYNAME(int colourIndex, const char* typeface, int points, int styleFlags) {
    TextStyle& t = KitState().text;
    t.colour = colourIndex;
    // A null or empty name keeps the typeface set earlier, while colour, size and flags are
    // replaced on every call.
    if (typeface && *typeface) t.typeface = QString::fromLatin1(typeface);
    t.points = std::clamp(points, 1, 200);
    t.flags = styleFlags;
}

// The graph and device context are ignored: the pen applies to the whole kit. Width is held
// between 0 and 50.
void WGSETLINESTYLE(QCGRAPHDESC* /*graph*/, HDC /*hdc*/, int penStyle, int width, int colourIndex) {
    LineStyle& l = KitState().line;
    l.penStyle = penStyle;
    l.width = std::clamp(width, 0, 50);
    l.colour = colourIndex;
}

COLORREF WGGETRGBCOLOR(int colourIndex) { return ColourRefOfIndex(colourIndex); }

void WGTEXTNORM(QCGRAPHDESC* graph, HDC /*hdc*/, const char* text, double x, double y,
                UINT alignment, int angleTenths) {
    // Keeps the position as fractions of the graph and works out pixels at each paint, so the text
    // follows resizing: x 0.25 is pixel 100 in a graph 400 wide, and 200 in one 800 wide.
    class TextObject : public GraphObject {
      public:
        TextObject(QString t, double x, double y, UINT a, int angle, TextStyle s)
            : text_(std::move(t)), x_(x), y_(y), align_(a), angle_(angle), style_(std::move(s)) {}
        void Paint(QPainter& p, const QRectF& g) const override {
            PaintText(p, QPointF(g.left() + x_ * g.width(), g.top() + y_ * g.height()), text_,
                      style_, align_, angle_);
        }

      private:
        QString text_;
        double x_, y_;
        UINT align_;
        int angle_;
        TextStyle style_;
    };
    if (!text) return;
    // The current style is copied into the object, so later WGSETTEXTBYNAME calls leave this text
    // unchanged. For a graph that is not live, AddObject discards the object.
    AddObject(graph, std::make_unique<TextObject>(QString::fromLatin1(text), x, y, alignment,
                                                  angleTenths, KitState().text));
}

}  // extern "C"
