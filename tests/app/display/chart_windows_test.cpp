// The program's page and graph windows on the chart kit.
#include "app/display/chart_windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/chart/qc_kit.h"
#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/drawing.h"
#include "platform/winapi/windows/qt_bridge.h"

namespace {

// The version seam and the graph callback are plain functions without a context argument, so their
// counters live at namespace level. SetUp resets them for each test.
int VersionCalls = 0;
// The low byte holds the major version and the high byte the minor one: 0x0A03 is 3 and 0x0A,
// which is 10.
DWORD ReportedVersion = 0x0A03;  // 3.10
DWORD CountingVersion() {
    ++VersionCalls;
    return ReportedVersion;
}

LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

int GraphBuilds = 0;
// Draws nothing itself. The count tells how often the kit asked for a graph to be built, as
// opposed to painted.
void CountingGraph(QCGRAPHDESC*, HDC) { ++GraphBuilds; }
// A page with one graph over its left half, so the page's own background shows on the right.
void HalfPage(QCPAGEDESC* page) {
    // The edges are fractions of the page. In the colour table tested below, 7 is grey 192 and 8
    // is grey 128, the shades the picture tests look for inside the graph and on its frame.
    CreateChartGraph(page, CountingGraph, 0.0, 0.0, 0.5, 0.999, 7, 8, 1);
}

// Two graphs side by side, each a meter on its own data set.
int MeterSetA = 0, MeterSetB = 0;
void MeterA(QCGRAPHDESC* graph, HDC) {
    // The data set's number is known only once this callback has run, which happens while the page
    // is being created. Tests may read MeterSetA and MeterSetB after that.
    MeterSetA = WRDEFINEDYNDATASET("TestA", 1, "DEG", nullptr, 0);
    // The scale runs clockwise from the top: value 0 points up and value 90 to the right, which
    // the redraw test relies on when it samples pixels.
    WRSETARCMETER(graph, MeterSetA, 0, 0, 360, 0, 0.5, 0.5, 0.8, 90, 450, 0, -1, 0, 0.1, 90, 0, 0,
                  0, 0, 0, 1, 0, 0, 0, nullptr);
}
void MeterB(QCGRAPHDESC* graph, HDC) {
    MeterSetB = WRDEFINEDYNDATASET("TestB", 1, "DEG", nullptr, 0);
    WRSETARCMETER(graph, MeterSetB, 0, 0, 360, 0, 0.5, 0.5, 0.8, 90, 450, 0, -1, 0, 0.1, 90, 0, 0,
                  0, 0, 0, 1, 0, 0, 0, nullptr);
}
void TwoMeters(QCPAGEDESC* page) {
    CreateChartGraph(page, MeterA, 0.0, 0.0, 0.5, 0.999, 7, 8, 1);
    CreateChartGraph(page, MeterB, 0.5, 0.0, 0.999, 0.999, 7, 8, 1);
}

// Gives each test a visible host window and a kit that has not been set up yet. Errors and
// requests to end the program are recorded instead of being carried out, so critical failures can
// be tested in the same process.
class ChartWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clearing the descriptor makes the next page go through the kit's setup again. Otherwise
        // only the first test in the process would see the version being asked for.
        ChartTopDescriptor = QCTOPDESC{};
        VersionCalls = 0;
        ReportedVersion = 0x0A03;
        GraphBuilds = 0;
        SetChartVersionSeam(CountingVersion);
        // The hooks in force before are kept and put back in TearDown. The new ones capture this
        // and must not outlive the fixture.
        oldEnd = qc::SetEndProgramHook([this](int code) { endCodes.push_back(code); });
        oldReport = qc::SetErrorReportHook(
            [this](int code, const std::string&) { errors.push_back(code); });
        WNDCLASS wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = "ChartTestHost";
        RegisterClass(&wc);
        // The host has to be visible, because the tests expect a page to be painted, and its graph
        // built, before the creating call returns.
        host = CreateWindow("ChartTestHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 260,
                            240, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // The window goes first, while the recording hooks are still in place. A test may already
        // have destroyed it, hence the check.
        if (IsWindow(host)) DestroyWindow(host);
        SetChartVersionSeam(nullptr);
        qc::SetEndProgramHook(oldEnd);
        qc::SetErrorReportHook(oldReport);
    }
    // The callback builds the page's graphs. A null result means that the page was refused, for
    // example because a live page has the same name.
    QCPAGEDESC* Page(const char* name, QCPAGECALLBACK callback = HalfPage) {
        return CreateChartPage(name, host, nullptr, "Simulator", callback, nullptr, 8, 8,
                               0x54000000, 0, 0, 0, 0, 0);
    }
    // Gives null for no graph as well as for several, so a caller's null check also proves that
    // there is exactly one.
    static QCGRAPHDESC* OnlyGraph(QCPAGEDESC* page) {
        const auto graphs = qc::GraphsOfPage(page);
        return graphs.size() == 1 ? graphs.front() : nullptr;
    }

    HWND host = nullptr;
    std::vector<int> endCodes;
    std::vector<int> errors;
    qc::EndProgramHook oldEnd;
    qc::ErrorReportHook oldReport;
};

TEST_F(ChartWindowsTest, FirstPageSetsTheKitUpAndSecondOnlyCreatesItsPage) {
    // The kit counts its setups over the whole process, so only the difference from this starting
    // value means anything.
    const int initTops = qc::InitTopCount();
    QCPAGEDESC* first = Page("ONE");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ChartTopDescriptor.initialised, 1);
    EXPECT_EQ(ChartTopDescriptor.ownerWindow, host);
    EXPECT_EQ(ChartTopDescriptor.realSize, 8);
    EXPECT_EQ(ChartDeviceDescriptor, GETDEVDESC());
    EXPECT_EQ(first->pageWindow != nullptr, true);
    EXPECT_EQ(first->built, 1) << "painted before the call returned";
    EXPECT_EQ(GraphBuilds, 1) << "the graph callback ran inside the page's creation";

    QCPAGEDESC* second = Page("TWO");
    ASSERT_NE(second, nullptr);
    // Still one call after two pages: the version is asked for during setup, and the second page
    // finds the kit already set up.
    EXPECT_EQ(VersionCalls, 1);
    EXPECT_EQ(qc::InitTopCount(), initTops + 1);
    EXPECT_EQ(GraphBuilds, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ChartWindowsTest, PageFillsItsParentAndWearsItsBackgroundOutsideTheGraph) {
    QCPAGEDESC* page = Page("FILL");
    ASSERT_NE(page, nullptr);
    RECT hostClient, pageClient;
    GetClientRect(host, &hostClient);
    GetClientRect(page->pageWindow, &pageClient);
    EXPECT_EQ(pageClient.right, hostClient.right);
    EXPECT_EQ(pageClient.bottom, hostClient.bottom);
    EXPECT_EQ(GetDlgCtrlID(page->pageWindow), page->pageNumber);
    const QImage picture = WindowPicture(page->pageWindow);
    ASSERT_FALSE(picture.isNull());
    // Three quarters across lies to the right of the graph, which ends at half the width, so the
    // page's own background is sampled.
    EXPECT_EQ(QColor(picture.pixel(pageClient.right * 3 / 4, pageClient.bottom / 2)),
              QColor(128, 128, 128));
    QCGRAPHDESC* graph = OnlyGraph(page);
    ASSERT_NE(graph, nullptr);
    const QImage graphPicture = WindowPicture(graph->graphWindow);
    EXPECT_EQ(QColor(graphPicture.pixel(graphPicture.width() / 2, graphPicture.height() / 2)),
              QColor(192, 192, 192));
    // Column 0 is the graph's left border, while the point checked above lies well inside it.
    EXPECT_EQ(QColor(graphPicture.pixel(0, graphPicture.height() / 2)), QColor(128, 128, 128))
        << "frame in grey";
}

TEST_F(ChartWindowsTest, NameOfALivePageIsRefusedUntilThatPageEnds) {
    QCPAGEDESC* page = Page("SAME");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Page("SAME"), nullptr);
    // Destroying the window is enough to free the name; no separate call deletes the page.
    DestroyWindow(page->pageWindow);
    EXPECT_NE(Page("SAME"), nullptr) << "the page was deleted with its window";
}

TEST_F(ChartWindowsTest, DestroyingThePageWindowDeletesThePageAndItsGraphs) {
    QCPAGEDESC* page = Page("GONE");
    ASSERT_NE(page, nullptr);
    // Copied first, because the page descriptor is deleted along with its window and may not be
    // read afterwards.
    HWND pageWindow = page->pageWindow;
    ASSERT_NE(OnlyGraph(page), nullptr);
    DestroyWindow(pageWindow);
    // The stale pointer serves only as a key for the kit to look up; the test itself does not
    // follow it.
    EXPECT_FALSE(WGISPAGEDESCVALID(page));
    EXPECT_TRUE(qc::GraphsOfPage(page).empty());
}

struct VersionCase {
    DWORD version;
    bool accepted;
};
// GoogleTest finds this overload by argument lookup and prints the case in words instead of as raw
// bytes.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << "version 0x" << std::hex << c.version << (c.accepted ? " accepted" : " refused");
}
class ChartVersionTest : public ChartWindowsTest,
                         public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ChartVersionTest, OlderThan310IsRefusedWithTheCriticalError) {
    // This must come after SetUp, which puts 3.10 back, and before the first page, which triggers
    // the version check.
    ReportedVersion = GetParam().version;
    QCPAGEDESC* page = Page("VERSION");
    if (GetParam().accepted) {
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(errors.empty());
        EXPECT_TRUE(endCodes.empty());
    } else {
        EXPECT_EQ(page, nullptr);
        EXPECT_EQ(errors, std::vector<int>{66});
        EXPECT_EQ(endCodes.size(), 1u) << "critical: the kit ends the program";
        // A refused version leaves the kit marked as not set up, while abortFlag records that a
        // critical error occurred.
        EXPECT_EQ(ChartTopDescriptor.initialised, 0);
        EXPECT_EQ(ChartTopDescriptor.abortFlag, 1);
    }
}

// The major version decides first and the minor only on a tie. 4.0 passes although its minor is 0,
// and 2.95 fails although its minor is 95. Comparing the raw words would go wrong: 0x0903 (3.09)
// is larger than 0x0004 (4.0), yet must be refused.
INSTANTIATE_TEST_SUITE_P(Versions, ChartVersionTest,
                         ::testing::Values(VersionCase{0x0A03, true},     // 3.10
                                           VersionCase{0x5F03, true},     // 3.95
                                           VersionCase{0x0004, true},     // 4.0
                                           VersionCase{0x0003, false},    // 3.0
                                           VersionCase{0x0903, false},    // 3.09
                                           VersionCase{0x5F02, false}));  // 2.95

TEST_F(ChartWindowsTest, EraseBackgroundAnswersOneWithoutDrawing) {
    QCPAGEDESC* page = Page("ERASE");
    ASSERT_NE(page, nullptr);
    QCGRAPHDESC* graph = OnlyGraph(page);
    ASSERT_NE(graph, nullptr);
    const QImage pageBefore = WindowPicture(page->pageWindow);
    const QImage graphBefore = WindowPicture(graph->graphWindow);
    // Cleared by hand so that the 1 expected further down can only come from the erase message.
    graph->fullRedraw = 0;
    HDC dc = GetDC(page->pageWindow);
    // An answer of 1 tells Windows that the background is taken care of, so it does not fill it,
    // which would flicker before the next paint.
    EXPECT_EQ(SendMessage(page->pageWindow, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(page->pageWindow, dc);
    EXPECT_EQ(
        SendMessage(graph->graphWindow, WM_ERASEBKGND, reinterpret_cast<WPARAM>(graph->ownDC), 0),
        1);
    EXPECT_EQ(graph->fullRedraw, 1);
    EXPECT_EQ(WindowPicture(page->pageWindow), pageBefore);
    EXPECT_EQ(WindowPicture(graph->graphWindow), graphBefore);
}

TEST_F(ChartWindowsTest, BuiltGraphWithEmptyUpdateRegionIsNotRepainted) {
    QCPAGEDESC* page = Page("EMPTY");
    QCGRAPHDESC* graph = OnlyGraph(page);
    ASSERT_NE(graph, nullptr);
    // A mark the kit did not draw: only a real repaint removes it.
    HDC dc = GetDC(graph->graphWindow);
    SetPixel(dc, 20, 20, RGB(255, 0, 0));
    ReleaseDC(graph->graphWindow, dc);
    // Empties the update region, so the WM_PAINT sent by hand below finds nothing to paint.
    ValidateRect(graph->graphWindow, nullptr);
    graph->fullRedraw = 0;  // a paint that ran to its end would set it again
    EXPECT_EQ(SendMessage(graph->graphWindow, WM_PAINT, 0, 0), 0);
    EXPECT_EQ(graph->fullRedraw, 0) << "returned before beginning a paint";
    EXPECT_EQ(QColor(WindowPicture(graph->graphWindow).pixel(20, 20)), QColor(255, 0, 0));
    EXPECT_EQ(GraphBuilds, 1);

    // UpdateWindow paints at once instead of waiting for the message loop. The background then
    // covers the red mark, and the graph callback is not run a second time.
    InvalidateRect(graph->graphWindow, nullptr, TRUE);
    UpdateWindow(graph->graphWindow);
    EXPECT_EQ(QColor(WindowPicture(graph->graphWindow).pixel(20, 20)), QColor(192, 192, 192));
    EXPECT_EQ(graph->fullRedraw, 1);
    EXPECT_EQ(GraphBuilds, 1) << "built once";
}

TEST_F(ChartWindowsTest, MouseAndKeysAreAbsorbedAndThePositionKept) {
    QCPAGEDESC* page = Page("INPUT");
    QCGRAPHDESC* graph = OnlyGraph(page);
    ASSERT_NE(graph, nullptr);
    const QImage before = WindowPicture(graph->graphWindow);
    struct Input {
        UINT msg;
        WORD x, y;
    };
    // Each message carries its own coordinates, so a position kept from the message before would
    // be caught. Moves, presses, releases and double clicks are each represented.
    for (const Input& in : {Input{WM_MOUSEMOVE, 5, 6}, Input{WM_LBUTTONDOWN, 17, 23},
                            Input{WM_RBUTTONDBLCLK, 40, 2}, Input{WM_MBUTTONUP, 1, 90}}) {
        EXPECT_EQ(SendMessage(graph->graphWindow, in.msg, MK_LBUTTON, MAKELPARAM(in.x, in.y)), 0);
        EXPECT_EQ(ChartDeviceDescriptor->mouseX, in.x);
        EXPECT_EQ(ChartDeviceDescriptor->mouseY, in.y);
    }
    for (UINT msg : {WM_KEYDOWN, WM_CHAR, WM_KEYUP})
        EXPECT_EQ(SendMessage(graph->graphWindow, msg, 'A', 1), 0);
    EXPECT_EQ(WindowPicture(graph->graphWindow), before);
}

// The kit answers in 16 bits while LRESULT is wider. Passed on without its sign, the -1 would
// arrive as 65535.
TEST_F(ChartWindowsTest, ControlMessagesGoToTheKitAndComeBackSignExtended) {
    QCPAGEDESC* page = Page("CONTROLS");
    QCGRAPHDESC* graph = OnlyGraph(page);
    ASSERT_NE(graph, nullptr);
    // Not from one of the kit's controls: the kit answers -1 (0xFFFF as 16 bits).
    for (UINT msg : {WM_COMMAND, WM_HSCROLL, WM_VSCROLL, WM_DRAWITEM})
        EXPECT_EQ(SendMessage(graph->graphWindow, msg, 0, 0), -1) << msg;
}

TEST_F(ChartWindowsTest, CommandsToAPageDoNothing) {
    QCPAGEDESC* page = Page("COMMAND");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SendMessage(page->pageWindow, WM_COMMAND, 1, 0), 0);
    // Called directly, without going through the window. The 0 matters for WM_CREATE, where -1
    // would make window creation fail.
    EXPECT_EQ(PageFallbackProc(page->pageWindow, WM_CREATE, 0, 0), 0);
    EXPECT_EQ(PageFallbackProc(page->pageWindow, WM_SIZE, 0, 0), 0);
    EXPECT_TRUE(WGISPAGEDESCVALID(page));
}

TEST_F(ChartWindowsTest, UpdatingADataSetRedrawsOnlyTheGraphsBoundToIt) {
    QCPAGEDESC* page = Page("TWOMETERS", TwoMeters);
    ASSERT_NE(page, nullptr);
    auto graphs = qc::GraphsOfPage(page);
    ASSERT_EQ(graphs.size(), 2u);
    // The order in which the kit returns the graphs is not relied upon; A is recognised by its
    // left edge, which was given as exactly 0.0.
    QCGRAPHDESC* a = graphs[0]->left == 0.0 ? graphs[0] : graphs[1];
    QCGRAPHDESC* b = a == graphs[0] ? graphs[1] : graphs[0];
    EXPECT_EQ(WRDEFINEDYNDATASET("TestA", 1, "DEG", nullptr, 0), MeterSetA)
        << "same name, same set";
    EXPECT_NE(MeterSetA, MeterSetB);
    HDC dc = GetDC(b->graphWindow);
    // A foreign red pixel in B, which any repaint of B would wipe out. It is how the test sees
    // that B was left alone.
    SetPixel(dc, 3, 3, RGB(255, 0, 0));
    ReleaseDC(b->graphWindow, dc);
    // Samples a point at an offset from the dial's centre. y grows downwards, so dy = -20 lies
    // above the centre, and only the needle is dark enough there.
    auto dark = [](QCGRAPHDESC* g, int dx, int dy) {
        const QImage pic = WindowPicture(g->graphWindow);
        const QColor c = pic.pixelColor(pic.width() / 2 + dx, pic.height() / 2 + dy);
        return c.lightness() < 60;
    };
    ASSERT_TRUE(dark(a, 0, -20)) << "needle of A at 0: up";
    const double east = 90;
    // No message loop runs between this call and the next picture, so the bound graph has to be
    // repainted within the call.
    WRUPDATEDATA(MeterSetA, &east, nullptr);
    EXPECT_TRUE(dark(a, 20, 0)) << "redrawn at once: right";
    EXPECT_FALSE(dark(a, 0, -20));
    EXPECT_EQ(QColor(WindowPicture(b->graphWindow).pixel(3, 3)), QColor(255, 0, 0))
        << "the other graph was not repainted";
    EXPECT_TRUE(dark(b, 0, -20));
}

TEST_F(ChartWindowsTest, GraphWindowWithoutAPageIsACriticalErrorOnItsFirstPaint) {
    // This page also builds its own graph, which is why the count below is 2 and not 1.
    ASSERT_NE(Page("SETUP"), nullptr);  // registers the kit's classes
    // The descriptor lives on the stack and the window points to it, so the window must be
    // destroyed before the test returns.
    QCGRAPHDESC orphan{};
    orphan.callback = CountingGraph;
    orphan.recording = 1;
    HWND hwnd = CreateWindow(QC_GRAPH_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, host, nullptr,
                             nullptr, &orphan);
    ASSERT_NE(hwnd, nullptr);
    // The kit's window procedure finds its descriptor through this slot, so it has to be filled
    // before the first paint is forced.
    SetWindowLongPtr(hwnd, QC_GRAPH_DESC_SLOT, reinterpret_cast<LONG_PTR>(&orphan));
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    EXPECT_EQ(GraphBuilds, 2) << "its callback ran first";
    // A different code from the 66 of a refused version, so the two critical errors can be told
    // apart.
    EXPECT_EQ(errors, std::vector<int>{65});
    EXPECT_EQ(endCodes.size(), 1u);
    EXPECT_EQ(ChartTopDescriptor.abortFlag, 1);
    DestroyWindow(hwnd);
}

TEST(ChartColours, EveryIndexGivesItsColourRefAndOthersBlack) {
    struct Colour {
        int index;
        int r, g, b;
    };
    // RGB puts red into the lowest byte, so index 1 with 0, 0, 128 is 0x800000. The last three
    // rows lie outside the table, below it as well as above, and give black instead of reading
    // past its ends.
    const Colour table[] = {
        {0, 0, 0, 0},        {1, 0, 0, 128},      {2, 0, 128, 0},      {3, 0, 128, 128},
        {4, 128, 0, 0},      {5, 128, 0, 128},    {6, 128, 128, 0},    {7, 192, 192, 192},
        {8, 128, 128, 128},  {9, 0, 0, 255},      {10, 0, 255, 0},     {11, 0, 255, 255},
        {12, 255, 0, 0},     {13, 255, 0, 255},   {14, 255, 255, 0},   {15, 255, 255, 255},
        {16, 166, 202, 240}, {17, 192, 220, 192}, {18, 160, 160, 164}, {19, 255, 251, 240},
        {20, 0, 0, 0},       {-1, 0, 0, 0},       {255, 0, 0, 0},
    };
    for (const Colour& c : table)
        EXPECT_EQ(WGGETRGBCOLOR(c.index), RGB(c.r, c.g, c.b)) << "index " << c.index;
}

TEST_F(ChartWindowsTest, ResizingTheHostMovesTheGraph) {
    QCPAGEDESC* page = Page("RESIZE");
    QCGRAPHDESC* graph = OnlyGraph(page);
    ASSERT_NE(graph, nullptr);
    // The graph's edges are fractions that are applied again to the new size: 200 * 0.5 = 100 and
    // 100 * 0.999 = 99.9, cut down to 99.
    MoveWindow(page->pageWindow, 0, 0, 200, 100, TRUE);
    RECT r;
    GetClientRect(graph->graphWindow, &r);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 99);
}

}  // namespace
