/*
 * Builds the controls that only display something: text, group boxes, rectangles and frames, and
 * icons. Each public constructor makes a Qt widget from the template item and hands it to
 * StaticControl; where the class needs the widget later, a private constructor also stores the
 * pointer.
 */
#include "platform/winapi/dialogs/dialog_statics.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <cstdlib>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/system/resources.h"

using dialog_text::FromAnsi;

namespace {

QLabel* NewTextLabel(const ControlSource& source) {
    auto* label = new QLabel(&source.dialog);
    // Qt would otherwise guess the format and could render text that looks like markup as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    // The type is a number within the masked bits and not a set of flags, so it is compared whole.
    uint32_t type = source.item.style & SS_TYPEMASK;
    Qt::Alignment align = Qt::AlignLeft;
    if (type == SS_CENTER) align = Qt::AlignHCenter;
    if (type == SS_RIGHT) align = Qt::AlignRight;
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
    return label;
}

// Black is the colour of types not listed as gray or white. SS_WHITERECT gives a filled white
// area, SS_GRAYFRAME a gray outline one pixel wide.
QFrame* NewFrame(const ControlSource& source) {
    auto* frame = new QFrame(&source.dialog);
    uint32_t type = source.item.style & SS_TYPEMASK;
    QColor color = Qt::black;
    if (type == SS_GRAYRECT || type == SS_GRAYFRAME) color = Qt::gray;
    if (type == SS_WHITERECT || type == SS_WHITEFRAME) color = Qt::white;
    QPalette palette = frame->palette();
    // The outline is drawn in WindowText and the filling in Window, so setting both roles serves
    // either shape.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
    if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) {
        frame->setAutoFillBackground(true);
    } else {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    }
    return frame;
}

// "#101" and "101" both give 101; a null text, or one that does not begin with a number, gives 0.
int IconIdOf(const char* text) {
    if (text == nullptr) return 0;
    if (text[0] == '#') return std::atoi(text + 1);
    return std::atoi(text);
}

QLabel* NewIconLabel(const ControlSource& source) {
    auto* label = new QLabel(&source.dialog);
    QPixmap picture = LoadIconPixmap(source.instance, IconIdOf(source.item.text));
    // Without a picture the label stays empty, and FitPlace falls back to its fixed size.
    if (!picture.isNull()) label->setPixmap(picture);
    return label;
}

}  // namespace

TextControl::TextControl(const ControlSource& source) : TextControl(source, NewTextLabel(source)) {}

TextControl::TextControl(const ControlSource& source, QLabel* label)
    : StaticControl(source, ControlKind::Text, label), label_(label) {
    // Done in the body, where label_ is set and virtual calls already reach this class's
    // overrides.
    SetText(FromAnsi(source.item.text));
}

// The base receives the text as given; only the label gets the version without mnemonics, unless
// SS_NOPREFIX asks for the text unchanged.
void TextControl::SetShownText(const QString& text) {
    StaticControl::SetShownText(text);
    bool prefix = (Style() & SS_NOPREFIX) == 0;
    label_->setText(prefix ? dialog_text::WithoutMnemonics(text) : text);
}

GroupBoxControl::GroupBoxControl(const ControlSource& source)
    : GroupBoxControl(source, new QGroupBox(FromAnsi(source.item.text), &source.dialog)) {}

GroupBoxControl::GroupBoxControl(const ControlSource& source, QGroupBox* box)
    : StaticControl(source, ControlKind::GroupBox, box), box_(box) {}

QString GroupBoxControl::ShownText() const { return box_->title(); }

void GroupBoxControl::SetShownText(const QString& text) { box_->setTitle(text); }

FrameControl::FrameControl(const ControlSource& source)
    : StaticControl(source, ControlKind::Frame, NewFrame(source)) {}

IconControl::IconControl(const ControlSource& source) : IconControl(source, NewIconLabel(source)) {}

IconControl::IconControl(const ControlSource& source, QLabel* label)
    : StaticControl(source, ControlKind::Icon, label), label_(label) {}

// Only the corner of the template's place is used: a 48 by 48 picture placed at (10, 20) in a 100
// by 50 area takes 48 by 48 there.
QRect IconControl::FitPlace(const QRect& place) {
    QSize size = label_->pixmap().isNull() ? QSize(32, 32) : label_->pixmap().size();
    return QRect(place.topLeft(), size);
}
