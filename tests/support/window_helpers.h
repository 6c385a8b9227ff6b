// Helpers for tests of windows (target kulmo_test_support; needs a QApplication,
// e.g. through kulmo_add_test(... QT)).
#pragma once

#include <QMenu>
#include <QString>
#include <QWidget>

#include "platform/winapi/windows/window.h"

namespace kulmo_test {

// Saves a window (frame, caption, menu bar and children included) as
// <KULMO_SCREENSHOT_DIR>/<name>.png. Answers the file path, empty on failure.
QString SaveScreenshot(HWND hwnd, const QString& name);
QString SaveWidgetScreenshot(QWidget* widget, const QString& name);

// The widget that receives keys for the window (for QTest::keyClick).
QWidget* KeyTarget(HWND hwnd);
// Real key input: key presses go to the window's focus widget as QTest sends them.
void PressKey(HWND hwnd, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Real mouse input at a client point of the window.
void Click(HWND hwnd, int x, int y);
void MoveMouse(HWND hwnd, int x, int y);

// The menu bar of a top-level window, the popup at a top-level index opened (as a click on its
// title does), and a highlighted item (hovered, as the mouse does). Null when not there.
QWidget* MenuBarOf(HWND hwnd);
QMenu* OpenMenuPopup(HWND hwnd, int index);
bool HighlightMenuItem(QMenu* popup, int position);  // position as in the menu, separators count
void CloseMenus(HWND hwnd);

// Runs the loop for about ms milliseconds (posted messages, timers, idle).
void RunLoopFor(int ms);

}  // namespace kulmo_test
