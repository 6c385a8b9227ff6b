// Helpers for tests of windows.
#include "tests/support/window_helpers.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "platform/winapi/windows/qt_bridge.h"

namespace kulmo_test {

QString SaveWidgetScreenshot(QWidget* widget, const QString& name) {
    if (!widget) return QString();
    QDir().mkpath(QStringLiteral(KULMO_SCREENSHOT_DIR));
    const QString path = QStringLiteral(KULMO_SCREENSHOT_DIR) + "/" + name + ".png";
    QCoreApplication::processEvents();
    return widget->grab().save(path) ? path : QString();
}

QString SaveScreenshot(HWND hwnd, const QString& name) {
    return SaveWidgetScreenshot(WidgetOfWindow(hwnd), name);
}

QWidget* KeyTarget(HWND hwnd) {
    QWidget* client = ClientWidgetOfWindow(hwnd);
    if (!client) return nullptr;
    // Focus is compared by top-level widget, so a focused child control inside the window counts,
    // while focus in another window does not.
    QWidget* top = client->window();
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == top && WindowOfWidget(focus)) return focus;
    top->activateWindow();
    client->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    focus = QApplication::focusWidget();
    // Focus is read again because activation may put it on another widget or fail to take effect;
    // the client widget is then the fallback, so keys still have a receiver.
    return focus && focus->window() == top ? focus : client;
}

void PressKey(HWND hwnd, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWidget* target = KeyTarget(hwnd)) QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
}

void Click(HWND hwnd, int x, int y) {
    if (QWidget* w = ClientWidgetOfWindow(hwnd)) {
        // The pointer moves first, so the widget can see the hover before the press at the same
        // point.
        QTest::mouseMove(w, QPoint(x, y));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    QCoreApplication::processEvents();
}

void MoveMouse(HWND hwnd, int x, int y) {
    if (QWidget* w = ClientWidgetOfWindow(hwnd)) QTest::mouseMove(w, QPoint(x, y));
    QCoreApplication::processEvents();
}

QWidget* MenuBarOf(HWND hwnd) { return MenuBarOfWindow(hwnd); }

QMenu* OpenMenuPopup(HWND hwnd, int index) {
    auto* bar = qobject_cast<QMenuBar*>(MenuBarOfWindow(hwnd));
    // A bar that is not a QMenuBar, an index out of range and, below, an entry without a popup all
    // give null, before anything is opened.
    if (!bar || index < 0 || index >= bar->actions().size()) return nullptr;
    QAction* a = bar->actions()[index];
    if (!a->menu()) return nullptr;
    bar->setActiveAction(a);
    QCoreApplication::processEvents();
    return a->menu();
}

bool HighlightMenuItem(QMenu* popup, int position) {
    if (!popup || position < 0 || position >= popup->actions().size()) return false;
    QAction* a = popup->actions()[position];
    // A separator is hovered with mouse events at its centre instead of being made the active
    // action. The second event is sent straight to the popup with no button held, so its handler
    // has run when sendEvent returns.
    if (a->isSeparator()) {
        QTest::mouseMove(popup, popup->actionGeometry(a).center());
        QMouseEvent move(QEvent::MouseMove, QPointF(popup->actionGeometry(a).center()),
                         popup->mapToGlobal(QPointF(popup->actionGeometry(a).center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &move);
    } else {
        popup->setActiveAction(a);
    }
    QCoreApplication::processEvents();
    return true;
}

void CloseMenus(HWND hwnd) {
    // findChildren searches recursively, so open submenus that descend from the bar are hidden
    // too.
    if (QWidget* bar = MenuBarOfWindow(hwnd))
        for (QMenu* m : bar->findChildren<QMenu*>())
            if (m->isVisible()) m->hide();
    // Handling one event can post others, so several passes let the effects of hiding settle.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void RunLoopFor(int ms) {
    QEventLoop loop;
    // The timer can fire only once exec() runs, so quit() cannot come too early, even when ms is
    // 0.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace kulmo_test
