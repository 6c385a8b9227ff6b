// Every dialog of the program's resources, built empty: a picture of each for people to look at,
// and a check that no control cuts its own text or covers another control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>
#include <vector>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/system/resources.h"
#include "resources/kulmo_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/modal_test_hook.h"

namespace {

// Opens each dialog template of the resources with a procedure that answers only WM_INITDIALOG,
// and inspects it from a modal handler while it is open. The handler compares widget sizes with
// TextRoom, looks for partial overlaps between the areas that InkRect reports, and saves a picture
// under a drawn caption bar. One handler is queued ahead of each DialogBoxParam call, so handlers
// and dialogs stay paired through the loop.
BOOL PlainProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// The room a control's own text needs, or an empty size for controls without text.
QSize TextRoom(const DialogControl& control) {
    QWidget* w = control.Widget();
    QFontMetrics metrics(w->font());
    QString text = control.Text();
    // The default QSize has negative sides and so is invalid, which is how the caller knows there
    // is nothing to measure.
    if (text.isEmpty()) return {};
    switch (control.Kind()) {
        case ControlKind::PushButton: {
            // An ampersand marks the access key and is not drawn, so it must not add to the width;
            // two pixels are kept as a margin.
            QString shown = static_cast<QAbstractButton*>(w)->text().remove(QChar('&'));
            return {metrics.horizontalAdvance(shown) + 2, metrics.height()};
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QStyleOptionButton option;
            // The style reads font, state and size from the option, so it is filled from this very
            // widget before the metrics are asked for.
            option.initFrom(w);
            bool radio = control.Kind() == ControlKind::RadioButton;
            int indicator = w->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, w);
            int spacing = w->style()->pixelMetric(
                radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                &option, w);
            return {indicator + spacing + metrics.horizontalAdvance(text), metrics.height()};
        }
        case ControlKind::Text: {
            auto* label = static_cast<QLabel*>(w);
            if (label->wordWrap()) return {0, label->heightForWidth(w->width())};
            return {metrics.horizontalAdvance(label->text()), metrics.height()};
        }
        default:
            return {};
    }
}

// Where a control puts ink: the text of a static (by its alignment) or the picture of an icon;
// the whole control otherwise.
QRect InkRect(const DialogControl& control) {
    QWidget* w = control.Widget();
    QRect r = w->geometry();
    if (control.Kind() == ControlKind::Icon) {
        auto* label = static_cast<QLabel*>(w);
        // An icon without a picture gets a zero size, which can never intersect another control.
        return QRect(r.topLeft(), label->pixmap().isNull() ? QSize(0, 0) : label->pixmap().size());
    }
    if (control.Kind() != ControlKind::Text) return r;
    auto* label = static_cast<QLabel*>(w);
    if (label->text().isEmpty()) return QRect(r.topLeft(), QSize(0, 0));
    QFontMetrics metrics(w->font());
    // The text is laid out in a rectangle at the origin with the label's own alignment and
    // wrapping, then moved to the label's place. Clipping to the label matters because text beyond
    // its edge is not painted and must not count as covering a neighbour.
    QRect ink = metrics.boundingRect(
        QRect(0, 0, r.width(), r.height()),
        int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0), label->text());
    return ink.translated(r.topLeft()).intersected(r);
}

std::string Describe(const DialogControl& c) {
    return std::to_string(c.Id()) + " \"" + c.Text().toStdString() + "\"";
}

TEST(DialogScreenshotTest, EveryDialogOfTheProgramShowsItsControlsWhole) {
    HINSTANCE instance = RegisterModuleResources(KulmoResources());
    QDir().mkpath(QStringLiteral(KULMO_SCREENSHOT_DIR));
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(KulmoResources().dialogs.empty());
    for (const DialogTemplate& dialog : KulmoResources().dialogs) {
        SCOPED_TRACE(dialog.caption);
        // Captures by reference hold because the handler runs inside DialogBoxParam in the same
        // round of the loop.
        ExpectModal([&](ModalAccess& access) {
            auto* window = dynamic_cast<DialogWindow*>(access.Widget());
            // A failed ASSERT leaves only this handler, not the test, so the remaining dialogs are
            // still visited.
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->Controls().size(), size_t(dialog.controlCount));
            std::vector<const DialogControl*> shown;
            for (const auto& control : window->Controls()) {
                QWidget* w = control->Widget();
                EXPECT_TRUE(window->rect().contains(w->geometry()))
                    << Describe(*control) << " reaches outside the dialog";
                QSize room = TextRoom(*control);
                if (room.isValid() && !room.isEmpty()) {
                    EXPECT_LE(room.width(), w->width()) << Describe(*control) << " is cut";
                    EXPECT_LE(room.height(), w->height()) << Describe(*control) << " is cut";
                }
                // Frames and group boxes surround other controls by design, so they are left out
                // of the overlap check but have passed the bounds check above.
                if (control->Kind() != ControlKind::Frame &&
                    control->Kind() != ControlKind::GroupBox) {
                    shown.push_back(control.get());
                }
            }
            // Controls that share a place take turns (the editors' two modes): only controls
            // that partly cover one another are a fault.
            for (size_t i = 0; i < shown.size(); ++i) {
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    QRect a = InkRect(*shown[i]);
                    QRect b = InkRect(*shown[j]);
                    QRect both = a.intersected(b);
                    if (both.isEmpty()) continue;
                    // Neighbours that share an edge of one dialog unit (the jog buttons' cross).
                    SIZE units = window->BaseUnits();
                    // A base unit spans 4 dialog units across and 8 down, so these are one dialog
                    // unit rounded up to whole pixels. With cx 6 and cy 13 both limits are 2: an
                    // overlap 2 pixels wide or high is accepted.
                    if (both.width() <= (units.cx + 3) / 4 || both.height() <= (units.cy + 7) / 8) {
                        continue;
                    }
                    // More than half of the earlier control's area must be shared. For a 40x10
                    // control (400), a common area of 20x10 gives 400 > 400 and fails, while 21x10
                    // gives 420 and counts as the same place.
                    bool samePlace = both.width() * both.height() * 2 > a.width() * a.height();
                    EXPECT_TRUE(samePlace)
                        << Describe(*shown[i]) << " and " << Describe(*shown[j]) << " overlap";
                }
            }
            // Taken before the sample line is added further down, so the saved picture shows the
            // list empty.
            QImage client = access.Picture();
            QFontMetrics caption(window->font());
            int bar = caption.height() + 8;
            // The extra pixels leave a border of the fill colour at the left, right and bottom,
            // with the caption bar on top.
            QImage picture(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
            picture.fill(QColor(0, 0, 128));
            QPainter painter(&picture);
            painter.setPen(Qt::white);
            painter.setFont(window->font());
            painter.drawText(QRect(6, 0, picture.width() - 12, bar), Qt::AlignVCenter,
                             window->windowTitle());
            painter.drawImage(1, bar, client);
            // The painter has to let go of the image before it is saved.
            painter.end();
            QString file = QStringLiteral(KULMO_SCREENSHOT_DIR "/dialog_%1.png").arg(dialog.id);
            EXPECT_TRUE(picture.save(file));
            if (dialog.id == IDD_VISIBLE_SATELLITES) {
                // The widest line of the visible-satellites list fits the list in its
                // monospaced face (the degree sign is 0xB0).
                const char* line = "AO-10        Azim.:123.5\xB0      Elev.: 12.3\xB0";
                HWND hwnd = access.Window();
                SendDlgItemMessage(hwnd, IDC_VISIBLE_LIST, LB_ADDSTRING, 0, LPARAM(line));
                auto* list =
                    dynamic_cast<QListWidget*>(window->Control(IDC_VISIBLE_LIST)->Widget());
                ASSERT_NE(list, nullptr);
                QString shown = list->item(0)->text();
                // The text has 43 bytes, two of them 0xB0, so this length shows that each byte
                // became one character.
                EXPECT_EQ(shown.size(), 43);
                EXPECT_TRUE(shown.endsWith(QChar(0x00B0)));
                int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
                // Four pixels of margin are added, and the width of a scroll bar is taken off so
                // that the line still fits when the list has one.
                EXPECT_LE(QFontMetrics(list->font()).horizontalAdvance(shown) + 4,
                          list->viewport()->width() - scrollBar);
            }
            access.Cancel();
        });
        // The handler above runs during this call; -1 is the result of a dialog that could not be
        // created.
        EXPECT_NE(DialogBoxParam(instance, MAKEINTRESOURCE(dialog.id), nullptr, PlainProc, 0), -1);
    }
    EXPECT_EQ(PendingModalHandlers(), 0);
}

}  // namespace
