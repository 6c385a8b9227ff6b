// Window objects: creation with their children, painting, message entries and destruction.
#include "platform/classlib/window.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/classlib/dc.h"
#include "platform/classlib/frame_window.h"
#include "platform/classlib/gadget_window.h"
#include "platform/classlib/xmsg.h"
#include "platform/winapi/styles.h"
#include "tests/support/leak_check.h"

namespace {

// Counts Probe destructor runs. It lives outside the class because tests read it after the probe
// is gone, and SetUp zeroes it so that each fixture test starts from 0.
int destroyedObjects = 0;

class Probe : public TWindow {
  public:
    explicit Probe(TWindow* parent) : TWindow(parent) {}
    ~Probe() override { ++destroyedObjects; }
    // The handle is sampled after the base class has done its own setup, and the counter lets a
    // test prove that a second Create on the parent does not run this again.
    void SetupWindow() override {
        TWindow::SetupWindow();
        setupHadHandle = GetHandle() != nullptr;
        ++setups;
    }
    void Paint(TDC& dc, bool erase, TRect& rect) override {
        ++paints;
        lastRect = rect;
        lastErase = erase;
        // GetClipBox answers in the logical coordinates of dc, so the box can be compared directly
        // with the update rectangle passed in as rect.
        RECT clip;
        GetClipBox(dc, &clip);
        clipBox = clip;
    }
    bool CanClose() override { return allowClose; }
    // 42 is an arbitrary marker: seeing it come back from SendMessage shows that this entry, not
    // default handling, answered the message.
    LRESULT EvCtlColor(WPARAM, LPARAM) { return 42; }
    void EvSize(UINT type, const TSize& size) override {
        TWindow::EvSize(type, size);
        lastSize = size;
    }

    int setups = 0;
    bool setupHadHandle = false;
    int paints = 0;
    TRect lastRect;
    TRect clipBox;
    bool lastErase = false;
    bool allowClose = true;
    TSize lastSize;

    DECLARE_RESPONSE_TABLE(Probe);
};

DEFINE_RESPONSE_TABLE1(Probe, TWindow)
EV_MESSAGE(WM_CTLCOLOR, EvCtlColor), END_RESPONSE_TABLE;

class WindowObjectTest : public ::testing::Test {
  protected:
    // Only top is created explicitly. The probe gets its window through its parent, so both Attr
    // blocks have to be filled in before top->Create().
    void SetUp() override {
        destroyedObjects = 0;
        top = new TFrameWindow(nullptr, "Top");
        top->Attr.X = top->Attr.Y = 10;
        top->Attr.W = 300;
        top->Attr.H = 200;
        child = new Probe(top);
        child->Attr.X = 10;
        child->Attr.Y = 20;
        child->Attr.W = 100;
        child->Attr.H = 50;
        top->Create();
        top->ShowWindow(SW_SHOW);
    }
    // Deleting top also deletes the probe, so child is never deleted here. A test that deletes top
    // itself must set it to nullptr, which makes this delete do nothing.
    void TearDown() override { delete top; }
    TFrameWindow* top = nullptr;
    Probe* child = nullptr;
};

TEST_F(WindowObjectTest, ChildrenAreCreatedAndSetUpWithTheirParent) {
    ASSERT_TRUE(child->IsWindow());
    EXPECT_EQ(child->setups, 1);
    EXPECT_TRUE(child->setupHadHandle);
    EXPECT_EQ(GetParent(child->GetHandle()), top->GetHandle());
    EXPECT_EQ(child->lastSize, TSize(100, 50));
    EXPECT_TRUE(top->Create()) << "creating again does nothing";
    EXPECT_EQ(child->setups, 1);
}

TEST_F(WindowObjectTest, PaintGetsTheUpdateRectangleAndIsClippedToIt) {
    // Flushes whatever painting creation and showing left pending. Without it the update region
    // could cover more than the small rectangle invalidated below, and the paint count would not
    // start clean.
    child->UpdateWindow();
    child->paints = 0;
    child->InvalidateRect(TRect(5, 6, 25, 16), false);
    child->UpdateWindow();
    ASSERT_EQ(child->paints, 1);
    EXPECT_EQ(child->lastRect, TRect(5, 6, 25, 16));
    EXPECT_EQ(child->clipBox, TRect(5, 6, 25, 16));
}

TEST_F(WindowObjectTest, MessageEntriesComeBeforeTheDefault) {
    EXPECT_EQ(child->SendMessage(WM_CTLCOLOR, 0, 0), 42);
    EXPECT_EQ(child->SendMessage(WM_USER + 5, 0, 0), 0);
}

TEST_F(WindowObjectTest, CloseAsksCanCloseFirst) {
    // A refused close must leave the window standing, and top's own answer must turn false because
    // of the child. Once the child agrees, the same call destroys the window but not the object.
    child->allowClose = false;
    child->CloseWindow();
    EXPECT_TRUE(child->IsWindow());
    EXPECT_FALSE(top->CanClose()) << "a frame asks its children";
    child->allowClose = true;
    child->CloseWindow();
    EXPECT_FALSE(child->IsWindow());
    EXPECT_EQ(destroyedObjects, 0) << "the object outlives its window";
}

TEST_F(WindowObjectTest, DeletingTheParentDeletesChildObjectsAndWindows) {
    // Both handles are copied first, because the objects that hold them no longer exist after the
    // delete.
    HWND childHandle = child->GetHandle();
    HWND topHandle = top->GetHandle();
    delete top;
    top = nullptr;
    EXPECT_EQ(destroyedObjects, 1);
    EXPECT_FALSE(IsWindow(childHandle));
    EXPECT_FALSE(IsWindow(topHandle));
}

TEST(WindowObject, ChildWithoutParentWindowCannotBeCreated) {
    TWindow parent(nullptr);
    // The parent object exists but Create was never called on it, so there is no window to attach
    // to. The orphan is registered with parent, whose destructor deletes it.
    auto* orphan = new TWindow(&parent);
    EXPECT_THROW(orphan->Create(), xmsg);
}

TEST(DrawingObjects, MeasuringAndMemoryContextsLoseNothing) {
    if (const char* why = leak_check::WhyNoCheck()) GTEST_SKIP() << why;
    leak_check::ExpectEachLosesNothing({
        {"font height", [] { EXPECT_GT(TFont("Liberation Sans", -12).GetHeight(), 0); }},
        {"gadget window's average character width",
         [] {
             TGadgetWindow bar(nullptr);
             EXPECT_GT(bar.GetFontAverageWidth(), 0);
         }},
        {"memory context with a bitmap selected",
         [] {
             TMemoryDC dc;
             TBitmap picture(dc, 20, 10);
             dc.SelectObject(picture);
             dc.TextOut(0, 0, "x");
         }},
    });
}

}  // namespace
