// Where windows meet Qt: the widgets behind handles, and handles for widgets made elsewhere
// (controls, dialogs). For the window system's own layers and tests.
#pragma once

#include <QWidget>

#include "platform/winapi/windows/window.h"

// The widget of a window (its outer widget: caption and frame included), or null.
QWidget* WidgetOfWindow(HWND hwnd);
// The widget that holds the window's client area and its child windows.
QWidget* ClientWidgetOfWindow(HWND hwnd);
// The window whose widget (outer or client) this is, or null.
HWND WindowOfWidget(const QWidget* widget);

// Gives an existing widget a window handle. Messages sent to it reach proc (DefWindowProc when
// null); the widget stays owned by Qt's parent chain and the handle dies with it. parent may be
// null; id is the control id. The widget is placed under the parent's client widget.
HWND AttachWidgetWindow(QWidget* widget, HWND parent, int id, WNDPROC proc, LPCSTR className);

// The window's backing picture as it stands (client area only).
QImage WindowPicture(HWND hwnd);

// The Qt menu bar of a top-level window with a menu, or null.
QWidget* MenuBarOfWindow(HWND hwnd);
