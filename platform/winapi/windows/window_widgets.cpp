// The surface and top-level widgets behind windows, and the handle mark on widgets.
#include "platform/winapi/windows/window_widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/winapi/windows/input_translation.h"
#include "platform/winapi/windows/window_internal.h"

namespace winapi_internal {
namespace {

// Turns Qt events on a window's widgets into window messages and paints the client area from the
// backing picture. Mouse and key input goes through DispatchInput, while painting, focus changes
// and closing use SendMessage. The handle is kept twice: in hwnd_ for the widget's own events, and
// as a property under this name, so that it can be read from a plain QWidget. ForgetWidget clears
// only hwnd_.
const char* kHandleProperty = "kulmo_hwnd";

}  // namespace

void SetHandleOnWidget(QWidget* w, HWND hwnd) {
    // Setting an invalid QVariant removes a dynamic property, which is why HandleOnWidget tests
    // isValid().
    w->setProperty(kHandleProperty,
                   hwnd ? QVariant::fromValue(reinterpret_cast<quintptr>(hwnd)) : QVariant());
}

HWND HandleOnWidget(const QWidget* w) {
    const QVariant v = w->property(kHandleProperty);
    return v.isValid() ? reinterpret_cast<HWND>(v.value<quintptr>()) : nullptr;
}

void ForgetWidget(QWidget* w) {
    if (auto* s = dynamic_cast<SurfaceWidget*>(w)) s->Forget();
    if (auto* t = dynamic_cast<TopLevelWidget*>(w)) t->Forget();
    if (auto* c = dynamic_cast<CaptionWidget*>(w)) c->Forget();
}

SurfaceWidget::SurfaceWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
    // Without tracking, Qt reports moves only while a button is held, and WM_MOUSEMOVE would stop
    // in between.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background first; paintEvent covers the exposed region from the
    // backing picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetHandleOnWidget(this, hwnd);
}

bool SurfaceWidget::Live() const { return hwnd_ && IsLive(hwnd_); }

bool SurfaceWidget::event(QEvent* e) {
    // Accepting this event makes Qt deliver the key as an ordinary key press instead of trying its
    // shortcuts.
    if (e->type() == QEvent::ShortcutOverride && hwnd_) {
        // Keys belong to the window procedures; menu mnemonics come through DefWindowProc.
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    if (!Live()) return;
    // A copy, since the WM_PAINT handler may destroy the window; afterwards only h is used until
    // IsLive has confirmed it.
    HWND h = hwnd_;
    ClientResized(h);
    // With nothing invalid, an uncovered area is simply copied again from the backing picture.
    if (!h->invalid.isEmpty()) SendMessage(h, WM_PAINT, 0, 0);
    if (!IsLive(h)) return;
    QPainter p(this);
    for (const QRect& r : e->region()) p.drawImage(r, h->backing, r);
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    if (Live()) ClientResized(hwnd_);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e) {
    if (UINT m = MouseMessageOf(e->button(), ButtonAction::Press, false)) Mouse(e, m);
}

// Qt sends this event in place of the second press, so the class style CS_DBLCLKS is passed on to
// choose the message.
void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    const bool takesDoubleClicks = hwnd_ && hwnd_->cls && (hwnd_->cls->wc.style & CS_DBLCLKS);
    if (UINT m = MouseMessageOf(e->button(), ButtonAction::DoubleClick, takesDoubleClicks))
        Mouse(e, m);
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (UINT m = MouseMessageOf(e->button(), ButtonAction::Release, false)) Mouse(e, m);
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e) { Mouse(e, WM_MOUSEMOVE); }

void SurfaceWidget::Notify(UINT message) {
    if (Live()) SendMessage(hwnd_, message, 0, 0);
}

void SurfaceWidget::Mouse(QMouseEvent* e, UINT message) {
    if (!Live()) return;
    const QPoint p = e->position().toPoint();
    const bool release =
        message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
    MSG msg;
    msg.hwnd = hwnd_;
    msg.message = message;
    // A release reports the buttons still held; anything else includes its own button.
    msg.wParam = MouseKeys(release ? e->buttons() : e->buttons() | e->button(), e->modifiers());
    // Through int16_t a negative coordinate keeps its sign in 16 bits: -5 becomes 0xFFFB.
    msg.lParam = MAKELPARAM(WORD(int16_t(p.x())), WORD(int16_t(p.y())));
    msg.pt.x = p.x();
    msg.pt.y = p.y();
    SetCurrentModifiers(e->modifiers());
    DispatchInput(msg);
}

void SurfaceWidget::Key(QKeyEvent* e, bool down) {
    if (!Live()) return;
    const UINT vk = VirtualKeyOf(e->key());
    const bool alt = (e->modifiers() & Qt::AltModifier) != 0;
    SetCurrentModifiers(e->modifiers());
    HWND h = hwnd_;
    if (vk) {
        MSG msg;
        msg.hwnd = h;
        msg.message = KeyMessageOf(down, alt);
        msg.wParam = vk;
        // A release has the repeat count 1 and bits 30 and 31 set, as WM_KEYUP carries them.
        msg.lParam = down ? 1 : LPARAM(0xC0000001u);
        // A true result ends the key here, and no character message follows.
        if (DispatchInput(msg)) return;
    }
    // Characters come from presses only, and the key message may have ended the window.
    if (!down || !IsLive(h)) return;
    const int ch = CharacterOf(e);
    if (ch == 0) return;
    MSG msg;
    msg.hwnd = h;
    msg.message = alt ? WM_SYSCHAR : WM_CHAR;
    msg.wParam = WPARAM(ch);
    msg.lParam = 1;
    DispatchInput(msg);
}

TopLevelWidget::TopLevelWidget(HWND hwnd) : hwnd_(hwnd) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    SetHandleOnWidget(this, hwnd);
}

void TopLevelWidget::closeEvent(QCloseEvent* e) {
    // Keeps Qt from closing the widget by itself; the window procedure decides on SC_CLOSE.
    e->ignore();
    if (hwnd_ && IsLive(hwnd_)) SendMessage(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace winapi_internal
