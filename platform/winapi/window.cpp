// Window classes, handles and the widgets that carry windows.
#include "platform/winapi/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cstring>
#include <set>

#include "platform/winapi/drawing.h"
#include "platform/winapi/gdi_internal.h"
#include "platform/winapi/gdi_objects.h"
#include "platform/winapi/menu.h"
#include "platform/winapi/qt_bridge.h"
#include "platform/winapi/resources.h"
#include "platform/winapi/window_internal.h"

namespace {

// Registered classes stay for the whole run; the table is never torn down at exit.
std::map<std::string, WindowClass*>& Classes() {
    // The keys are lower-cased names, which makes class lookups ignore case; the name as
    // registered is kept in the WindowClass.
    static auto& classes = *new std::map<std::string, WindowClass*>;
    return classes;
}

// Holds each handle from its creation until DestroyWindow takes it out. Membership is tested by
// the pointer's value alone, so asking about a window that is already deleted doesn't read its
// memory.
std::set<HWND>& LiveWindows() {
    static std::set<HWND> live;
    return live;
}

std::string Lower(const char* s) {
    // A null name becomes an empty one, which RegisterClass refuses, so looking up a null class
    // name finds nothing.
    std::string r = s ? s : "";
    for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

int CopyText(const std::string& text, LPSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    // One place is kept for the zero: "Window" into a buffer of 4 becomes "Win" and the answer is
    // 3.
    const int n = std::min<int>(int(text.size()), maxCount - 1);
    std::memcpy(buffer, text.data(), size_t(n));
    buffer[n] = 0;
    return n;
}

// The Qt property that ties a widget to its window. SetHandleOnWidget writes it, WindowOfWidget
// reads it and DestroyWindow clears it on attached widgets.
const char* kHandleProperty = "kulmo_hwnd";

void SetHandleOnWidget(QWidget* w, HWND hwnd) {
    // Stored as quintptr; WindowOfWidget must read it back as the same type.
    w->setProperty(kHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(hwnd)));
}

// Translates a Qt key to a virtual-key code. Letters and digits use their ASCII capitals and
// digits, and F5 becomes VK_F1 + 4. The answer 0 means there is no code, and the Key method then
// skips the key message but may still send a character.
UINT VirtualKeyOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + UINT(key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
            return VK_MENU;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        default:
            return 0;
    }
}

// The character a keystroke produces, as the platform's keyboard translation makes it: Ctrl with
// a letter gives the control character, Enter 13; Alt leaves the character as typed.
int CharacterOf(const QKeyEvent* e) {
    const auto mods = e->modifiers();
    const int key = e->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // n runs from 0 to 25, so Ctrl+C has n = 2 and gives 3, while plain C gives 'a' + 2.
        const int n = key - Qt::Key_A;
        if (mods & Qt::ControlModifier) return n + 1;
        const QString t = e->text();
        // Shift, or a capital that the keyboard produced (Caps Lock).
        const bool upper = (mods & Qt::ShiftModifier) || (!t.isEmpty() && t[0].isUpper());
        return upper ? 'A' + n : 'a' + n;
    }
    switch (key) {
        // These keys are settled before the Ctrl test below, so Ctrl+Enter still gives 13.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
    }
    // Ctrl with anything else produces no character, and so no WM_CHAR.
    if (mods & Qt::ControlModifier) return 0;
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const ushort u = t[0].unicode();
    // A character has to fit one byte, since window texts here are Latin-1; control codes that
    // were not settled above are dropped.
    if (u < 32 || u > 255) return 0;
    return u;
}

UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    UINT k = 0;
    if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
    if (buttons & Qt::RightButton) k |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) k |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
    if (mods & Qt::ControlModifier) k |= MK_CONTROL;
    return k;
}

// The client area of a window: shows the backing picture, turns Qt events into messages.
class SurfaceWidget : public QWidget {
  public:
    SurfaceWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
        // Without tracking, Qt reports movement only while a button is held, and WM_MOUSEMOVE
        // would be missing the rest of the time.
        setMouseTracking(true);
        // Lets both a click and the Tab key give the widget focus, without which it receives no
        // keys.
        setFocusPolicy(Qt::StrongFocus);
        // paintEvent covers what it is asked to from the backing picture, so Qt need not clear the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        SetHandleOnWidget(this, hwnd);
    }
    // Cuts the link to the window. The widget is deleted later than its window, and events that
    // arrive in between must find null here.
    void Forget() { hwnd_ = nullptr; }

  protected:
    bool event(QEvent* e) override {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // triggering a shortcut with it.
        if (e->type() == QEvent::ShortcutOverride && hwnd_) {
            // Keys belong to the window procedures; menu mnemonics come through DefWindowProc.
            e->accept();
            return true;
        }
        return QWidget::event(e);
    }
    // Window procedures draw into the backing picture, not on the widget. This handler lets them
    // bring the picture up to date and then copies the exposed parts to the screen.
    void paintEvent(QPaintEvent* e) override {
        if (!hwnd_ || !winapi_internal::IsLive(hwnd_)) return;
        // A copy is needed because WM_PAINT may destroy the window, and Forget then clears hwnd_.
        HWND h = hwnd_;
        // The picture has to match the widget's size before anything is drawn or copied.
        winapi_internal::ClientResized(h);
        // A part that was merely uncovered is not invalid, so it comes straight from the picture
        // without troubling the procedure.
        if (!h->invalid.isEmpty()) SendMessage(h, WM_PAINT, 0, 0);
        if (!winapi_internal::IsLive(h)) return;
        QPainter p(this);
        for (const QRect& r : e->region()) p.drawImage(r, h->backing, r);
    }
    void resizeEvent(QResizeEvent*) override {
        if (hwnd_ && winapi_internal::IsLive(hwnd_)) winapi_internal::ClientResized(hwnd_);
    }
    void keyPressEvent(QKeyEvent* e) override { Key(e, true); }
    void keyReleaseEvent(QKeyEvent* e) override { Key(e, false); }
    void mousePressEvent(QMouseEvent* e) override {
        UINT m = 0;
        if (e->button() == Qt::LeftButton)
            m = WM_LBUTTONDOWN;
        else if (e->button() == Qt::RightButton)
            m = WM_RBUTTONDOWN;
        else if (e->button() == Qt::MiddleButton)
            m = WM_MBUTTONDOWN;
        // Buttons other than these three leave m at 0 and send nothing.
        if (m) Mouse(e, m);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // Qt sends this event in place of the second press. A class without CS_DBLCLKS therefore
        // gets a plain button-down, or the second click would be lost to it.
        const bool dbl = hwnd_ && hwnd_->cls && (hwnd_->cls->wc.style & CS_DBLCLKS);
        UINT m = 0;
        if (e->button() == Qt::LeftButton)
            m = dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        else if (e->button() == Qt::RightButton)
            m = dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
        else if (e->button() == Qt::MiddleButton)
            m = dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
        if (m) Mouse(e, m);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        UINT m = 0;
        if (e->button() == Qt::LeftButton)
            m = WM_LBUTTONUP;
        else if (e->button() == Qt::RightButton)
            m = WM_RBUTTONUP;
        else if (e->button() == Qt::MiddleButton)
            m = WM_MBUTTONUP;
        if (m) Mouse(e, m);
    }
    void mouseMoveEvent(QMouseEvent* e) override { Mouse(e, WM_MOUSEMOVE); }
    void leaveEvent(QEvent*) override {
        if (hwnd_ && winapi_internal::IsLive(hwnd_)) SendMessage(hwnd_, WM_MOUSELEAVE, 0, 0);
    }
    void focusInEvent(QFocusEvent*) override {
        if (hwnd_ && winapi_internal::IsLive(hwnd_)) SendMessage(hwnd_, WM_SETFOCUS, 0, 0);
    }
    void focusOutEvent(QFocusEvent*) override {
        if (hwnd_ && winapi_internal::IsLive(hwnd_)) SendMessage(hwnd_, WM_KILLFOCUS, 0, 0);
    }

  private:
    // Common path of the button and move events: builds the message with client coordinates and
    // hands it to DispatchInput rather than to the window directly.
    void Mouse(QMouseEvent* e, UINT message) {
        if (!hwnd_ || !winapi_internal::IsLive(hwnd_)) return;
        const QPoint p = e->position().toPoint();
        MSG msg;
        msg.hwnd = hwnd_;
        msg.message = message;
        // The button that caused the event is counted in, so a press reports itself as held. For a
        // plain move there is no such button and the mask is just what is down.
        msg.wParam = MouseKeys(e->buttons() | e->button(), e->modifiers());
        // A release leaves its own button out: letting go of the left button while the right one
        // is held reports MK_RBUTTON without MK_LBUTTON.
        if (message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP)
            msg.wParam = MouseKeys(e->buttons(), e->modifiers());
        // A drag can leave the widget, so coordinates may be negative: x = -5 travels as 0xFFFB,
        // and a receiver has to read the word as signed.
        msg.lParam = MAKELPARAM(WORD(int16_t(p.x())), WORD(int16_t(p.y())));
        msg.pt.x = p.x();
        msg.pt.y = p.y();
        // Set before the dispatch, so the state is already current while the message is handled.
        winapi_internal::SetCurrentModifiers(e->modifiers());
        winapi_internal::DispatchInput(msg);
    }
    // One keystroke can give two messages: first the key, then, for a press that was not taken,
    // the character it produces. Alt turns both into their WM_SYS forms.
    void Key(QKeyEvent* e, bool down) {
        if (!hwnd_ || !winapi_internal::IsLive(hwnd_)) return;
        const UINT vk = VirtualKeyOf(e->key());
        const bool alt = (e->modifiers() & Qt::AltModifier) != 0;
        winapi_internal::SetCurrentModifiers(e->modifiers());
        // The copy outlives the first dispatch, in which the window may be destroyed and hwnd_
        // cleared.
        HWND h = hwnd_;
        if (vk) {
            MSG msg;
            msg.hwnd = h;
            msg.message =
                down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
            msg.wParam = vk;
            // The low word is a repeat count of 1; a release also has the two top bits set, as
            // Windows does for key-up messages.
            msg.lParam = down ? 1 : LPARAM(0xC0000001u);
            // When DispatchInput reports the key as taken, no character message follows.
            if (winapi_internal::DispatchInput(msg)) return;
        }
        // Releases produce no character, and the window may have gone while the key message was
        // handled.
        if (!down || !winapi_internal::IsLive(h)) return;
        const int ch = CharacterOf(e);
        if (ch == 0) return;
        MSG msg;
        msg.hwnd = h;
        msg.message = alt ? WM_SYSCHAR : WM_CHAR;
        msg.wParam = WPARAM(ch);
        msg.lParam = 1;
        winapi_internal::DispatchInput(msg);
    }

    HWND hwnd_;
};

// A top-level window: the menu bar (when it has one) above the client area.
class TopLevelWidget : public QWidget {
  public:
    explicit TopLevelWidget(HWND hwnd) : hwnd_(hwnd) {
        auto* layout = new QVBoxLayout(this);
        // With no margins and no spacing the client area fills the whole window below the menu
        // bar.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        SetHandleOnWidget(this, hwnd);
    }
    void Forget() { hwnd_ = nullptr; }

  protected:
    void closeEvent(QCloseEvent* e) override {
        // Qt must not close the widget by itself. The request goes to the window procedure
        // instead, which by default turns it into WM_CLOSE and then DestroyWindow, or keeps the
        // window open.
        e->ignore();
        if (hwnd_ && winapi_internal::IsLive(hwnd_)) SendMessage(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
    }

  private:
    HWND hwnd_;
};

// The picture a minimised window shows: its own icon, else its class's, else the program's icon 1.
QImage IconPictureOf(HWND hwnd) {
    if (!hwnd->icon.isNull()) return hwnd->icon;
    // The object's image is used only when its kind is Bitmap, the kind LoadIcon makes.
    if (HICON c = hwnd->cls ? hwnd->cls->wc.hIcon : nullptr;
        c && c->kind == HGDIOBJ__::Kind::Bitmap)
        return c->image;
    return LoadIconPixmap(GetProgramInstance(), 1).toImage();
}

// A child window with a caption: drawn caption bar with a minimise box; moved by the caption.
// Minimised, it shows as an icon with its title below, and its client area is hidden.
class CaptionWidget : public QWidget {
  public:
    static constexpr int kCaption = 18;
    static constexpr int kBorder = 2;
    static constexpr int kIconSize = 32;
    static constexpr int kIconWidth = 76;  // the place one icon takes in its parent
    static constexpr int kIconHeight = 64;
    explicit CaptionWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
        SetHandleOnWidget(this, hwnd);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Forget() { hwnd_ = nullptr; }
    // The client area is what the border leaves on each side and the caption at the top. A frame
    // of 200 by 150 gives a place at (2, 20) of 196 by 128; a frame too small for its border gives
    // 0, not a negative size.
    QRect ClientGeometry() const {
        return QRect(kBorder, kBorder + kCaption, std::max(0, width() - 2 * kBorder),
                     std::max(0, height() - 2 * kBorder - kCaption));
    }
    // A square of 14 pixels at the right end of the caption. In a frame 200 wide it starts at x =
    // 182, y = 4.
    QRect MinimizeBox() const {
        return QRect(width() - kBorder - kCaption + 2, kBorder + 2, kCaption - 4, kCaption - 4);
    }
    bool HasMinimizeBox() const { return hwnd_ && (hwnd_->style & WS_MINIMIZEBOX); }
    bool Iconic() const { return hwnd_ && hwnd_->iconic; }
    // Switches between the icon and the window; the client area keeps its size meanwhile.
    void ShowAsIcon(bool icon) {
        // The icon is drawn over the parent's picture, which shows around it.
        setAttribute(Qt::WA_OpaquePaintEvent, !icon);
        // Only a client area that is a widget of its own is hidden; the frame must stay visible to
        // draw the icon.
        if (hwnd_ && hwnd_->client && hwnd_->client != this) {
            hwnd_->client->setVisible(!icon);
            // resizeEvent leaves the client area alone while the window is iconic, so it is placed
            // again on the way back.
            if (!icon) hwnd_->client->setGeometry(ClientGeometry());
        }
        update();
    }

  protected:
    void resizeEvent(QResizeEvent*) override {
        // While iconic the frame has the icon's size, and fitting the client area to that would
        // lose its real size.
        if (hwnd_ && !hwnd_->iconic && hwnd_->client && hwnd_->client != this)
            hwnd_->client->setGeometry(ClientGeometry());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (Iconic()) {
            PaintIcon(p);
            return;
        }
        p.fillRect(rect(), QColor(192, 192, 192));
        p.setPen(Qt::black);
        // Qt's one-pixel outline falls one pixel beyond the rectangle's width and height, hence
        // the shrinking by 1.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The caption turns blue when the client area itself has the focus; focus in a control
        // inside it leaves the bar grey.
        const bool active = hwnd_ && hwnd_->client && hwnd_->client->hasFocus();
        const QRect bar(kBorder, kBorder, width() - 2 * kBorder, kCaption);
        p.fillRect(bar, active ? QColor(0, 0, 128) : QColor(128, 128, 128));
        p.setPen(Qt::white);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        const QString title = hwnd_ ? QString::fromLatin1(hwnd_->text.c_str()) : QString();
        // The right inset keeps a long title out of the minimise box.
        p.drawText(bar.adjusted(4, 0, -kCaption, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
        if (HasMinimizeBox()) {
            const QRect b = MinimizeBox();
            p.fillRect(b, QColor(192, 192, 192));
            // White on the top and left edges and black on the other two make the box look raised.
            p.setPen(Qt::white);
            p.drawLine(b.topLeft(), b.topRight());
            p.drawLine(b.topLeft(), b.bottomLeft());
            p.setPen(Qt::black);
            p.drawLine(b.bottomLeft(), b.bottomRight());
            p.drawLine(b.topRight(), b.bottomRight());
            p.fillRect(QRect(b.center().x() - 3, b.center().y() + 1, 6, 2), Qt::black);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        if (e->button() != Qt::LeftButton || !hwnd_) return;
        // The box lies inside the caption, so it is tested before the drag; otherwise a click on
        // it would start moving the window.
        if (!hwnd_->iconic && HasMinimizeBox() && MinimizeBox().contains(p)) {
            ShowWindow(hwnd_, SW_MINIMIZE);
            return;
        }
        // An icon can be dragged by any part of it, an open window only by its top 20 pixels,
        // border included.
        if (hwnd_->iconic || p.y() < kBorder + kCaption) {
            dragging_ = true;
            // Keeps the distance from the frame's origin to the pointer. Pressed at (500, 300)
            // with the frame at (100, 50) it is (400, 250), so a pointer at (510, 300) moves the
            // frame to (110, 50). The frame's own coordinates would not do, since they shift as it
            // moves.
            dragStart_ = e->globalPosition().toPoint() - pos();
            if (hwnd_->client && !hwnd_->iconic) hwnd_->client->setFocus();
            raise();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (hwnd_ && hwnd_->iconic) ShowWindow(hwnd_, SW_RESTORE);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (dragging_) move(e->globalPosition().toPoint() - dragStart_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

  private:
    void PaintIcon(QPainter& p) {
        const QImage picture = IconPictureOf(hwnd_);
        // In a cell 76 wide the picture starts at x = 22, which centres its 32 pixels.
        const QRect place((width() - kIconSize) / 2, 2, kIconSize, kIconSize);
        if (!picture.isNull()) {
            p.drawImage(place, picture);
        } else {
            p.fillRect(place, Qt::white);
            p.setPen(Qt::black);
            p.drawRect(place.adjusted(0, 0, -1, -1));
        }
        QFont f = font();
        f.setPixelSize(11);
        p.setFont(f);
        const QString title = QString::fromLatin1(hwnd_->text.c_str());
        // QRect::bottom is the last row inside, here 33, so the title's room starts at 36 and has
        // 28 rows in a cell 64 high.
        const QRect room(0, place.bottom() + 3, width(), height() - place.bottom() - 3);
        QRect label =
            p.boundingRect(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
        // The label hugs the text with 2 pixels on each side and is cut to the widget, because a
        // long wrapped title can need more than the room.
        label = label.adjusted(-2, 0, 2, 0) & rect();
        p.fillRect(label, QColor(0, 0, 128));
        p.setPen(Qt::white);
        p.drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    }

    HWND hwnd_;
    bool dragging_ = false;
    QPoint dragStart_;
};

// Where a child window goes as an icon: the first free place along its parent's bottom edge,
// left to right, then in rows above.
QRect IconPlace(HWND hwnd) {
    // The parent widget gives the area to fill; without one the place is a single cell.
    const QWidget* p = hwnd->outer->parentWidget();
    const int pw = p ? p->width() : CaptionWidget::kIconWidth;
    const int ph = p ? p->height() : CaptionWidget::kIconHeight;
    // A parent 300 wide has 3 columns. One narrower than a cell still gets 1, which also keeps the
    // divisions below from dividing by zero.
    const int columns = std::max(1, pw / CaptionWidget::kIconWidth);
    // Visible minimised siblings take up room where they stand now, which may be off the grid
    // after a drag.
    std::vector<QRect> taken;
    if (hwnd->parent)
        for (HWND s : hwnd->parent->children)
            if (s != hwnd && s->iconic && s->outer && !s->outer->isHidden())
                taken.push_back(s->outer->geometry());
    for (int slot = 0;; ++slot) {
        // With 3 columns and a parent 200 high, slot 4 is column 1 of the second row: x = 76, y =
        // 200 - 2 * 64 = 72.
        const QRect r((slot % columns) * CaptionWidget::kIconWidth,
                      ph - (slot / columns + 1) * CaptionWidget::kIconHeight,
                      CaptionWidget::kIconWidth, CaptionWidget::kIconHeight);
        const bool free = std::none_of(taken.begin(), taken.end(),
                                       [&](const QRect& t) { return t.intersects(r); });
        // An icon standing across cells can block several of them, so the search is bounded: with
        // 2 icons and 3 columns it settles for slot 6 even when that overlaps.
        if (free || slot > int(taken.size()) + columns) return r;
    }
}

// Calls Forget on whichever of the three widget classes this is; other widgets pass through
// untouched.
void ForgetWidget(QWidget* w) {
    if (auto* s = dynamic_cast<SurfaceWidget*>(w)) s->Forget();
    if (auto* t = dynamic_cast<TopLevelWidget*>(w)) t->Forget();
    if (auto* c = dynamic_cast<CaptionWidget*>(w)) c->Forget();
}

// Children live in the parent's client area, so their positions count from its corner, below any
// caption or menu bar.
QWidget* ParentWidgetFor(HWND parent) {
    if (!parent || !winapi_internal::IsLive(parent)) return nullptr;
    return parent->client ? parent->client.data() : parent->outer.data();
}

// Takes the window out of its parent's list but leaves hwnd->parent set; SetParent replaces it
// next, and DestroyWindow deletes the window.
void Unlink(HWND hwnd) {
    if (hwnd->parent && winapi_internal::IsLive(hwnd->parent)) {
        auto& siblings = hwnd->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    }
}

}  // namespace

namespace winapi_internal {

// Accepts null and handles of deleted windows. Since a window procedure can destroy a window
// during a message, callers ask again after sending one.
bool IsLive(HWND hwnd) { return hwnd && LiveWindows().count(hwnd) != 0; }

// Climbs while the window is a WS_CHILD. A window without that style ends the climb even if it has
// a parent, because that parent is its owner.
HWND TopLevelOf(HWND hwnd) {
    while (IsLive(hwnd) && (hwnd->style & WS_CHILD) && hwnd->parent) hwnd = hwnd->parent;
    return IsLive(hwnd) ? hwnd : nullptr;
}

// Brings the backing picture to the client widget's size and tells the procedure through WM_SIZE.
// Paint, resize, move and invalidate all come through here, so whichever notices the new size
// first does the work. Attached widgets draw themselves and have no picture to resize.
void ClientResized(HWND hwnd) {
    if (!IsLive(hwnd) || hwnd->attached || !hwnd->client) return;
    const QSize size = hwnd->client->size();
    // Makes repeated calls cheap and ends the recursion when a WM_SIZE handler leads back here.
    if (size == hwnd->backing.size()) return;
    QImage fresh(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    fresh.fill(Qt::white);
    // The old picture stays in the top left corner, so something sensible shows until the window
    // has repainted.
    if (!hwnd->backing.isNull()) {
        QPainter p(&fresh);
        p.drawImage(0, 0, hwnd->backing);
    }
    // Replaced before WM_SIZE goes out, so drawing done in its handler lands in the new picture.
    hwnd->backing = fresh;
    // The whole area becomes invalid, including the part carried over, since a layout may depend
    // on the size.
    hwnd->invalid = QRegion(QRect(QPoint(0, 0), size));
    hwnd->eraseNeeded = true;
    const UINT kind = hwnd->iconic ? SIZE_MINIMIZED : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(WORD(size.width()), WORD(size.height())));
    if (IsLive(hwnd) && hwnd->client) hwnd->client->update();
}

}  // namespace winapi_internal

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
    const std::string name = Lower(wc->lpszClassName);
    // A name already taken is refused rather than replaced: existing windows point at the
    // registered class.
    if (name.empty() || Classes().count(name)) return 0;
    auto* cls = new WindowClass{*wc, wc->lpszClassName};
    // Points at the copy held by the class, so the caller's name text need not outlive the call.
    cls->wc.lpszClassName = cls->name.c_str();
    Classes()[name] = cls;
    static ATOM next = 0xC000;
    return next++;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto it = Classes().find(Lower(className));
    if (it == Classes().end()) return FALSE;
    // A class with live windows stays, because they read its style, icon and background through
    // their pointer.
    for (HWND h : LiveWindows())
        if (h->cls == it->second) return FALSE;
    delete it->second;
    Classes().erase(it);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
    auto it = Classes().find(Lower(className));
    if (it == Classes().end()) return FALSE;
    // A null out asks merely whether the class exists.
    if (out) *out = it->second->wc;
    return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    void* createParam) {
    auto it = Classes().find(Lower(className));
    if (it == Classes().end()) return nullptr;
    // A child needs a live parent. A top-level window with a dead one is still created, just
    // without an owner.
    if ((style & WS_CHILD) && !winapi_internal::IsLive(parent)) return nullptr;
    WindowClass* cls = it->second;

    HWND hwnd = new HWND__;
    hwnd->cls = cls;
    hwnd->className = cls->name;
    hwnd->proc = cls->wc.lpfnWndProc;
    hwnd->style = style;
    hwnd->exStyle = exStyle;
    hwnd->instance = instance;
    hwnd->parent = winapi_internal::IsLive(parent) ? parent : nullptr;
    hwnd->text = windowName ? windowName : "";
    // The class's extra bytes start as zero and are reached by offset through the window long and
    // word calls.
    hwnd->extra.assign(size_t(std::max(0, cls->wc.cbWndExtra)), 0);
    // One parameter carries two things: the control's number for a child, a menu handle for other
    // windows.
    if (style & WS_CHILD)
        hwnd->id = int(reinterpret_cast<uintptr_t>(menuOrId));
    else
        hwnd->menu = menuOrId;
    // Has to come before the widgets and the first message, as SendMessage and the widgets'
    // handlers ignore a handle that is not live.
    LiveWindows().insert(hwnd);
    if (hwnd->parent) hwnd->parent->children.push_back(hwnd);

    const bool child = (style & WS_CHILD) != 0;
    if (x == CW_USEDEFAULT) x = child ? 0 : 60;
    if (y == CW_USEDEFAULT || y < -30000) y = child ? 0 : 60;
    // The default top-level size leaves room for a tool bar of some twenty buttons.
    if (width == CW_USEDEFAULT) width = child ? 0 : 800;
    if (height == CW_USEDEFAULT || height < -30000) height = child ? 0 : 560;

    if (!child) {
        auto* top = new TopLevelWidget(hwnd);
        auto* surface = new SurfaceWidget(hwnd, top);
        top->layout()->addWidget(surface);
        top->setWindowTitle(QString::fromLatin1(hwnd->text.c_str()));
        if (QWidget* owner = ParentWidgetFor(hwnd->parent)) {
            // The Qt::Window flag keeps it a window of its own while it belongs to the owner's.
            top->setParent(owner->window(), Qt::Window);
        }
        // Follows the change of parent, which in Qt moves a widget back to (0, 0).
        top->setGeometry(x, y, std::max(1, width), std::max(1, height));
        hwnd->outer = top;
        hwnd->client = surface;
    } else if ((style & WS_CAPTION) == WS_CAPTION) {
        // WS_CAPTION is made of two style bits and both must be set; a child with just one of them
        // gets the plain surface below.
        auto* frame = new CaptionWidget(hwnd, ParentWidgetFor(hwnd->parent));
        auto* surface = new SurfaceWidget(hwnd, frame);
        hwnd->outer = frame;
        hwnd->client = surface;
        frame->setGeometry(x, y, std::max(0, width), std::max(0, height));
        surface->setGeometry(frame->ClientGeometry());
    } else {
        // Without a caption a single widget serves as both outer and client, which is why other
        // code compares the two.
        auto* surface = new SurfaceWidget(hwnd, ParentWidgetFor(hwnd->parent));
        surface->setGeometry(x, y, std::max(0, width), std::max(0, height));
        hwnd->outer = surface;
        hwnd->client = surface;
    }
    // An explicit hide keeps Qt from showing the child along with its parent; ShowWindow decides
    // that.
    hwnd->outer->hide();
    if (style & WS_DISABLED) hwnd->outer->setEnabled(false);
    // A layout does not normally run before its widget is shown, so it is run by hand to give the
    // client area its real size for the picture below.
    if (!child && hwnd->outer->layout()) hwnd->outer->layout()->activate();
    // The client area's picture exists from the start, so that contexts work during WM_CREATE;
    // WM_SIZE follows WM_CREATE.
    hwnd->backing = QImage(hwnd->client->size(), QImage::Format_RGB32);
    hwnd->backing.fill(Qt::white);
    // All of it counts as unpainted, so the first showing sends WM_PAINT.
    hwnd->invalid = QRegion(hwnd->backing.rect());
    hwnd->eraseNeeded = true;

    CREATESTRUCT cs;
    cs.lpCreateParams = createParam;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = LONG(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // An answer of 0 cancels the creation. DefWindowProc answers TRUE, so a procedure that passes
    // the message on lets it proceed.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!child && hwnd->menu) winapi_internal::AttachMenuBar(hwnd, hwnd->menu);
    // Here -1 is the refusal; the 0 that DefWindowProc gives means go on.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // The procedure may have destroyed the window during WM_CREATE without refusing it.
    if (!winapi_internal::IsLive(hwnd)) return nullptr;
    // The menu bar or the procedure may have changed the arrangement, so the layout runs again.
    if (!child && hwnd->outer->layout()) hwnd->outer->layout()->activate();
    const QSize size = hwnd->backing.size();
    // Reports the picture's size. If the client widget differs from it by now, ClientResized below
    // adjusts the picture and sends a second WM_SIZE.
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(size.width()), WORD(size.height())));
    if (!winapi_internal::IsLive(hwnd)) return nullptr;
    winapi_internal::ClientResized(hwnd);
    if (winapi_internal::IsLive(hwnd) && (style & WS_VISIBLE)) ShowWindow(hwnd, SW_SHOW);
    return winapi_internal::IsLive(hwnd) ? hwnd : nullptr;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* createParam) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                          instance, createParam);
}

BOOL DestroyWindow(HWND hwnd) {
    // The flag makes a nested call, such as one from a WM_DESTROY handler, return at once.
    if (!winapi_internal::IsLive(hwnd) || hwnd->destroying) return FALSE;
    hwnd->destroying = true;
    if (hwnd->outer) hwnd->outer->hide();
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    // Works on a copy, since each child takes itself out of the list as it goes. The parent hears
    // WM_DESTROY before its children do and WM_NCDESTROY after they are gone.
    const std::vector<HWND> kids = hwnd->children;
    for (HWND c : kids) DestroyWindow(c);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    // Timers, menu and drawing contexts go while the handle is still live and its fields can be
    // read.
    winapi_internal::KillTimersOf(hwnd);
    winapi_internal::DetachMenuBar(hwnd);
    // A top-level window's menu goes with it.
    if (!(hwnd->style & WS_CHILD) && hwnd->menu) DestroyMenu(hwnd->menu);
    hwnd->menu = nullptr;
    winapi_internal::DestroyDCsOf(hwnd);
    Unlink(hwnd);
    // From here on messages to the handle are dropped, which must hold before its memory is freed.
    LiveWindows().erase(hwnd);
    if (!hwnd->attached) {
        // Both widgets let go of the handle first, as they outlast it until Qt deletes them.
        if (hwnd->client) ForgetWidget(hwnd->client);
        if (hwnd->outer) {
            ForgetWidget(hwnd->outer);
            // Deletion waits for the event loop because this call may come from one of the
            // widget's own event handlers. A separate client widget goes with its Qt parent.
            hwnd->outer->deleteLater();
        }
    } else if (hwnd->outer) {
        // An attached widget isn't deleted here; it merely loses its handle, as an invalid
        // QVariant removes the property.
        hwnd->outer->setProperty(kHandleProperty, QVariant());
    }
    delete hwnd;
    return TRUE;
}

// Already FALSE while the window is being destroyed, although IsLive still holds then and messages
// still arrive.
BOOL IsWindow(HWND hwnd) { return winapi_internal::IsLive(hwnd) && !hwnd->destroying; }

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A window without a procedure, which AttachWidgetWindow allows, gets the default handling.
    return proc ? proc(hwnd, msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
}

// Calls the procedure directly and returns its answer; nothing is queued. The window may no longer
// exist when this returns.
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!winapi_internal::IsLive(hwnd)) return 0;
    return CallWindowProc(hwnd->proc, hwnd, msg, wParam, lParam);
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!winapi_internal::IsLive(hwnd)) return 0;
    switch (msg) {
        case WM_NCCREATE:
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            HBRUSH brush = hwnd->cls ? hwnd->cls->wc.hbrBackground : nullptr;
            // An answer of 0 means nothing was erased, and GetUpdateRect then keeps the request to
            // erase pending.
            if (!brush) return 0;
            RECT r;
            GetClipBox(HDC(wParam), &r);
            FillRect(HDC(wParam), &r, brush);
            return 1;
        }
        case WM_SETTEXT:
            winapi_internal::StoreWindowText(hwnd, reinterpret_cast<LPCSTR>(lParam));
            return TRUE;
        case WM_GETTEXT:
            return CopyText(hwnd->text, reinterpret_cast<LPSTR>(lParam), int(wParam));
        case WM_GETTEXTLENGTH:
            return LRESULT(hwnd->text.size());
        case WM_SETICON: {
            const auto icon = reinterpret_cast<HICON>(lParam);
            // The window keeps the image itself, not the icon handle. Null or an object of another
            // kind clears it, and IconPictureOf falls back to the class.
            hwnd->icon = icon && icon->kind == HGDIOBJ__::Kind::Bitmap ? icon->image : QImage();
            if (hwnd->outer && hwnd->iconic) hwnd->outer->update();
            return 0;
        }
        case WM_SYSCOMMAND:
            // Windows keeps the low four bits of the command for itself, so they are masked off
            // before comparing.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    // A window without a system menu offers no way to close it.
                    if (hwnd->style & WS_SYSMENU) SendMessage(hwnd, WM_CLOSE, 0, 0);
                    return 0;
                case SC_MINIMIZE:
                    ShowWindow(hwnd, SW_MINIMIZE);
                    return 0;
                case SC_RESTORE:
                    ShowWindow(hwnd, SW_RESTORE);
                    return 0;
                case SC_KEYMENU: {
                    HWND top = winapi_internal::TopLevelOf(hwnd);
                    // F10 arrives with 0 and activates the bar; WM_SYSCHAR passes the typed
                    // character, which opens the menu with that mnemonic.
                    if (lParam == 0)
                        winapi_internal::ActivateMenuBar(top);
                    else
                        winapi_internal::OpenMenuByMnemonic(top, char(lParam));
                    return 0;
                }
                default:
                    return 0;
            }
        case WM_SYSKEYDOWN:
            if (wParam == VK_F4) {
                HWND top = winapi_internal::TopLevelOf(hwnd);
                // Posted rather than sent, so the key message in progress is finished before the
                // window may go.
                PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
                return 0;
            }
            if (wParam == VK_F10) {
                SendMessage(winapi_internal::TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
            }
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_F10)
                SendMessage(winapi_internal::TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
            else if (wParam == VK_ESCAPE)
                winapi_internal::RegisterPendingMenuMode(winapi_internal::TopLevelOf(hwnd), false);
            return 0;
        case WM_SYSCHAR:
            // Space and control characters are no mnemonics, so Alt+Space and Alt+Enter open no
            // menu.
            if (wParam > ' ')
                SendMessage(winapi_internal::TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU,
                            LPARAM(wParam));
            return 0;
        case WM_CHAR: {
            HWND top = winapi_internal::TopLevelOf(hwnd);
            // In menu mode a plain letter picks a menu as Alt with the letter would. The mode is
            // ended first, so one letter uses it up.
            if (wParam > ' ' && winapi_internal::InMenuMode(top)) {
                winapi_internal::RegisterPendingMenuMode(top, false);
                winapi_internal::OpenMenuByMnemonic(top, char(wParam));
            }
            return 0;
        }
        case WM_CTLCOLOR:
            return 0;
        default:
            return 0;
    }
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
    if (!winapi_internal::IsLive(hwnd) || !hwnd->outer) return FALSE;
    QWidget* w = hwnd->outer;
    // A child that is meant to be visible counts as such even while its parent is hidden, because
    // Qt's isHidden looks at the widget itself.
    const BOOL was = w->isVisible() || (hwnd->style & WS_VISIBLE && !w->isHidden());
    const bool child = (hwnd->style & WS_CHILD) != 0;
    switch (cmdShow) {
        case SW_HIDE:
            w->hide();
            hwnd->style &= ~WS_VISIBLE;
            // Leaves at once: a hidden window is neither raised nor activated.
            return was;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            hwnd->style |= WS_VISIBLE;
            if (child) {
                // Minimising twice must not store the icon's place as the geometry to restore.
                if (!hwnd->iconic) {
                    hwnd->restoreGeometry = w->geometry();
                    const QRect place = IconPlace(hwnd);
                    // Set before the geometry changes, so the frame's resizeEvent leaves the
                    // client area at its full size.
                    hwnd->iconic = true;
                    if (auto* c = dynamic_cast<CaptionWidget*>(w)) {
                        c->ShowAsIcon(true);
                        w->setGeometry(place);
                        // Sent by hand because the client area is hidden but keeps its size, so
                        // ClientResized would notice no change.
                        SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
                    } else {
                        // Here the widget is its own client area and really shrinks, so
                        // ClientResized sends the WM_SIZE, with SIZE_MINIMIZED because iconic is
                        // set.
                        w->setGeometry(place);
                    }
                }
                if (winapi_internal::IsLive(hwnd)) w->show();
            } else {
                hwnd->iconic = true;
                if (cmdShow == SW_SHOWMINNOACTIVE) w->setAttribute(Qt::WA_ShowWithoutActivating);
                w->showMinimized();
            }
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            hwnd->style |= WS_VISIBLE;
            if (hwnd->iconic) {
                // Cleared first, so that the resizing below is reported with SIZE_RESTORED and the
                // frame fits its client area again.
                hwnd->iconic = false;
                if (!child) {
                    w->showNormal();
                } else if (auto* c = dynamic_cast<CaptionWidget*>(w)) {
                    // The frame gets its size before ShowAsIcon, which derives the client area's
                    // place from it.
                    w->setGeometry(hwnd->restoreGeometry);
                    c->ShowAsIcon(false);
                    const QSize size = hwnd->client->size();
                    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                                MAKELPARAM(WORD(size.width()), WORD(size.height())));
                    if (!winapi_internal::IsLive(hwnd)) return was;
                } else {
                    w->setGeometry(hwnd->restoreGeometry);
                }
            }
            w->show();
            break;
        case SW_SHOWMAXIMIZED:
            hwnd->style |= WS_VISIBLE;
            // A child has no maximised form here and is simply shown.
            if (!child)
                w->showMaximized();
            else
                w->show();
            break;
        default:
            hwnd->style |= WS_VISIBLE;
            w->show();
            break;
    }
    if (!child && cmdShow != SW_SHOWNOACTIVATE && cmdShow != SW_SHOWNA &&
        cmdShow != SW_SHOWMINNOACTIVE) {
        w->raise();
        w->activateWindow();
        // Takes the focus only when no widget has it, so focus set by a handler stays where it was
        // put.
        if (hwnd->client && !QApplication::focusWidget()) hwnd->client->setFocus();
    }
    winapi_internal::ClientResized(hwnd);
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    if (!winapi_internal::IsLive(hwnd) || !hwnd->outer) return FALSE;
    // Follows the chain of children up to the top-level window: a child marked visible inside a
    // hidden parent is not visible. Owners are not asked.
    for (HWND h = hwnd; h; h = (h->style & WS_CHILD) ? h->parent : nullptr)
        if (!(h->style & WS_VISIBLE) || h->outer->isHidden()) return FALSE;
    return TRUE;
}

BOOL IsIconic(HWND hwnd) { return winapi_internal::IsLive(hwnd) && hwnd->iconic; }

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    if (!winapi_internal::IsLive(hwnd) || !hwnd->outer) return FALSE;
    hwnd->outer->setGeometry(x, y, std::max(0, width), std::max(0, height));
    // Places the client area at once rather than waiting for the frame's resize event, so that
    // ClientResized below sees the new size.
    if (auto* c = dynamic_cast<CaptionWidget*>(hwnd->outer.data()); c && hwnd->client)
        hwnd->client->setGeometry(c->ClientGeometry());
    if (hwnd->outer->layout()) hwnd->outer->layout()->activate();
    winapi_internal::ClientResized(hwnd);
    if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* r) {
    if (!winapi_internal::IsLive(hwnd) || !r) return FALSE;
    QWidget* w = hwnd->client ? hwnd->client.data() : hwnd->outer.data();
    if (!w) return FALSE;
    // Client coordinates start at 0, so right and bottom are the width and height, one past the
    // last pixel.
    r->left = r->top = 0;
    r->right = w->width();
    r->bottom = w->height();
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* r) {
    if (!winapi_internal::IsLive(hwnd) || !r || !hwnd->outer) return FALSE;
    const QWidget* w = hwnd->outer;
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    r->left = tl.x();
    r->top = tl.y();
    r->right = tl.x() + w->width();
    r->bottom = tl.y() + w->height();
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* p) {
    // Measured from the client area, not the frame: in a captioned child its corner lies at (2,
    // 20) of the frame.
    if (!winapi_internal::IsLive(hwnd) || !p || !hwnd->client) return FALSE;
    const QPoint g = hwnd->client->mapToGlobal(QPoint(p->x, p->y));
    p->x = g.x();
    p->y = g.y();
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
    if (!winapi_internal::IsLive(hwnd) || !p || !hwnd->client) return FALSE;
    const QPoint l = hwnd->client->mapFromGlobal(QPoint(p->x, p->y));
    p->x = l.x();
    p->y = l.y();
    return TRUE;
}

HWND GetParent(HWND hwnd) { return winapi_internal::IsLive(hwnd) ? hwnd->parent : nullptr; }

HWND SetParent(HWND hwnd, HWND newParent) {
    if (!winapi_internal::IsLive(hwnd)) return nullptr;
    HWND old = hwnd->parent;
    // Must run while hwnd->parent is still the old one, whose list it edits.
    Unlink(hwnd);
    hwnd->parent = winapi_internal::IsLive(newParent) ? newParent : nullptr;
    if (hwnd->parent) hwnd->parent->children.push_back(hwnd);
    if (hwnd->outer && (hwnd->style & WS_CHILD)) {
        // Qt hides a widget when its parent changes, so one that was showing is shown again.
        const bool visible = !hwnd->outer->isHidden();
        hwnd->outer->setParent(ParentWidgetFor(hwnd->parent));
        if (visible) hwnd->outer->show();
    }
    return old;
}

HWND GetDlgItem(HWND parent, int id) {
    if (!winapi_internal::IsLive(parent)) return nullptr;
    // Looks at direct children only; with equal numbers the one earlier in the list wins.
    for (HWND c : parent->children)
        if (c->id == id) return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) { return winapi_internal::IsLive(hwnd) ? hwnd->id : 0; }

// Walks the list in the order windows were added; SetParent moves a window to the end of its new
// parent's list, and raising a widget does not change the order.
HWND GetWindow(HWND hwnd, UINT relation) {
    if (!winapi_internal::IsLive(hwnd)) return nullptr;
    if (relation == GW_CHILD) return hwnd->children.empty() ? nullptr : hwnd->children.front();
    if (relation == GW_HWNDNEXT && hwnd->parent) {
        auto& s = hwnd->parent->children;
        auto it = std::find(s.begin(), s.end(), hwnd);
        if (it != s.end() && ++it != s.end()) return *it;
    }
    return nullptr;
}

namespace winapi_internal {

// Stores the text without a message, so DefWindowProc can call it for WM_SETTEXT without starting
// over. Only windows that are not children pass it on as a Qt title; captioned children draw it
// themselves.
void StoreWindowText(HWND hwnd, const char* text) {
    if (!IsLive(hwnd)) return;
    hwnd->text = text ? text : "";
    if (hwnd->outer) {
        if (!(hwnd->style & WS_CHILD))
            hwnd->outer->setWindowTitle(QString::fromLatin1(hwnd->text.c_str()));
        hwnd->outer->update();
    }
}

const std::string& StoredWindowText(HWND hwnd) {
    // A dead handle gets a shared empty text. For a live one the reference is to the window's own
    // text and ends with the window.
    static const std::string none;
    return IsLive(hwnd) ? hwnd->text : none;
}

}  // namespace winapi_internal

// The text goes through the window procedure, so that a control shows it and a window sees it.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!winapi_internal::IsLive(hwnd)) return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                        : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    buffer[0] = 0;
    if (!winapi_internal::IsLive(hwnd)) return 0;
    const LRESULT n =
        SendMessage(hwnd, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer));
    // A procedure may answer WM_GETTEXT itself without ending the text, so the last place is
    // forced to zero.
    buffer[maxCount - 1] = 0;
    // The procedure's count is not taken as it stands: for a buffer of 10, an answer of 50 becomes
    // 9.
    return int(std::clamp<LRESULT>(n, 0, maxCount - 1));
}

int GetWindowTextLength(HWND hwnd) {
    if (!winapi_internal::IsLive(hwnd)) return 0;
    return int(std::max<LRESULT>(0, SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)));
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    if (!winapi_internal::IsLive(hwnd)) return FALSE;
    const BOOL wasDisabled = (hwnd->style & WS_DISABLED) != 0;
    if (enable)
        hwnd->style &= ~WS_DISABLED;
    else
        hwnd->style |= WS_DISABLED;
    if (hwnd->outer) hwnd->outer->setEnabled(enable != 0);
    // WM_ENABLE goes out on a real change only. Enabling a disabled window compares 1 with 0 and
    // sends; enabling an enabled one compares 0 with 0 and does not.
    if (wasDisabled != !enable) SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    // The answer is the former state, TRUE when the window was disabled, and not a sign of
    // success.
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    return winapi_internal::IsLive(hwnd) && !(hwnd->style & WS_DISABLED);
}

HWND SetFocus(HWND hwnd) {
    HWND old = GetFocus();
    if (winapi_internal::IsLive(hwnd)) {
        QWidget* w = hwnd->client ? hwnd->client.data() : hwnd->outer.data();
        if (w) w->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

// The focused Qt widget may lie deep inside a control; WindowOfWidget climbs to the nearest one
// with a live handle.
HWND GetFocus() { return WindowOfWidget(QApplication::focusWidget()); }

HWND SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    if (winapi_internal::IsLive(hwnd) && hwnd->outer) hwnd->outer->window()->activateWindow();
    return old;
}

HWND GetActiveWindow() {
    // Null while no window of this program is active, and the answer is then null too.
    QWidget* w = QApplication::activeWindow();
    HWND h = WindowOfWidget(w);
    return h ? winapi_internal::TopLevelOf(h) : nullptr;
}

HWND GetDesktopWindow() { return nullptr; }

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    if (!winapi_internal::IsLive(hwnd)) return 0;
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(hwnd->proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(hwnd->instance);
        case GWLP_ID:
            return hwnd->id;
        case GWL_STYLE:
            return LONG_PTR(hwnd->style);
        case GWL_EXSTYLE:
            return LONG_PTR(hwnd->exStyle);
        case GWLP_USERDATA:
            return hwnd->userData;
        default:
            break;
    }
    // Other indexes are byte offsets into the class's extra bytes, and the whole value must fit:
    // with 8-byte values and 12 extra bytes, offset 4 is the last that works.
    if (index < 0 || size_t(index) + sizeof(LONG_PTR) > hwnd->extra.size()) return 0;
    LONG_PTR v;
    // Copied bytewise, as an offset need not be aligned.
    std::memcpy(&v, hwnd->extra.data() + index, sizeof v);
    return v;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    if (!winapi_internal::IsLive(hwnd)) return 0;
    const LONG_PTR old = GetWindowLongPtr(hwnd, index);
    switch (index) {
        case GWLP_WNDPROC:
            // Replaces the procedure for later messages. The old one is returned so that the new
            // one can pass messages on with CallWindowProc.
            hwnd->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        case GWLP_HINSTANCE:
            hwnd->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        case GWLP_ID:
            hwnd->id = int(value);
            return old;
        case GWL_STYLE:
            // Changes the stored bits alone; the widgets are not shown, hidden or disabled by it.
            hwnd->style = DWORD(value);
            return old;
        case GWL_EXSTYLE:
            hwnd->exStyle = DWORD(value);
            return old;
        case GWLP_USERDATA:
            hwnd->userData = value;
            return old;
        default:
            break;
    }
    if (index < 0 || size_t(index) + sizeof(LONG_PTR) > hwnd->extra.size()) return 0;
    std::memcpy(hwnd->extra.data() + index, &value, sizeof value);
    return old;
}

WORD GetWindowWord(HWND hwnd, int offset) {
    if (!winapi_internal::IsLive(hwnd) || offset < 0 || size_t(offset) + 2 > hwnd->extra.size())
        return 0;
    WORD v;
    std::memcpy(&v, hwnd->extra.data() + offset, 2);
    return v;
}

WORD SetWindowWord(HWND hwnd, int offset, WORD value) {
    const WORD old = GetWindowWord(hwnd, offset);
    // Two bytes must fit behind the offset, the same test GetWindowWord made for the old value.
    if (!winapi_internal::IsLive(hwnd) || offset < 0 || size_t(offset) + 2 > hwnd->extra.size())
        return 0;
    std::memcpy(hwnd->extra.data() + offset, &value, 2);
    return old;
}

BOOL SetProp(HWND hwnd, LPCSTR name, void* value) {
    if (!winapi_internal::IsLive(hwnd) || !name) return FALSE;
    // Stores the bare pointer under a copy of the name; what it points to stays the caller's, also
    // when the window is destroyed.
    hwnd->props[name] = value;
    return TRUE;
}

void* GetProp(HWND hwnd, LPCSTR name) {
    if (!winapi_internal::IsLive(hwnd) || !name) return nullptr;
    auto it = hwnd->props.find(name);
    return it == hwnd->props.end() ? nullptr : it->second;
}

void* RemoveProp(HWND hwnd, LPCSTR name) {
    void* v = GetProp(hwnd, name);
    if (v) hwnd->props.erase(name);
    return v;
}

BOOL InvalidateRect(HWND hwnd, const RECT* r, BOOL erase) {
    // An attached widget paints itself, so there is no invalid region to keep for it.
    if (!winapi_internal::IsLive(hwnd) || !hwnd->client || hwnd->attached) return FALSE;
    winapi_internal::ClientResized(hwnd);
    const QRect all(QPoint(0, 0), hwnd->client->size());
    // RECT excludes its right and bottom edges while QRect's corners are both inside, hence the
    // minus 1: left 10 and right 20 cover columns 10 to 19. The result is cut to the client area.
    const QRect area =
        r ? QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1)) & all : all;
    if (area.isEmpty()) return TRUE;
    hwnd->invalid += area;
    // The request to erase is added but not withdrawn, so an earlier one survives a later call
    // with erase FALSE.
    if (erase) hwnd->eraseNeeded = true;
    // Qt paints later and may merge several requests; paintEvent then sends one WM_PAINT for all
    // that is invalid.
    hwnd->client->update(area);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* r) {
    if (!winapi_internal::IsLive(hwnd)) return FALSE;
    if (!r)
        hwnd->invalid = QRegion();
    else
        hwnd->invalid -= QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1));
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    if (!winapi_internal::IsLive(hwnd)) return FALSE;
    winapi_internal::ClientResized(hwnd);
    // The procedure draws into the picture before this returns; the update below merely schedules
    // copying it to the screen.
    if (!hwnd->invalid.isEmpty()) SendMessage(hwnd, WM_PAINT, 0, 0);
    if (winapi_internal::IsLive(hwnd) && hwnd->client) hwnd->client->update();
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* r, BOOL erase) {
    if (!winapi_internal::IsLive(hwnd)) return FALSE;
    const QRect b = hwnd->invalid.boundingRect();
    // The edges are built from the width and height because QRect's right and bottom are the last
    // pixels inside, while RECT wants one past them.
    if (r) SetRect(r, b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    if (erase && !b.isEmpty() && hwnd->eraseNeeded) {
        HDC dc = GetDC(hwnd);
        // The request is settled only when the procedure says it has erased.
        if (SendMessage(hwnd, WM_ERASEBKGND, WPARAM(dc), 0)) hwnd->eraseNeeded = false;
        ReleaseDC(hwnd, dc);
    }
    return !b.isEmpty();
}

// Qt side.

QWidget* WidgetOfWindow(HWND hwnd) {
    return winapi_internal::IsLive(hwnd) ? hwnd->outer.data() : nullptr;
}

QWidget* ClientWidgetOfWindow(HWND hwnd) {
    if (!winapi_internal::IsLive(hwnd)) return nullptr;
    return hwnd->client ? hwnd->client.data() : hwnd->outer.data();
}

HWND WindowOfWidget(const QWidget* widget) {
    // Climbs from the widget itself, so the inner parts of a control lead to its window. A handle
    // that is no longer live is passed over and the climb goes on.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kHandleProperty);
        if (v.isValid()) {
            HWND h = reinterpret_cast<HWND>(v.value<quintptr>());
            if (winapi_internal::IsLive(h)) return h;
        }
    }
    return nullptr;
}

// Gives an existing Qt widget a handle, so that it can be addressed as a child window. It has no
// window class and no backing picture, and no creation messages are sent to it.
HWND AttachWidgetWindow(QWidget* widget, HWND parent, int id, WNDPROC proc, LPCSTR className) {
    if (!widget) return nullptr;
    HWND hwnd = new HWND__;
    hwnd->attached = true;
    hwnd->className = className ? className : "";
    hwnd->proc = proc;
    hwnd->outer = widget;
    hwnd->client = widget;
    hwnd->id = id;
    hwnd->parent = winapi_internal::IsLive(parent) ? parent : nullptr;
    hwnd->style = WS_CHILD | (widget->isHidden() ? 0u : WS_VISIBLE);
    LiveWindows().insert(hwnd);
    if (hwnd->parent) {
        hwnd->parent->children.push_back(hwnd);
        // Moves the widget into the parent's client area unless it is there already.
        if (QWidget* pw = ParentWidgetFor(hwnd->parent); pw && widget->parentWidget() != pw)
            widget->setParent(pw);
    }
    SetHandleOnWidget(widget, hwnd);
    // Ties the handle's life to the widget's. When the window was destroyed first, the IsLive test
    // ends the matter; otherwise both pointers are cleared before DestroyWindow, which must not
    // touch a widget that is being torn down.
    QObject::connect(widget, &QObject::destroyed, [hwnd]() {
        if (!winapi_internal::IsLive(hwnd)) return;
        hwnd->outer = nullptr;
        hwnd->client = nullptr;
        DestroyWindow(hwnd);
    });
    return hwnd;
}

QImage WindowPicture(HWND hwnd) {
    if (!winapi_internal::IsLive(hwnd)) return QImage();
    // An attached widget has no picture of its own, so it is rendered afresh; for other windows
    // the backing picture holds the client area as last drawn, without caption or menu bar.
    if (hwnd->attached && hwnd->outer) return hwnd->outer->grab().toImage();
    return hwnd->backing;
}
