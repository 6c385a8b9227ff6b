// The Qt widgets behind windows: the client-area surface, the top-level window and the drawn
// caption of a child window, and the handle each one carries. Private to the window system's
// own sources.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "platform/winapi/windows/window.h"

class QKeyEvent;
class QMouseEvent;

namespace winapi_internal {

// Marks a widget with its window's handle (null takes the mark off).
void SetHandleOnWidget(QWidget* w, HWND hwnd);
// The handle this very widget is marked with, or null; the window may be gone since.
HWND HandleOnWidget(const QWidget* w);
// Tells a window's widget that its window is gone, so that late Qt events reach no window.
void ForgetWidget(QWidget* w);

// The client area of a window: shows the backing picture, turns Qt events into messages.
class SurfaceWidget : public QWidget {
  public:
    SurfaceWidget(HWND hwnd, QWidget* parent);
    void Forget() { hwnd_ = nullptr; }

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* e) override { Key(e, true); }
    void keyReleaseEvent(QKeyEvent* e) override { Key(e, false); }
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override { Notify(WM_MOUSELEAVE); }
    void focusInEvent(QFocusEvent*) override { Notify(WM_SETFOCUS); }
    void focusOutEvent(QFocusEvent*) override { Notify(WM_KILLFOCUS); }

  private:
    bool Live() const;
    void Notify(UINT message);
    void Mouse(QMouseEvent* e, UINT message);
    void Key(QKeyEvent* e, bool down);

    HWND hwnd_;
};

// A top-level window: the menu bar (when it has one) above the client area.
class TopLevelWidget : public QWidget {
  public:
    explicit TopLevelWidget(HWND hwnd);
    void Forget() { hwnd_ = nullptr; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    HWND hwnd_;
};

// A child window with a caption: drawn caption bar with a minimise box; moved by the caption.
// Minimised, it shows as an icon with its title below, and its client area is hidden.
class CaptionWidget : public QWidget {
  public:
    static constexpr int kCaption = 18;
    static constexpr int kBorder = 2;
    static constexpr int kIconSize = 32;
    static constexpr int kIconWidth = 76;  // the place one icon takes in its parent
    static constexpr int kIconHeight = 64;
    CaptionWidget(HWND hwnd, QWidget* parent);
    void Forget() { hwnd_ = nullptr; }
    QRect ClientGeometry() const;
    QRect MinimizeBox() const;
    bool HasMinimizeBox() const;
    bool Iconic() const;
    // Switches between the icon and the window; the client area keeps its size meanwhile.
    void ShowAsIcon(bool icon);

  protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

  private:
    void PaintCaption(QPainter& p);
    void PaintMinimizeBox(QPainter& p);
    void PaintIcon(QPainter& p);

    HWND hwnd_;
    bool dragging_ = false;
    QPoint dragStart_;
};

// Where a child window goes as an icon: the first free place along its parent's bottom edge,
// left to right, then in rows above.
QRect IconPlace(HWND hwnd);

}  // namespace winapi_internal
