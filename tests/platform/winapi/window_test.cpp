// Windows, window procedures, messages and painting through the window system.
#include "platform/winapi/windows/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "platform/winapi/drawing/device_context.h"
#include "platform/winapi/drawing/drawing.h"
#include "platform/winapi/drawing/gdi_objects.h"
#include "platform/winapi/menus/menu.h"
#include "platform/winapi/windows/message_loop.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "tests/support/leak_check.h"

namespace {

// Drives windows through creation, messages, painting, input and destruction, and checks what
// reaches their window procedure. The recording procedure logs each message in a shared list
// before it answers; tests search that list by window or message and often clear it first, so that
// only the step under test counts. The fixture gives each test a fresh top-level window of the
// recording class. Other window procedures and classes come in where a test needs a window that
// keeps its own text or is erased with a class brush.
struct Seen {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Seen> seen;
void* createParam = nullptr;
RECT paintRect;
int eraseAnswer = 1;

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Logged before it is handled, so a message sent from within another one, such as the erase
    // message inside BeginPaint, comes later in the list than the outer one.
    seen.push_back({hwnd, msg, wParam, lParam});
    switch (msg) {
        case WM_CREATE:
            // Kept so that the fixture can check that the last argument of CreateWindow arrives
            // here unchanged.
            createParam = reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams;
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            // The update rectangle as BeginPaint reports it, for the tests to compare after the
            // paint.
            paintRect = ps.rcPaint;
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return eraseAnswer;
        case WM_CTLCOLOR:
            // Any answer but 0 would do: the test of a destroyed window expects 0 and so can tell
            // that this procedure was not called.
            return 77;
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

const char* RecordingClass() {
    // A class name can be registered only once, so later calls skip it. If the registration fails
    // the flag stays false and the next call tries again.
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc;
        // CS_OWNDC gives each window a device context of its own, which the test of the kept text
        // colour relies on.
        wc.style = CS_OWNDC | CS_DBLCLKS;
        wc.lpfnWndProc = RecordingProc;
        // Room for one 8-byte value at offset 0, which the window data test stores and reads back.
        wc.cbWndExtra = 8;
        wc.lpszClassName = "RecordingWindow";
        registered = RegisterClass(&wc) != 0;
    }
    return "RecordingWindow";
}

// Keeps the order of arrival, so positions in the result can be compared to see which message came
// first.
std::vector<UINT> Messages(HWND hwnd) {
    std::vector<UINT> out;
    for (const Seen& s : seen)
        if (s.hwnd == hwnd) out.push_back(s.msg);
    return out;
}

bool Contains(const std::vector<UINT>& list, UINT msg) {
    return std::find(list.begin(), list.end(), msg) != list.end();
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        seen.clear();
        createParam = nullptr;
        eraseAnswer = 1;
        // Only its address matters. It is compared within SetUp, since the pointer is of no use
        // once this function has returned.
        int marker = 0;
        top = CreateWindow(RecordingClass(), "Top", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr,
                           nullptr, nullptr, &marker);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(createParam, &marker);
    }
    void TearDown() override {
        // Some tests destroy the window themselves.
        if (IsWindow(top)) DestroyWindow(top);
    }
    HWND top = nullptr;
};

TEST_F(WindowTest, CreationSendsCreateThenSize) {
    const auto list = Messages(top);
    const auto create = std::find(list.begin(), list.end(), WM_CREATE);
    const auto size = std::find(list.begin(), list.end(), WM_SIZE);
    ASSERT_NE(create, list.end());
    ASSERT_NE(size, list.end());
    EXPECT_LT(create - list.begin(), size - list.begin());
    // WM_NCCREATE comes before all others, WM_CREATE included.
    EXPECT_EQ(list.front(), WM_NCCREATE);
}

TEST_F(WindowTest, ClassNameTakenTwiceIsRefused) {
    WNDCLASS wc;
    wc.lpfnWndProc = RecordingProc;
    // Differs only in case from the class that the fixture has already registered, so the refusal
    // shows that class names ignore case.
    wc.lpszClassName = "recordingwindow";
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr),
              nullptr);
}

TEST_F(WindowTest, ChildGeometryAndClientRect) {
    // For a child window the menu argument carries its number, here 7, by which GetDlgItem finds
    // it below.
    HWND child = CreateWindow(RecordingClass(), "", WS_CHILD | WS_VISIBLE, 5, 6, 40, 30, top,
                              reinterpret_cast<HMENU>(uintptr_t(7)), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    RECT r;
    ASSERT_TRUE(GetClientRect(child, &r));
    // The child has no border or caption, so its client area is as large as the window.
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 30);
    EXPECT_EQ(GetDlgItem(top, 7), child);
    EXPECT_EQ(GetParent(child), top);
    seen.clear();
    MoveWindow(child, 0, 0, 60, 20, TRUE);
    ASSERT_TRUE(Contains(Messages(child), WM_SIZE));
    // Searches from the end, because the last WM_SIZE holds the final size even if the move sent
    // more than one.
    const Seen& last = *std::find_if(seen.rbegin(), seen.rend(), [&](const Seen& s) {
        return s.hwnd == child && s.msg == WM_SIZE;
    });
    // The low word is the new width and the high word the new height.
    EXPECT_EQ(LOWORD(last.lParam), 60);
    EXPECT_EQ(HIWORD(last.lParam), 20);
}

TEST_F(WindowTest, InvalidateAndUpdateEraseThenPaintTheUpdateRegion) {
    // Settles any painting still due from the creation, so that the rectangle below is the only
    // invalid area.
    UpdateWindow(top);
    seen.clear();
    RECT r{10, 20, 50, 60};
    InvalidateRect(top, &r, TRUE);
    RECT update;
    // FALSE asks for the rectangle without erasing, so the erase is still due when the paint
    // comes.
    EXPECT_TRUE(GetUpdateRect(top, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.bottom, 60);
    UpdateWindow(top);
    const auto list = Messages(top);
    const auto erase = std::find(list.begin(), list.end(), WM_ERASEBKGND);
    const auto paint = std::find(list.begin(), list.end(), WM_PAINT);
    ASSERT_NE(erase, list.end());
    ASSERT_NE(paint, list.end());
    // WM_PAINT is logged first, and its BeginPaint then sends WM_ERASEBKGND, which gets the later
    // place.
    EXPECT_LT(paint - list.begin(), erase - list.begin()) << "erasing happens inside BeginPaint";
    EXPECT_EQ(paintRect.left, 10);
    EXPECT_EQ(paintRect.top, 20);
    EXPECT_EQ(paintRect.right, 50);
    EXPECT_EQ(paintRect.bottom, 60);
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE)) << "BeginPaint empties the update region";
    seen.clear();
    UpdateWindow(top);
    EXPECT_FALSE(Contains(Messages(top), WM_PAINT)) << "nothing invalid, no paint";
}

TEST_F(WindowTest, InvalidateWithoutEraseSendsNoEraseMessage) {
    UpdateWindow(top);
    seen.clear();
    // A null rectangle stands for the whole client area.
    InvalidateRect(top, nullptr, FALSE);
    UpdateWindow(top);
    EXPECT_TRUE(Contains(Messages(top), WM_PAINT));
    EXPECT_FALSE(Contains(Messages(top), WM_ERASEBKGND));
}

TEST_F(WindowTest, OwnDcKeepsItsStateBetweenUses) {
    HDC a = GetDC(top);
    SetTextColor(a, RGB(1, 2, 3));
    ReleaseDC(top, a);
    HDC b = GetDC(top);
    // The same handle comes back with the text colour set before the release; a context shared
    // between windows need not keep it.
    EXPECT_EQ(a, b);
    EXPECT_EQ(GetTextColor(b), RGB(1, 2, 3));
    ReleaseDC(top, b);
}

TEST_F(WindowTest, DestroyReachesParentAndChildrenOnce) {
    HWND child =
        CreateWindow(RecordingClass(), "", WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
    // From here on only the messages of the destruction count. Each window must get WM_DESTROY
    // exactly once, although the child is destroyed by way of its parent.
    seen.clear();
    EXPECT_TRUE(DestroyWindow(top));
    auto count = [](HWND h) {
        return std::count_if(seen.begin(), seen.end(),
                             [h](const Seen& s) { return s.hwnd == h && s.msg == WM_DESTROY; });
    };
    EXPECT_EQ(count(top), 1);
    EXPECT_EQ(count(child), 1);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
    // The recording procedure would answer 77, so 0 means that it was not reached.
    EXPECT_EQ(SendMessage(top, WM_CTLCOLOR, 0, 0), 0) << "a dead handle answers nothing";
}

TEST_F(WindowTest, WindowDataAndProperties) {
    SetWindowLongPtr(top, 0, 1234);
    EXPECT_EQ(GetWindowLongPtr(top, 0), 1234);
    EXPECT_EQ(GetWindowLongPtr(top, 100), 0) << "outside the extra bytes";
    int value = 5;
    SetProp(top, "page", &value);
    EXPECT_EQ(GetProp(top, "page"), &value);
    // Removing a property hands back the stored pointer, and the next lookup finds nothing.
    EXPECT_EQ(RemoveProp(top, "page"), &value);
    EXPECT_EQ(GetProp(top, "page"), nullptr);
}

TEST_F(WindowTest, PostedMessageArrivesFromTheLoopOnly) {
    seen.clear();
    PostMessage(top, WM_USER + 1, 3, 4);
    // Posting only queues the message; the procedure sees it once the loop has run.
    EXPECT_FALSE(Contains(Messages(top), WM_USER + 1));
    ProcessPendingMessages();
    EXPECT_TRUE(Contains(Messages(top), WM_USER + 1));
}

TEST_F(WindowTest, RealMouseAndKeyInputBecomeMessages) {
    ShowWindow(top, SW_SHOW);
    QWidget* client = ClientWidgetOfWindow(top);
    ASSERT_NE(client, nullptr);
    client->activateWindow();
    client->setFocus();
    // Lets the activation and the focus change finish, so that their messages are gone from the
    // list before the input starts and the keys go to this widget.
    QApplication::processEvents();
    seen.clear();
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
    QTest::keyClick(client, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(client, Qt::Key_Return);
    QApplication::processEvents();
    auto find = [](UINT msg, WPARAM w) {
        return std::find_if(seen.begin(), seen.end(),
                            [=](const Seen& s) { return s.msg == msg && s.wParam == w; });
    };
    // Found by the message alone, as its wParam carries the state of buttons and keys. The
    // position is in lParam, x in the low word and y in the high word.
    auto down = std::find_if(seen.begin(), seen.end(),
                             [](const Seen& s) { return s.msg == WM_LBUTTONDOWN; });
    ASSERT_NE(down, seen.end());
    EXPECT_EQ(LOWORD(down->lParam), 12);
    EXPECT_EQ(HIWORD(down->lParam), 34);
    EXPECT_NE(find(WM_LBUTTONUP, 0), seen.end());
    EXPECT_NE(find(WM_KEYDOWN, 'M'), seen.end());
    EXPECT_NE(find(WM_CHAR, 13), seen.end()) << "Ctrl+M gives character 13";
    EXPECT_NE(find(WM_KEYDOWN, VK_RETURN), seen.end());
    // M is the 13th letter, so Ctrl+M gives character 13, the same as Enter. Exactly two such
    // messages also show that neither key is reported twice.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const Seen& s) { return s.msg == WM_CHAR && s.wParam == 13; }),
              2)
        << "Enter gives character 13 too";
}

TEST_F(WindowTest, AltLetterGivesSystemCharacterAsTyped) {
    ShowWindow(top, SW_SHOW);
    QWidget* client = ClientWidgetOfWindow(top);
    client->activateWindow();
    client->setFocus();
    QApplication::processEvents();
    struct Case {
        Qt::KeyboardModifiers mods;
        WPARAM expected;
    };
    // The character follows Shift, 'e' or 'E', while the key message carries the key code 'E' both
    // times.
    for (const Case& c :
         {Case{Qt::AltModifier, 'e'}, Case{Qt::AltModifier | Qt::ShiftModifier, 'E'}}) {
        seen.clear();
        QTest::keyClick(client, Qt::Key_E, c.mods);
        auto it = std::find_if(seen.begin(), seen.end(),
                               [](const Seen& s) { return s.msg == WM_SYSCHAR; });
        ASSERT_NE(it, seen.end());
        EXPECT_EQ(it->wParam, c.expected);
        EXPECT_NE(
            std::find_if(seen.begin(), seen.end(),
                         [](const Seen& s) { return s.msg == WM_SYSKEYDOWN && s.wParam == 'E'; }),
            seen.end());
    }
}

TEST_F(WindowTest, SystemCloseEndsOnlyWindowsWithASystemMenu) {
    struct Case {
        const char* name;
        DWORD style;
        bool child;
        bool closes;
    };
    // What decides is WS_SYSMENU, not the caption or the minimise box. The top-level frame has it
    // too, as part of WS_OVERLAPPEDWINDOW.
    const Case cases[] = {
        {"child with caption and minimise box", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_MINIMIZEBOX,
         true, false},
        {"plain child", WS_CHILD | WS_VISIBLE, true, false},
        {"child with a system menu", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, true, true},
        {"top-level frame", WS_OVERLAPPEDWINDOW, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = CreateWindow(RecordingClass(), c.name, c.style, 0, 0, 120, 80,
                              c.child ? top : nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        SendMessage(w, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(IsWindow(w) == FALSE, c.closes);
        // Windows that refused to close are destroyed here, so the next case starts without them.
        if (IsWindow(w)) DestroyWindow(w);
    }
}

TEST_F(WindowTest, DestroyingATopLevelWindowDestroysItsMenu) {
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 1, "One");
    HMENU bar = CreateMenu();
    // The popup now belongs to the bar and goes with it, which is why both handles are dead in the
    // end.
    AppendMenu(bar, MF_POPUP, reinterpret_cast<uintptr_t>(popup), "File");
    HWND w = CreateWindow(RecordingClass(), "Menu", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                          bar, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(GetMenu(w), bar);
    DestroyWindow(w);
    // -1 means that the handle is no longer a menu; an empty menu would give 0.
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    EXPECT_EQ(GetMenuItemCount(popup), -1);
}

TEST(Release, MemoryContextsGiveBackTheirBitmaps) {
    // Skips the test, with the reason, where losses cannot be measured.
    if (const char* why = leak_check::WhyNoCheck()) GTEST_SKIP() << why;
    leak_check::ExpectEachLosesNothing({
        {"memory context with its own bitmap still selected",
         [] { DeleteDC(CreateCompatibleDC(nullptr)); }},
        {"memory context whose bitmap was put back",
         [] {
             HDC dc = CreateCompatibleDC(nullptr);
             HBITMAP picture = CreateCompatibleBitmap(dc, 10, 10);
             HGDIOBJ old = SelectObject(dc, picture);
             // Puts the context's first bitmap back, so the picture is selected nowhere when it is
             // deleted.
             SelectObject(dc, old);
             DeleteDC(dc);
             DeleteObject(picture);
         }},
        {"memory context deleted with a bitmap selected",
         [] {
             HDC dc = CreateCompatibleDC(nullptr);
             HBITMAP picture = CreateCompatibleBitmap(dc, 10, 10);
             SelectObject(dc, picture);
             // Here the picture is still selected when the context goes. That must release it
             // without deleting it, since it is deleted on its own next.
             DeleteDC(dc);
             DeleteObject(picture);
         }},
    });
}

// A window that keeps its own text, upper-cased, and answers for it itself.
std::string ownText;
LRESULT OwnTextProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SETTEXT:
            ownText = reinterpret_cast<const char*>(lParam);
            // The cast is needed because toupper is undefined for negative values, which a plain
            // char can hold.
            for (char& c : ownText) c = char(std::toupper(static_cast<unsigned char>(c)));
            return TRUE;
        case WM_GETTEXT: {
            // wParam is the size of the buffer with the terminating null, so one less is left for
            // text: 32 bytes take all of "ABC", and the null goes to index 3.
            const int n = std::min(int(ownText.size()), int(wParam) - 1);
            std::memcpy(reinterpret_cast<char*>(lParam), ownText.data(), size_t(n));
            reinterpret_cast<char*>(lParam)[n] = 0;
            return n;
        }
        case WM_GETTEXTLENGTH:
            return LRESULT(ownText.size());
        default:
            return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

TEST_F(WindowTest, WindowTextGoesThroughTheWindowProcedure) {
    seen.clear();
    ASSERT_TRUE(SetWindowText(top, "New title"));
    EXPECT_TRUE(Contains(Messages(top), WM_SETTEXT));
    char text[32];
    EXPECT_EQ(GetWindowText(top, text, sizeof text), 9);
    EXPECT_STREQ(text, "New title");
    EXPECT_TRUE(Contains(Messages(top), WM_GETTEXT));
    EXPECT_EQ(GetWindowTextLength(top), 9);
    // Four bytes hold three characters and the null. The result is the number copied, not the full
    // length of 9.
    EXPECT_EQ(GetWindowText(top, text, 4), 3) << "cut to the buffer";
    EXPECT_STREQ(text, "New");

    WNDCLASS wc;
    wc.lpfnWndProc = OwnTextProc;
    wc.lpszClassName = "OwnTextWindow";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND own = CreateWindow("OwnTextWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, top, nullptr,
                            nullptr, nullptr);
    ASSERT_NE(own, nullptr);
    SetWindowText(own, "abc");
    // The upper case can only come from the window's own procedure, so setting and reading the
    // text both pass through it.
    EXPECT_EQ(ownText, "ABC");
    EXPECT_EQ(GetWindowText(own, text, sizeof text), 3);
    EXPECT_STREQ(text, "ABC");
    EXPECT_EQ(GetWindowTextLength(own), 3);
    // The window goes before its class, since a class with open windows cannot be unregistered.
    DestroyWindow(own);
    UnregisterClass("OwnTextWindow", nullptr);
}

// A 16 by 16 picture of one colour, to serve as an icon.
HICON OneColourIcon(COLORREF colour) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(dc, 16, 16);
    HGDIOBJ old = SelectObject(dc, picture);
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, 16, 16};
    FillRect(dc, &all, brush);
    // Takes the picture out of the context before that is deleted, so the caller gets a bitmap
    // that nothing else uses.
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteDC(dc);
    // The bitmap handle itself serves as the icon. The caller owns it and must delete it.
    return picture;
}

TEST_F(WindowTest, SetIconGivesATopLevelWindowItsWindowIcon) {
    HICON icon = OneColourIcon(RGB(0, 0, 255));
    SendMessage(top, WM_SETICON, 0, reinterpret_cast<LPARAM>(icon));
    DeleteObject(icon);  // the window keeps the picture, not the object
    const QIcon shown = WidgetOfWindow(top)->windowIcon();
    ASSERT_FALSE(shown.isNull());
    // The middle pixel is compared after the icon object has been deleted, so the window must have
    // its own copy of the picture.
    EXPECT_EQ(shown.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 0, 255));
    SendMessage(top, WM_SETICON, 0, 0);
    EXPECT_TRUE(WidgetOfWindow(top)->windowIcon().isNull()) << "a null icon takes it away";
}

TEST_F(WindowTest, EraseWithClassBrushFillsTheBackground) {
    WNDCLASS wc;
    // With the default procedure it is the system that answers the erase message, using the class
    // brush.
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = CreateSolidBrush(RGB(0, 128, 0));
    wc.lpszClassName = "GreenWindow";
    RegisterClass(&wc);
    HWND green = CreateWindow("GreenWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, top, nullptr,
                              nullptr, nullptr);
    UpdateWindow(green);
    // Taken after UpdateWindow, so the erase has already been done when the middle pixel is
    // compared with the brush colour.
    const QImage picture = WindowPicture(green);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(QColor(picture.pixel(10, 10)), QColor(0, 128, 0));
}

}  // namespace
