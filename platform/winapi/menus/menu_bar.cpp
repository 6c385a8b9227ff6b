// The menu bar of a top-level window: Qt menus built from the window's menu, sending the menu
// messages (WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_EXITMENULOOP, WM_COMMAND).
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include "platform/winapi/menus/menu.h"
#include "platform/winapi/menus/menu_internal.h"
#include "platform/winapi/windows/qt_bridge.h"
#include "platform/winapi/windows/window_internal.h"

namespace {

// A grey item can be highlighted, by the mouse and by the arrow keys, and so shows its hint;
// choosing it still does nothing.
class MenuStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    // A highlighted grey item keeps the highlight bar, with its text in grey.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && (item->state & State_Selected) &&
            !(item->state & State_Enabled)) {
            QStyleOptionMenuItem grey(*item);
            grey.state |= State_Enabled;
            grey.palette.setColor(QPalette::Highlight,
                                  item->palette.color(QPalette::Active, QPalette::Highlight));
            grey.palette.setColor(QPalette::HighlightedText,
                                  item->palette.color(QPalette::Disabled, QPalette::WindowText));
            QProxyStyle::drawControl(element, &grey, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* SharedMenuStyle() {
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

class MenuBarBridge : public QObject, public WindowMenuBar {
  public:
    MenuBarBridge(HWND hwnd, HMENU menu) : hwnd_(hwnd), menu_(menu) {
        bar_ = new QMenuBar(hwnd->outer);
        bar_->setNativeMenuBar(false);
        bar_->setStyle(SharedMenuStyle());
        if (hwnd->outer && hwnd->outer->layout()) hwnd->outer->layout()->setMenuBar(bar_);
        QObject::connect(bar_, &QMenuBar::hovered, this, [this](QAction* a) {
            if (active_) Hovered(a);
        });
        Rebuild();
    }
    ~MenuBarBridge() override {
        if (bar_) {
            if (hwnd_->outer && hwnd_->outer->layout()) hwnd_->outer->layout()->setMenuBar(nullptr);
            delete bar_.data();
        }
    }
    void SetMenu(HMENU menu) {
        menu_ = menu;
        Rebuild();
    }
    QMenuBar* Bar() const { return bar_; }

    bool OpenByMnemonic(char ch) override {
        if (!winapi_internal::IsLiveMenu(menu_) || !bar_) return false;
        const char want = char(std::tolower(static_cast<unsigned char>(ch)));
        for (auto& item : menu_->items) {
            const size_t amp = item.text.find('&');
            if (amp == std::string::npos || amp + 1 >= item.text.size()) continue;
            if (std::tolower(static_cast<unsigned char>(item.text[amp + 1])) != want) continue;
            if (item.action) {
                bar_->setActiveAction(item.action);
                return true;
            }
        }
        return false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseMove) {
            auto* qm = qobject_cast<QMenu*>(watched);
            auto* me = static_cast<QMouseEvent*>(e);
            if (qm) {
                QAction* a = qm->actionAt(me->position().toPoint());
                if (a && a->isSeparator() && a != lastSeparator_) {
                    lastSeparator_ = a;
                    HMENU holder =
                        reinterpret_cast<HMENU>(qm->property("kulmo_menu").value<quintptr>());
                    SendMessage(hwnd_, WM_MENUSELECT, MAKELONG(0, MF_SEPARATOR),
                                reinterpret_cast<LPARAM>(holder));
                }
            }
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    void Rebuild() {
        if (!bar_) return;
        for (QMenu* old : tops_) old->deleteLater();
        tops_.clear();
        bar_->clear();
        if (!winapi_internal::IsLiveMenu(menu_)) return;
        for (size_t i = 0; i < menu_->items.size(); ++i) {
            auto& item = menu_->items[i];
            const QString text = QString::fromLatin1(item.text.c_str());
            if (item.flags & MF_SEPARATOR) {
                item.action = bar_->addSeparator();
            } else if (item.popup) {
                auto* qm = new QMenu(text, bar_);
                tops_.push_back(qm);
                Fill(qm, item.popup);
                WatchPopup(qm, item.popup, int(i), menu_);
                item.action = bar_->addMenu(qm);
            } else {
                item.action = bar_->addAction(text);
                const UINT id = item.id;
                QObject::connect(item.action, &QAction::triggered, this,
                                 [this, id]() { Chosen(id); });
            }
            Tag(item.action, menu_, int(i));
            winapi_internal::SyncAction(item);
        }
    }

    static void Tag(QAction* a, HMENU holder, int index) {
        if (!a) return;
        a->setProperty("kulmo_menu", QVariant::fromValue(reinterpret_cast<quintptr>(holder)));
        a->setProperty("kulmo_index", index);
    }

    void WatchPopup(QMenu* qm, HMENU popup, int index, HMENU holder) {
        qm->setStyle(SharedMenuStyle());
        qm->setProperty("kulmo_menu", QVariant::fromValue(reinterpret_cast<quintptr>(popup)));
        qm->installEventFilter(this);
        qm->setMouseTracking(true);
        QObject::connect(qm, &QMenu::aboutToShow, this, [this, qm, popup, index, holder]() {
            if (!winapi_internal::IsLive(hwnd_) || !winapi_internal::IsLiveMenu(popup)) return;
            if (!active_) {
                active_ = true;
                SendMessage(hwnd_, WM_ENTERMENULOOP, 0, 0);
                SendMessage(hwnd_, WM_INITMENU, reinterpret_cast<WPARAM>(menu_), 0);
            }
            SendMessage(hwnd_, WM_MENUSELECT, MAKELONG(WORD(index), MF_POPUP),
                        reinterpret_cast<LPARAM>(holder));
            SendMessage(hwnd_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
                        MAKELPARAM(WORD(index), 0));
            Fill(qm, popup);
        });
        QObject::connect(qm, &QMenu::hovered, this, [this](QAction* a) { Hovered(a); });
        QObject::connect(qm, &QMenu::aboutToHide, this,
                         [this]() { QTimer::singleShot(0, this, [this]() { CheckClosed(); }); });
    }

    void Fill(QMenu* qm, HMENU popup) {
        for (QObject* child : qm->children())
            if (auto* sub = qobject_cast<QMenu*>(child)) sub->deleteLater();
        qm->clear();
        if (!winapi_internal::IsLiveMenu(popup)) return;
        for (size_t i = 0; i < popup->items.size(); ++i) {
            auto& item = popup->items[i];
            const QString text = QString::fromLatin1(item.text.c_str());
            if (item.flags & MF_SEPARATOR) {
                item.action = qm->addSeparator();
            } else if (item.popup) {
                auto* sub = new QMenu(text, qm);
                Fill(sub, item.popup);
                WatchPopup(sub, item.popup, int(i), popup);
                item.action = qm->addMenu(sub);
            } else {
                item.action = qm->addAction(text);
                const UINT id = item.id;
                QObject::connect(item.action, &QAction::triggered, this,
                                 [this, id]() { Chosen(id); });
            }
            Tag(item.action, popup, int(i));
            winapi_internal::SyncAction(item);
        }
    }

    void Hovered(QAction* a) {
        if (!a || !winapi_internal::IsLive(hwnd_)) return;
        lastSeparator_ = nullptr;
        HMENU holder = reinterpret_cast<HMENU>(a->property("kulmo_menu").value<quintptr>());
        const int index = a->property("kulmo_index").toInt();
        if (!winapi_internal::IsLiveMenu(holder) || index < 0 ||
            size_t(index) >= holder->items.size())
            return;
        const auto& item = holder->items[size_t(index)];
        const UINT state = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        if (item.popup)
            SendMessage(hwnd_, WM_MENUSELECT, MAKELONG(WORD(index), WORD(MF_POPUP | state)),
                        reinterpret_cast<LPARAM>(holder));
        else if (item.flags & MF_SEPARATOR)
            SendMessage(hwnd_, WM_MENUSELECT, MAKELONG(0, MF_SEPARATOR),
                        reinterpret_cast<LPARAM>(holder));
        else
            SendMessage(hwnd_, WM_MENUSELECT, MAKELONG(WORD(item.id), WORD(state)),
                        reinterpret_cast<LPARAM>(holder));
    }

    void Chosen(UINT id) {
        // The item keeps the check mark the program gave it; choosing it does not toggle it.
        HMENU holder = FindMenuPopupOf(menu_, id);
        if (holder)
            for (auto& item : holder->items)
                if (item.id == id && !item.popup) winapi_internal::SyncAction(item);
        if (winapi_internal::IsLive(hwnd_))
            PostMessage(hwnd_, WM_COMMAND, MAKELONG(WORD(id), 0), 0);
    }

    void CheckClosed() {
        if (!active_ || !bar_) return;
        for (QMenu* qm : bar_->findChildren<QMenu*>())
            if (qm->isVisible()) return;
        active_ = false;
        lastSeparator_ = nullptr;
        if (!winapi_internal::IsLive(hwnd_)) return;
        SendMessage(hwnd_, WM_MENUSELECT, MAKELONG(0, 0xFFFF), 0);
        SendMessage(hwnd_, WM_EXITMENULOOP, 0, 0);
    }

    HWND hwnd_;
    HMENU menu_;
    QPointer<QMenuBar> bar_;
    std::vector<QMenu*> tops_;
    bool active_ = false;
    QAction* lastSeparator_ = nullptr;
};

namespace {

// Every menu bar is one of these.
MenuBarBridge* BridgeOf(HWND hwnd) { return static_cast<MenuBarBridge*>(hwnd->menuBar); }

}  // namespace

namespace winapi_internal {

void AttachMenuBar(HWND hwnd, HMENU menu) {
    if (!IsLive(hwnd) || !hwnd->outer) return;
    if (hwnd->menuBar)
        BridgeOf(hwnd)->SetMenu(menu);
    else
        hwnd->menuBar = new MenuBarBridge(hwnd, menu);
    if (hwnd->outer->layout()) hwnd->outer->layout()->activate();
    ClientResized(hwnd);
}

}  // namespace winapi_internal

namespace {

// The windows make and end the menu bars of their menus through these.
[[maybe_unused]] const bool windowMenusGiven = [] {
    winapi_internal::SetWindowMenus({&winapi_internal::AttachMenuBar, &DestroyMenu});
    return true;
}();

}  // namespace

QWidget* MenuBarOfWindow(HWND hwnd) {
    return winapi_internal::IsLive(hwnd) && hwnd->menuBar ? BridgeOf(hwnd)->Bar() : nullptr;
}
