// The display windows, their dials and lamps, and the Window commands.
#include "app/display/display_windows.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "app/data/program_state.h"
#include "app/display/display_window_state.h"
#include "app/display/window_commands.h"
#include "app/tracking/command_conditions.h"
#include "platform/chart/chart_drawing.h"
#include "platform/chart/qc_kit.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "resources/resource_ids.h"
#include "tests/support/window_helpers.h"

namespace {

// The frame's client window stands in as the parent of the display windows.
class DisplayWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No test in this fixture expects a critical kit error, so the hook turns one into a test
        // failure and lets the process go on.
        oldEnd = qc::SetEndProgramHook([](int) { ADD_FAILURE() << "the kit ended the program"; });
        client = new TWindow(nullptr, "client");
        client->Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        client->Attr.X = 0, client->Attr.Y = 0, client->Attr.W = 560, client->Attr.H = 420;
        client->Create();
        // The state is global. Cleared, it says that no display window was created yet, so the
        // first toggle in a test creates one.
        DisplayWindowState = DisplayWindowStates{};
        azimutButton = std::make_unique<TButtonGadget>(CM_WINDOW_AZIMUT, CM_WINDOW_AZIMUT);
        elevationButton = std::make_unique<TButtonGadget>(CM_WINDOW_ELEVATION, CM_WINDOW_ELEVATION);
        statusButton = std::make_unique<TButtonGadget>(CM_WINDOW_STATUS, CM_WINDOW_STATUS);
        savedButtons = WindowButtons;
        // WindowButtons holds plain pointers, while the fixture's unique_ptrs own the gadgets. The
        // saved set must be put back before the gadgets are destroyed, or the global would point
        // to freed memory.
        WindowButtons = {azimutButton.get(), elevationButton.get(), statusButton.get()};
    }
    void TearDown() override {
        // Comes first, so that the display windows go while the test's buttons and its kit hook
        // are still in place.
        delete client;  // deletes the display windows with it
        WindowButtons = savedButtons;
        qc::SetEndProgramHook(oldEnd);
    }

    // Opens the window by the same command the menu uses. The command toggles, so a second call in
    // the same test would hide the window again; the object is returned either way.
    AzimutWin* OpenAzimut() {
        CmToggleAzimutWindow(client);
        return DisplayWindowState.Azimut.Object;
    }
    ElevWin* OpenElevation() {
        CmToggleElevationWindow(client);
        return DisplayWindowState.Elevation.Object;
    }
    StatusWin* OpenStatus() {
        CmToggleStatusWindow(client);
        return DisplayWindowState.Status.Object;
    }

    // Null unless the page has exactly one graph, which is what each dial page should hold.
    static QCGRAPHDESC* GraphOf(QCPAGEDESC* page) {
        const auto graphs = qc::GraphsOfPage(page);
        return graphs.size() == 1 ? graphs.front() : nullptr;
    }

    // Whether the dial's needle covers the point at that angle and fraction of the radius.
    static bool NeedleAt(QCGRAPHDESC* graph, double cx, double cy, double size, double angle,
                         double fraction) {
        // Only centre and size are filled in, and the kit's own geometry code turns them into
        // pixels. The sampled point therefore follows the window's real size. Angles run
        // counterclockwise from the right, so 90 is the top.
        qc::ArcMeter m;
        m.centreX = cx, m.centreY = cy, m.size = size;
        const QImage picture = WindowPicture(graph->graphWindow);
        const qc::MeterGeometry g =
            qc::GeometryOf(m, QRectF(0, 0, picture.width(), picture.height()));
        const QColor c =
            picture.pixelColor(qc::PolarPoint(g, angle, fraction * g.radius).toPoint());
        // All three channels must be dark, so a strongly coloured mark is not mistaken for the
        // needle.
        return c.red() < 60 && c.green() < 60 && c.blue() < 60;
    }

    // Colour at the centre of a lamp, as a person sees the client window.
    QColor LampColour(int handle) {
        HWND lamp = qc::LampWindow(handle);
        RECT r;
        GetWindowRect(lamp, &r);
        // The centre is worked out in screen coordinates and then moved into the client's, because
        // the picture below is of the client and not of the lamp.
        POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ScreenToClient(client->GetHandle(), &centre);
        // Grabbing the whole client, and not just the lamp, also catches a lamp that is hidden or
        // covered by another window.
        const QImage seen = ClientWidgetOfWindow(client->GetHandle())->grab().toImage();
        return seen.pixelColor(centre.x, centre.y);
    }

    // A plain pointer, because TearDown deletes it at a set point, before the buttons and the hook
    // are put back.
    TWindow* client = nullptr;
    std::unique_ptr<TButtonGadget> azimutButton, elevationButton, statusButton;
    WindowButtonSet savedButtons{};
    qc::EndProgramHook oldEnd;
};

TEST_F(DisplayWindowsTest, WindowsHaveTheirStylePlaceAndSize) {
    struct Expected {
        TWindow* window;
        const char* title;
        int x, y, w, h;
    };
    // The three windows tile the client without overlapping: the two dials side by side take up
    // 500 by 250 and the status window starts at y = 250. Together they need 500 by 350, which
    // fits into 560 by 420.
    for (const Expected& e : {Expected{OpenAzimut(), "Azimut", 0, 0, 250, 250},
                              Expected{OpenElevation(), "Elevation", 250, 0, 250, 250},
                              Expected{OpenStatus(), "Rotorstatus", 0, 250, 400, 100}}) {
        ASSERT_NE(e.window, nullptr) << e.title;
        EXPECT_STREQ(e.window->GetCaption(), e.title);
        EXPECT_EQ(e.window->Attr.Style, 0x54C20000u);
        // Without a system menu the title bar has no close box either, so the user cannot close
        // the window from there.
        EXPECT_EQ(GetWindowLongPtr(e.window->GetHandle(), GWL_STYLE) & WS_SYSMENU, 0);
        EXPECT_EQ(e.window->Attr.X, e.x);
        EXPECT_EQ(e.window->Attr.Y, e.y);
        EXPECT_EQ(e.window->Attr.W, e.w);
        EXPECT_EQ(e.window->Attr.H, e.h);
        EXPECT_TRUE(e.window->IsWindowVisible());
    }
    EXPECT_NE(DisplayWindowState.Azimut.Object->Page, nullptr);
    EXPECT_NE(DisplayWindowState.Elevation.Object->Page, nullptr);
    EXPECT_NE(DisplayWindowState.Status.Object->Page, nullptr);
    EXPECT_NE(AzimutDataSet, 0);
    EXPECT_NE(ElevationDataSet, 0);
    EXPECT_NE(AzimutDataSet, ElevationDataSet);
    // Data sets are known by name: defining one again returns the existing number, which shows
    // that the azimuth dial is bound to "hData2".
    EXPECT_EQ(WRDEFINEDYNDATASET("hData2", 1, "DEG", nullptr, 0), AzimutDataSet);
}

TEST_F(DisplayWindowsTest, WindowCommandCreatesHidesAndShowsWithItsButtonAndCheckMark) {
    HMENU menu = CreatePopupMenu();
    // Azimut and Status start out with a mark although neither window exists, so the function has
    // to clear marks and not only set them.
    AppendMenu(menu, MF_STRING | MF_CHECKED, CM_WINDOW_AZIMUT, "&Azimut");
    AppendMenu(menu, MF_STRING, CM_WINDOW_ELEVATION, "&Elevation");
    AppendMenu(menu, MF_STRING | MF_CHECKED, CM_WINDOW_STATUS, "&Status");
    auto checked = [&](UINT id) {
        return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };

    SetWindowCheckMarks(menu);
    EXPECT_FALSE(checked(CM_WINDOW_AZIMUT)) << "never created: no mark, whatever the menu held";
    EXPECT_FALSE(checked(CM_WINDOW_STATUS));

    struct Step {
        std::uint8_t state;
        TButtonGadget::TState button;
        bool visible;
    };
    // The cycle runs twice, because showing a hidden window takes another path than creating it.
    // The rounds after the first must bring back the same object.
    const Step steps[] = {{DisplayShown, TButtonGadget::Down, true},
                          {DisplayHidden, TButtonGadget::Up, false},
                          {DisplayShown, TButtonGadget::Down, true},
                          {DisplayHidden, TButtonGadget::Up, false}};
    AzimutWin* first = nullptr;
    for (const Step& s : steps) {
        CmToggleAzimutWindow(client);
        if (!first) first = DisplayWindowState.Azimut.Object;
        EXPECT_EQ(DisplayWindowState.Azimut.Object, first) << "created once";
        EXPECT_EQ(DisplayWindowState.Azimut.State, s.state);
        EXPECT_EQ(azimutButton->GetButtonState(), s.button);
        EXPECT_EQ(first->IsWindowVisible(), s.visible);
        SetWindowCheckMarks(menu);
        EXPECT_EQ(checked(CM_WINDOW_AZIMUT), s.visible);
        EXPECT_FALSE(checked(CM_WINDOW_ELEVATION));
    }
    // One toggle leaves the status window shown and two leave the elevation window hidden. The
    // azimuth window ended hidden after its four steps, so the three marks must be kept apart.
    CmToggleStatusWindow(client);
    CmToggleElevationWindow(client);
    CmToggleElevationWindow(client);
    SetWindowCheckMarks(menu);
    EXPECT_FALSE(checked(CM_WINDOW_AZIMUT));
    EXPECT_FALSE(checked(CM_WINDOW_ELEVATION)) << "hidden";
    EXPECT_TRUE(checked(CM_WINDOW_STATUS));
    EXPECT_EQ(elevationButton->GetButtonState(), TButtonGadget::Up);
    EXPECT_EQ(statusButton->GetButtonState(), TButtonGadget::Down);
    DestroyMenu(menu);
}

TEST_F(DisplayWindowsTest, DestructorReturnsTheStateToNotCreated) {
    StatusWin* status = OpenStatus();
    ASSERT_NE(status, nullptr);
    // Deleted directly, without the toggle command, so it is the destructor itself that has to
    // clear the global pointer. Otherwise the next command would use a deleted object.
    delete status;
    EXPECT_EQ(DisplayWindowState.Status.State, DisplayNotCreated);
    EXPECT_EQ(DisplayWindowState.Status.Object, nullptr);
    // The next command creates a new one.
    EXPECT_NE(OpenStatus(), nullptr);
    EXPECT_EQ(DisplayWindowState.Status.State, DisplayShown);
}

TEST(WindowCommandEnabler, EnabledExactlyWithARotator) {
    EXPECT_FALSE(WindowCommandAvailable(0));
    EXPECT_TRUE(WindowCommandAvailable(1));
    // Negative ports count as a rotator too; only 0 means that there is none.
    EXPECT_TRUE(WindowCommandAvailable(-3));
    // RotatorPort is a global shared with other tests, so its value is put back at the end.
    const std::int8_t saved = RotatorPort;
    for (std::int8_t port : {std::int8_t(0), std::int8_t(2)}) {
        RotatorPort = port;
        TCommandEnabler ce(CM_WINDOW_AZIMUT);
        EnableWindowCommand(ce);
        EXPECT_TRUE(ce.WasHandled());
        EXPECT_EQ(ce.GetEnabled(), port != 0);
        EXPECT_EQ(ce.GetCheck(), -1) << "no check mark from the enabler";
    }
    RotatorPort = saved;
}

// One reading and the screen angle it should give. The two dials differ in direction of zero:
// azimuth starts at the top, elevation at the left.
struct NeedleCase {
    bool azimuth;
    double degrees;
    double angle;  // where the needle points on the screen
};

void PrintTo(const NeedleCase& c, std::ostream* os) {
    *os << (c.azimuth ? "azimuth " : "elevation ") << c.degrees << " points at " << c.angle;
}

class DialNeedleTest : public DisplayWindowsTest,
                       public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(DialNeedleTest, UpdatePointsTheNeedle) {
    const NeedleCase& c = GetParam();
    QCGRAPHDESC* graph = nullptr;
    if (c.azimuth) {
        AzimutWin* w = OpenAzimut();
        graph = GraphOf(w->Page);
        UpdateAzimutMeter(w, c.degrees);
    } else {
        ElevWin* w = OpenElevation();
        graph = GraphOf(w->Page);
        UpdateElevationMeter(w, c.degrees);
    }
    ASSERT_NE(graph, nullptr);
    // One number serves as both x and y of the centre. The azimuth dial sits in the middle, while
    // the elevation dial shows a quarter circle around a point at the lower right.
    const double cx = c.azimuth ? 0.5 : 0.8, size = c.azimuth ? 0.48 : 0.8;
    // Beyond the readout under the azimuth dial's centre.
    for (double f : {0.62, 0.72})
        EXPECT_TRUE(NeedleAt(graph, cx, cx, size, c.angle, f)) << c.degrees << " at " << f;
    // Points 30 degrees to either side must be light, or a dial that was dark all over would pass
    // as well.
    for (double off : {-30.0, 30.0})
        EXPECT_FALSE(NeedleAt(graph, cx, cx, size, c.angle + off, 0.7)) << c.degrees << off;
}

// Within the scale, azimuth points at 90 minus the value and elevation at 180 minus it: 225 gives
// -135, which is 225, and 60 gives 120. Beyond an end the needle stops 4 degrees past it, however
// far the value goes. So 370 gives 86 and not 80, and -20 gives 94; for elevation, -10 gives 184
// and 100 gives 86.
INSTANTIATE_TEST_SUITE_P(Values, DialNeedleTest,
                         ::testing::Values(NeedleCase{true, 0, 90}, NeedleCase{true, 90, 0},
                                           NeedleCase{true, 270, 180}, NeedleCase{true, 225, 225},
                                           NeedleCase{true, 370, 86}, NeedleCase{true, -20, 94},
                                           NeedleCase{false, 0, 180}, NeedleCase{false, 90, 90},
                                           NeedleCase{false, 60, 120}, NeedleCase{false, -10, 184},
                                           NeedleCase{false, 100, 86}));

TEST_F(DisplayWindowsTest, HidingAndShowingKeepsTheDialAndTheLamps) {
    AzimutWin* az = OpenAzimut();
    StatusWin* st = OpenStatus();
    UpdateAzimutMeter(az, 135);
    // 0x0081 sets bits 0 and 7, the two ends of one row. Azimuth 135 should point at 90 - 135 =
    // -45, which is 315.
    UpdateStatusLeds(st, 0x0081);
    CmToggleAzimutWindow(client);
    CmToggleStatusWindow(client);
    CmToggleAzimutWindow(client);
    CmToggleStatusWindow(client);
    ASSERT_TRUE(az->IsWindowVisible());
    QCGRAPHDESC* graph = GraphOf(az->Page);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(NeedleAt(graph, 0.5, 0.5, 0.48, 315, 0.6));
    EXPECT_EQ(LampColour(StatusLeds[0]), QColor(0, 255, 0));
    EXPECT_EQ(LampColour(StatusLeds[7]), QColor(0, 255, 0));
    EXPECT_EQ(LampColour(StatusLeds[1]), QColor(192, 192, 192));

    // The timer goes on feeding hidden windows; showing them shows the last values.
    CmToggleAzimutWindow(client);
    CmToggleStatusWindow(client);
    // Both windows are hidden at this point. The values must be kept and appear on showing,
    // without another update.
    UpdateAzimutMeter(az, 45);
    UpdateStatusLeds(st, 0x0002);
    CmToggleAzimutWindow(client);
    CmToggleStatusWindow(client);
    // Lets paints that are still waiting in the event loop happen before the pictures are taken.
    kulmo_test::RunLoopFor(50);
    EXPECT_TRUE(NeedleAt(graph, 0.5, 0.5, 0.48, 45, 0.6));
    // The needle's old place must be clean again, which shows that the dial was repainted and not
    // just drawn over.
    EXPECT_FALSE(NeedleAt(graph, 0.5, 0.5, 0.48, 315, 0.6));
    EXPECT_EQ(LampColour(StatusLeds[0]), QColor(192, 192, 192));
    EXPECT_EQ(LampColour(StatusLeds[1]), QColor(0, 255, 0));
}

TEST_F(DisplayWindowsTest, LampsFollowTheirBitsLeftToRight) {
    StatusWin* st = OpenStatus();
    ASSERT_NE(st, nullptr);
    ASSERT_NE(StatusLedGraph, nullptr);
    // The upper row holds bits 7..0 from the left, the lower row bits 15..8; lamp k of a row
    // stands at 0.1 + 0.11 k of the graph's width, the rows at 0.4 and 0.8 of its height, each
    // lamp a square of 0.04 of the width.
    RECT graph;
    GetClientRect(StatusLedGraph->graphWindow, &graph);
    const double width = graph.right, height = graph.bottom;
    for (int bit = 0; bit < 16; ++bit) {
        // Bit 0 gives k = 7 and stands at 0.1 + 0.77 = 0.87 of the width, bit 7 gives k = 0 and
        // stands at 0.1. Bit 8 starts over at the right end of the lower row.
        const int k = 7 - bit % 8;
        const double x = (0.1 + 0.11 * k) * width, y = (bit < 8 ? 0.4 : 0.8) * height;
        RECT r;
        GetWindowRect(qc::LampWindow(StatusLeds[bit]), &r);
        // Window rectangles are in screen coordinates, while the expected places are relative to
        // the graph. One pixel of tolerance allows for rounding fractions to whole pixels.
        POINT topLeft{r.left, r.top};
        ScreenToClient(StatusLedGraph->graphWindow, &topLeft);
        const double side = r.right - r.left;
        EXPECT_NEAR(topLeft.x + side / 2, x, 1.0) << "bit " << bit;
        EXPECT_NEAR(topLeft.y + (r.bottom - r.top) / 2.0, y, 1.0) << "bit " << bit;
        EXPECT_NEAR(side, 0.04 * width, 1.0) << "bit " << bit;
        EXPECT_EQ(r.bottom - r.top, side) << "bit " << bit;
    }

    // 0x00A9 comes twice because the kit only flips lamps: a repeated status must not turn them
    // off again. Going on to 0x8001, bits 3, 5 and 7 go out, bit 15 lights up and bit 0 must stay
    // lit. The last two values switch all lamps on and off.
    for (std::uint16_t status : {std::uint16_t(0x00A9), std::uint16_t(0x00A9),
                                 std::uint16_t(0x8001), std::uint16_t(0xFFFF), std::uint16_t(0)}) {
        UpdateStatusLeds(st, status);
        EXPECT_EQ(st->ShownStatus, status);
        for (int bit = 0; bit < 16; ++bit) {
            const bool on = (status >> bit) & 1;
            // Both the kit's record and the visible colour are checked, since a lamp could be
            // switched without being repainted.
            EXPECT_EQ(qc::LampIsOn(StatusLeds[bit]), on) << std::hex << status << " bit " << bit;
            EXPECT_EQ(LampColour(StatusLeds[bit]), on ? QColor(0, 255, 0) : QColor(192, 192, 192))
                << std::hex << status << " bit " << bit;
        }
    }
}

TEST_F(DisplayWindowsTest, ALampFlipsWhateverTheStateArgument) {
    OpenStatus();
    const int lamp = StatusLeds[3];
    // The lamp starts unlit, and the 0 passed here still lights it. Code that wants a certain
    // state has to know the present one and call only when it differs.
    WRCHANGEBUTTONSTATE(StatusLedGraph, lamp, 0);
    EXPECT_TRUE(qc::LampIsOn(lamp));
    WRCHANGEBUTTONSTATE(StatusLedGraph, lamp, 1);
    EXPECT_FALSE(qc::LampIsOn(lamp));
}

TEST_F(DisplayWindowsTest, WindowWithoutAPageStaysUsable) {
    // Another live page already holds the azimuth window's page name.
    TWindow other(client, "other");
    other.Attr.Style = WS_CHILD | WS_VISIBLE;
    other.Attr.X = 300, other.Attr.Y = 300, other.Attr.W = 50, other.Attr.H = 50;
    other.Create();
    // Page names are unique among live pages, so the azimuth window's own request for "PAGE2" is
    // refused and its Page stays null.
    ASSERT_NE(CreateChartPage("PAGE2", other.GetHandle(), nullptr, "x", nullptr, nullptr, 8, 8,
                              DisplayPageStyle, 0, 0, 0, 0, 0),
              nullptr);
    AzimutWin* az = OpenAzimut();
    ASSERT_NE(az, nullptr);
    EXPECT_EQ(az->Page, nullptr);
    // An update without a page has to be a harmless no-op, as is toggling the window afterwards.
    UpdateAzimutMeter(az, 10);
    CmToggleAzimutWindow(client);
    CmToggleAzimutWindow(client);
    EXPECT_TRUE(az->IsWindowVisible());
}

TEST_F(DisplayWindowsTest, Screenshots) {
    AzimutWin* az = OpenAzimut();
    ElevWin* el = OpenElevation();
    StatusWin* st = OpenStatus();
    struct Shot {
        double azimuth, elevation;
        std::uint16_t status;
        const char* name;
    };
    // The last shot lies outside both scales, 370 above the azimuth range and -3 below the
    // elevation range, so it shows the needles at their stops. Its status 0x8F0F lights bits 0 to
    // 3, 8 to 11 and 15.
    for (const Shot& s : {Shot{0, 0, 0x0000, "display_windows_start"},
                          Shot{123.45, 37.5, 0x00A9, "display_windows_tracking"},
                          Shot{370, -3, 0x8F0F, "display_windows_beyond_ends"}}) {
        UpdateAzimutMeter(az, s.azimuth);
        UpdateElevationMeter(el, s.elevation);
        UpdateStatusLeds(st, s.status);
        // Only the saving is checked; the look of the pictures is left to a person.
        EXPECT_FALSE(kulmo_test::SaveScreenshot(client->GetHandle(), s.name).isEmpty());
    }
}

}  // namespace
