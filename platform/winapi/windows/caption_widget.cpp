// The drawn caption of a child window, its minimise box, and the icon it shows when minimised.
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/winapi/drawing/gdi_internal.h"
#include "platform/winapi/system/resources.h"
#include "platform/winapi/windows/window_internal.h"
#include "platform/winapi/windows/window_widgets.h"

namespace winapi_internal {
namespace {

// The picture a minimised window shows: its own icon, else its class's, else the program's icon 1.
QImage IconPictureOf(HWND hwnd) {
    if (!hwnd->icon.isNull()) return hwnd->icon;
    // Only a handle of kind Bitmap has its image read; an icon of another kind falls through to
    // the program's icon.
    if (HICON c = hwnd->cls ? hwnd->cls->wc.hIcon : nullptr;
        c && c->kind == HGDIOBJ__::Kind::Bitmap)
        return c->image;
    return LoadIconPixmap(GetProgramInstance(), 1).toImage();
}

}  // namespace

CaptionWidget::CaptionWidget(HWND hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
    SetHandleOnWidget(this, hwnd);
    // Qt does not clear the widget before an opaque paint event, so PaintCaption has to fill the
    // whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The area below the border and the caption bar. The clamps give an empty size, not a negative
// one, when the widget is smaller than its frame.
QRect CaptionWidget::ClientGeometry() const {
    return QRect(kBorder, kBorder + kCaption, std::max(0, width() - 2 * kBorder),
                 std::max(0, height() - 2 * kBorder - kCaption));
}

// A square set 2 pixels inside the caption bar at its top, bottom and right. Painting and hit
// testing both use it, so the drawn box and the clickable one stay the same.
QRect CaptionWidget::MinimizeBox() const {
    return QRect(width() - kBorder - kCaption + 2, kBorder + 2, kCaption - 4, kCaption - 4);
}

bool CaptionWidget::HasMinimizeBox() const { return hwnd_ && (hwnd_->style & WS_MINIMIZEBOX); }

bool CaptionWidget::Iconic() const { return hwnd_ && hwnd_->iconic; }

void CaptionWidget::ShowAsIcon(bool icon) {
    // The icon is drawn over the parent's picture, which shows around it.
    setAttribute(Qt::WA_OpaquePaintEvent, !icon);
    // When the window is its own client there is nothing separate to hide, and hiding it would
    // take the icon away as well.
    if (hwnd_ && hwnd_->client && hwnd_->client != this) {
        hwnd_->client->setVisible(!icon);
        // resizeEvent leaves the client alone while the window is iconic, so the layout is made
        // good here on restoring.
        if (!icon) hwnd_->client->setGeometry(ClientGeometry());
    }
    update();
}

void CaptionWidget::resizeEvent(QResizeEvent*) {
    if (hwnd_ && !hwnd_->iconic && hwnd_->client && hwnd_->client != this)
        hwnd_->client->setGeometry(ClientGeometry());
}

void CaptionWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Iconic()) {
        PaintIcon(p);
        return;
    }
    PaintCaption(p);
    if (HasMinimizeBox()) PaintMinimizeBox(p);
}

void CaptionWidget::PaintCaption(QPainter& p) {
    p.fillRect(rect(), QColor(192, 192, 192));
    p.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges just outside the given rectangle; shrinking
    // it by 1 keeps them inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool active = hwnd_ && hwnd_->client && hwnd_->client->hasFocus();
    const QRect bar(kBorder, kBorder, width() - 2 * kBorder, kCaption);
    p.fillRect(bar, active ? QColor(0, 0, 128) : QColor(128, 128, 128));
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    const QString title = hwnd_ ? QString::fromLatin1(hwnd_->text.c_str()) : QString();
    // The right end of the bar, kCaption wide, is kept free so that a long title is cut off before
    // the minimise box.
    p.drawText(bar.adjusted(4, 0, -kCaption, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
}

void CaptionWidget::PaintMinimizeBox(QPainter& p) {
    const QRect b = MinimizeBox();
    p.fillRect(b, QColor(192, 192, 192));
    p.setPen(Qt::white);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    // Light edges at the top and left, dark ones at the bottom and right make the box look raised.
    // Black comes second and so takes the two corners the lines share.
    p.setPen(Qt::black);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
    p.fillRect(QRect(b.center().x() - 3, b.center().y() + 1, 6, 2), Qt::black);
}

// Reads hwnd_ unchecked; paintEvent calls it only after Iconic() has found the handle non-null.
void CaptionWidget::PaintIcon(QPainter& p) {
    const QImage picture = IconPictureOf(hwnd_);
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
    // QRect::bottom() is the last row inside the rectangle, so + 3 leaves two empty rows under the
    // picture, and the height reaches exactly to the widget's last row.
    const QRect room(0, place.bottom() + 3, width(), height() - place.bottom() - 3);
    // The title is measured first so that the dark label covers just the wrapped text, with 2
    // pixels more at each side, and not the whole room.
    QRect label = p.boundingRect(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    label = label.adjusted(-2, 0, 2, 0) & rect();
    p.fillRect(label, QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
}

void CaptionWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() != Qt::LeftButton || !hwnd_) return;
    // This test comes before the drag test because the box lies inside the caption bar, where a
    // press would otherwise begin a drag.
    if (!hwnd_->iconic && HasMinimizeBox() && MinimizeBox().contains(p)) {
        ShowWindow(hwnd_, SW_MINIMIZE);
        return;
    }
    if (hwnd_->iconic || p.y() < kBorder + kCaption) {
        dragging_ = true;
        // Keeps the distance between the global pointer and the position in the parent. Pointer
        // (500,300) with the widget at (40,20) stores (460,280); a move to (510,305) then puts the
        // widget at (50,25).
        dragStart_ = e->globalPosition().toPoint() - pos();
        if (hwnd_->client && !hwnd_->iconic) hwnd_->client->setFocus();
        raise();
    }
}

// Overriding this also keeps Qt's default from treating the double click as another press.
void CaptionWidget::mouseDoubleClickEvent(QMouseEvent*) {
    if (hwnd_ && hwnd_->iconic) ShowWindow(hwnd_, SW_RESTORE);
}

void CaptionWidget::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) move(e->globalPosition().toPoint() - dragStart_);
}

// Finds a place for a minimised window: slots run left to right along the parent's bottom edge,
// then upwards row by row. With 3 columns, slot 4 is the second place in the second row from the
// bottom. The window must have an outer widget.
QRect IconPlace(HWND hwnd) {
    const QWidget* p = hwnd->outer->parentWidget();
    const int pw = p ? p->width() : CaptionWidget::kIconWidth;
    const int ph = p ? p->height() : CaptionWidget::kIconHeight;
    // At least one column, so a parent narrower than an icon does not cause a division by zero.
    const int columns = std::max(1, pw / CaptionWidget::kIconWidth);
    // Only minimised siblings that are not hidden block a slot. The window itself is left out, so
    // its present position does not count against it.
    std::vector<QRect> taken;
    if (hwnd->parent)
        for (HWND s : hwnd->parent->children)
            if (s != hwnd && s->iconic && s->outer && !s->outer->isHidden())
                taken.push_back(s->outer->geometry());
    for (int slot = 0;; ++slot) {
        const QRect r((slot % columns) * CaptionWidget::kIconWidth,
                      ph - (slot / columns + 1) * CaptionWidget::kIconHeight,
                      CaptionWidget::kIconWidth, CaptionWidget::kIconHeight);
        const bool free = std::none_of(taken.begin(), taken.end(),
                                       [&](const QRect& t) { return t.intersects(r); });
        // Dragged icons can straddle several slots, so the search is bounded: with 2 icons and 3
        // columns it settles for slot 6 even if that overlaps.
        if (free || slot > int(taken.size()) + columns) return r;
    }
}

}  // namespace winapi_internal
