/*
 * Turns a dialog template into a QDialog with one Qt widget per control and drives it by window
 * messages. The constructor settles font and base units, attaches a window handle to the dialog,
 * then builds the controls with handles of their own and connects the Qt signals last. Clicks,
 * edits and handled keys become WM_COMMAND or WM_SYSCOMMAND sent to the dialog's handle, where
 * Dispatch asks the dialog procedure first and DefDlgProc second. Messages to a control's handle
 * run the other way, through DialogControl::Message into the widget. A control's text is held both
 * in the widget and in the handle's stored text, which SyncWindowText and Reconcile bring
 * together. The dialog procedure may end or destroy the dialog during a send, so state is checked
 * again afterwards.
 */
#include "platform/winapi/dialog_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QValidator>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/modal_test_hook.h"
#include "platform/winapi/qt_bridge.h"
#include "platform/winapi/resources.h"
#include "platform/winapi/styles.h"
#include "platform/winapi/window_internal.h"

using dialog_text::FromAnsi;
using dialog_text::ToAnsi;

namespace {

// The longest text an edit field takes until EM_LIMITTEXT sets another length.
constexpr int kDefaultEditLimit = 30000;

// Rounds to the nearest integer with halves going away from zero: 5 * 6 / 4 = 7.5 gives 8, and
// -7.5 gives -8. The product is formed in double, so it cannot overflow an int; the denominator
// must not be zero.
int MulDiv(int value, int numerator, int denominator) {
    double exact = double(value) * numerator / denominator;
    return int(exact < 0 ? std::ceil(exact - 0.5) : std::floor(exact + 0.5));
}

// Class names compare without regard to case, so "Button" matches "BUTTON". A null class name
// matches nothing, which sends such a control on to the static kinds in ControlKindOf.
bool SameClass(const char* a, const char* b) {
    return a != nullptr &&
           QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

// A single-line field without automatic scrolling takes only as much text as it shows.
class FitsWidthValidator : public QValidator {
  public:
    explicit FitsWidthValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}
    // Asks the style for the contents rectangle of the field at its present size, then takes off
    // the text margins and 4 more pixels. With 104 pixels inside and no margins the room is 100,
    // so a text 101 pixels wide is refused. The answer is Invalid rather than Intermediate,
    // because QLineEdit drops a keystroke only for Invalid.
    State validate(QString& input, int&) const override {
        QStyleOptionFrame option;
        option.initFrom(edit_);
        option.rect = edit_->rect();
        option.lineWidth = edit_->hasFrame() ? 1 : 0;
        QRect inner = edit_->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit_);
        QMargins margins = edit_->textMargins();
        int room = inner.width() - margins.left() - margins.right() - 4;
        return edit_->fontMetrics().horizontalAdvance(input) <= room ? Acceptable : Invalid;
    }

  private:
    QLineEdit* edit_;
};

// Finds the dialog by walking up from the widget, then the control that owns exactly this widget.
// A handle without a control, such as one still being attached in BuildControls, falls through to
// DefWindowProc.
LRESULT CALLBACK_ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (DialogWindow* dialog = DialogWindow::Of(hwnd)) {
        if (DialogControl* control = dialog->ControlOfWidget(WidgetOfWindow(hwnd))) {
            return control->Message(msg, wParam, lParam);
        }
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK_DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    DialogWindow* dialog = DialogWindow::Of(hwnd);
    // Of also finds a dialog further up the parent chain, so the handle is compared to be sure
    // that the message is for the dialog itself.
    if (dialog != nullptr && dialog->Handle() == hwnd) {
        // The deletion that may follow is deferred with deleteLater, since the message can have
        // been sent from a method of the dialog that still has to return.
        LRESULT result = dialog->Dispatch(msg, wParam, lParam);
        // A modeless dialog goes with its window; a modal one when its run has returned.
        if (msg == WM_NCDESTROY && !dialog->Modal()) dialog->deleteLater();
        return result;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Takes an icon number written as "#12" or "12", both giving 12. Null and texts that do not begin
// with a number give 0.
int IconIdOf(const char* text) {
    if (text == nullptr) return 0;
    if (text[0] == '#') return std::atoi(text + 1);
    return std::atoi(text);
}

// What a test's handler reaches of an open dialog.
class DialogModalAccess : public ModalAccess {
  public:
    explicit DialogModalAccess(DialogWindow& dialog) : dialog_(&dialog) {}
    ModalKind Kind() const override { return ModalKind::Dialog; }
    HWND Window() const override { return dialog_ ? dialog_->Handle() : nullptr; }
    QWidget* Widget() const override { return dialog_; }
    bool IsOpen() const override { return dialog_ && !dialog_->Ended(); }
    std::string Caption() const override {
        return dialog_ ? ToAnsi(dialog_->windowTitle()) : std::string();
    }
    bool HasItem(int id) const override { return Find(id) != nullptr; }
    std::string ItemText(int id) const override {
        DialogControl* c = Find(id);
        return c ? ToAnsi(c->Text()) : std::string();
    }
    // Uses Type rather than SetText, so a test's text meets the same length and width limits as a
    // user's typing.
    void SetItemText(int id, const std::string& text) override {
        if (DialogControl* c = Find(id)) c->Type(FromAnsi(text));
    }
    void Click(int id) override {
        if (DialogControl* c = Find(id)) c->Click();
    }
    // Sets the mark only; the dialog procedure gets no BN_CLICKED. A test that wants the program
    // to react uses Click.
    void Check(int id, bool on) override {
        if (DialogControl* c = Find(id)) c->SetChecked(on);
    }
    bool IsChecked(int id) const override {
        DialogControl* c = Find(id);
        return c && c->Checked();
    }
    // Asks for the control's own hidden flag, not isVisible, which would also be false for a shown
    // control in a dialog that is not on the screen.
    bool IsVisible(int id) const override {
        DialogControl* c = Find(id);
        return c && !c->Widget()->isHidden();
    }
    bool IsEnabled(int id) const override {
        DialogControl* c = Find(id);
        return c && c->Widget()->isEnabled();
    }
    int ItemCount(int id) const override {
        DialogControl* c = Find(id);
        return c ? c->Count() : 0;
    }
    std::string ItemTextAt(int id, int index) const override {
        DialogControl* c = Find(id);
        return c ? ToAnsi(c->ItemText(index)) : std::string();
    }
    int SelectedIndex(int id) const override {
        DialogControl* c = Find(id);
        return c ? c->CurrentIndex() : -1;
    }
    // Goes through PickItem, which notifies the dialog as a user's choice does; SetCurrentIndex
    // would change the selection silently.
    void Select(int id, int index) override {
        if (DialogControl* c = Find(id)) c->PickItem(index);
    }
    // The focus can sit in an inner widget, such as the field of an editable combo box, so the
    // search climbs until a widget belongs to a control. 0 means that no control has the focus.
    int FocusedId() const override {
        if (!dialog_) return 0;
        for (QWidget* w = dialog_->focusWidget(); w != nullptr && w != dialog_;
             w = w->parentWidget()) {
            if (DialogControl* c = dialog_->ControlOfWidget(w)) return c->Id();
        }
        return 0;
    }
    void PressEnter() override { Key(Qt::Key_Return, Qt::NoModifier); }
    void PressEscape() override { Key(Qt::Key_Escape, Qt::NoModifier); }
    void PressTab(bool back) override {
        if (!dialog_) return;
        if (!back) {
            Key(Qt::Key_Tab, Qt::NoModifier);
        } else {
            Key(Qt::Key_Backtab, Qt::ShiftModifier);
        }
    }
    void PressArrow(bool forward) override {
        Key(forward ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
    }
    void SystemClose() override {
        if (dialog_) dialog_->close();  // as the window manager closes it
    }
    void PressAltF4() override { Key(Qt::Key_F4, Qt::AltModifier); }
    void Ok() override { Command(IDOK); }
    void Cancel() override { Command(IDCANCEL); }

  private:
    DialogControl* Find(int id) const { return dialog_ ? dialog_->Control(id) : nullptr; }
    // Sends press and release to the focus widget, or to the dialog itself when nothing has the
    // focus, so the keys pass the event filter as typed ones do.
    void Key(int key, Qt::KeyboardModifiers mods) {
        if (!dialog_) return;
        QWidget* target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.data();
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(target, &press);
        // The press may have destroyed the dialog, which ends the keystroke here.
        if (!dialog_) return;
        // The target is looked up again because the press may have moved the focus, as Tab does;
        // the release then goes to the new widget, as it would from a real keyboard.
        target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.data();
        QKeyEvent release(QEvent::KeyRelease, key, mods);
        QCoreApplication::sendEvent(target, &release);
    }
    // OK and Cancel as their buttons send them (or as Enter and Esc do without the buttons).
    void Command(int id) {
        // A disabled or hidden button makes this do nothing, as Click checks both. Without a push
        // button of this id the command goes straight to the dialog with a zero handle.
        if (!dialog_) return;
        DialogControl* c = dialog_->Control(id);
        if (c != nullptr && c->Kind() == ControlKind::PushButton) {
            c->Click();
        } else {
            dialog_->Send(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), 0);
        }
    }
    // Turns null by itself when the dialog is destroyed, so a handler that goes on after closing
    // the dialog gets empty answers instead of using a dead pointer.
    QPointer<DialogWindow> dialog_;
};

}  // namespace

QFont DialogFont(const char* faceName, int pointSize) {
    QString face = FromAnsi(faceName).trimmed().toLower();
    QFont font;
    if (face.startsWith(QStringLiteral("courier"))) {
        font.setFamily(QStringLiteral("Liberation Mono"));
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
    } else if (face.startsWith(QStringLiteral("tms")) || face.startsWith(QStringLiteral("times"))) {
        font.setFamily(QStringLiteral("Liberation Serif"));
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamily(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
    }
    // Points become pixels at a fixed 96 per inch, so the layout does not change with the screen's
    // resolution: 8 points give 10.67, rounded to 11, and 10 points give 13. A size of zero or
    // less counts as 8 points.
    font.setPixelSize(std::max(1, MulDiv(pointSize > 0 ? pointSize : 8, 96, 72)));
    return font;
}

// A template's own font counts only when DS_SETFONT is set and a name is present. Otherwise the
// dialog gets the bold sans-serif face at 10 points, as "System" matches none of the prefixes in
// DialogFont.
QFont DialogFontOf(const DialogTemplate& dialog) {
    if ((dialog.style & DS_SETFONT) != 0 && dialog.fontName != nullptr) {
        return DialogFont(dialog.fontName, dialog.pointSize);
    }
    QFont system = DialogFont("System", 10);
    system.setBold(true);
    return system;
}

SIZE DialogBaseUnits(const QFont& font) {
    // The faces of the templates are narrower than their stand-ins at the same size; units
    // measured on the stand-in one pixel larger keep every text within its control, as the
    // templates were laid out for.
    QFont measured = font;
    // pixelSize is -1 for a font whose size was set in points; such a font is enlarged by a tenth
    // instead of by a pixel.
    if (measured.pixelSize() > 0)
        measured.setPixelSize(measured.pixelSize() + 1);
    else
        measured.setPointSizeF(measured.pointSizeF() * 1.1);
    QFontMetrics metrics(measured);
    int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    SIZE units;
    // The average letter width, rounded to the nearest pixel. Dividing the width of 52 letters by
    // 26 gives twice the average, and adding 1 before halving rounds it: 338 pixels give 13, then
    // 14 / 2 = 7 for an average of 6.5.
    units.cx = (letters / 26 + 1) / 2;
    units.cy = metrics.height();
    return units;
}

RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits) {
    RECT r;
    r.left = MulDiv(units.left, baseUnits.cx, 4);
    r.right = MulDiv(units.right, baseUnits.cx, 4);
    r.top = MulDiv(units.top, baseUnits.cy, 8);
    r.bottom = MulDiv(units.bottom, baseUnits.cy, 8);
    return r;
}

// The class is settled before the style is read, because the same low style bits mean different
// things for buttons and statics.
ControlKind ControlKindOf(const char* windowClass, uint32_t style) {
    if (SameClass(windowClass, "BUTTON") || SameClass(windowClass, "BorBtn") ||
        SameClass(windowClass, "BorCheck") || SameClass(windowClass, "BorRadio")) {
        // These two classes fix the kind by themselves; for "BUTTON" and "BorBtn" the type bits
        // decide.
        if (SameClass(windowClass, "BorCheck")) return ControlKind::CheckBox;
        if (SameClass(windowClass, "BorRadio")) return ControlKind::RadioButton;
        switch (style & BS_TYPEMASK) {
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
            case BS_3STATE:
            case BS_AUTO3STATE:
                return ControlKind::CheckBox;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                return ControlKind::RadioButton;
            case BS_GROUPBOX:
                return ControlKind::GroupBox;
            // Default push buttons land here too, as do button types without a case of their own.
            default:
                return ControlKind::PushButton;
        }
    }
    if (SameClass(windowClass, "EDIT")) return ControlKind::Edit;
    if (SameClass(windowClass, "LISTBOX")) return ControlKind::ListBox;
    if (SameClass(windowClass, "COMBOBOX")) return ControlKind::ComboBox;
    if (SameClass(windowClass, "BorShade")) return ControlKind::Frame;
    // STATIC, BorStatic and anything unknown: a static of the kind its style gives.
    switch (style & SS_TYPEMASK) {
        case SS_ICON:
            return ControlKind::Icon;
        case SS_BLACKRECT:
        case SS_GRAYRECT:
        case SS_WHITERECT:
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
            return ControlKind::Frame;
        default:
            return ControlKind::Text;
    }
}

// ---------------------------------------------------------------------------------------------
// DialogWindow

DialogWindow::DialogWindow(const DialogTemplate& dialog, HINSTANCE instance, HWND owner,
                           DLGPROC proc, LPARAM param)
    : QDialog(owner != nullptr && WidgetOfWindow(owner) != nullptr ? WidgetOfWindow(owner)->window()
                                                                   : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      template_(dialog),
      owner_(owner),
      proc_(proc),
      param_(param),
      font_(DialogFontOf(dialog)),
      baseUnits_(DialogBaseUnits(font_)) {
    // The initializer of baseUnits_ measures font_, so font_ has to be declared before it in the
    // class: members are initialized in the order of their declaration.
    setFont(font_);
    setWindowTitle(FromAnsi(dialog.caption));
    setSizeGripEnabled(false);
    RECT units{dialog.x, dialog.y, dialog.x + dialog.cx, dialog.y + dialog.cy};
    RECT px = DialogUnitsToPixels(units, baseUnits_);
    // The template's size becomes the size of the QDialog's contents; the window frame comes on
    // top of it.
    setFixedSize(px.right - px.left, px.bottom - px.top);
    QPoint origin(px.left, px.top);
    if ((dialog.style & DS_ABSALIGN) == 0 && owner != nullptr) {
        // Without DS_ABSALIGN the template's position counts from the owner's client area, so it
        // is mapped to the screen before the move. With no owner, or no client widget for it, the
        // position is taken as a screen position.
        if (QWidget* client = ClientWidgetOfWindow(owner)) origin = client->mapToGlobal(origin);
    }
    move(origin);

    // The handle must exist before BuildControls runs, which attaches the controls' windows to
    // hwnd_ as their parent. "#32770" is the class name Windows uses for dialogs.
    hwnd_ = AttachWidgetWindow(this, nullptr, 0, CALLBACK_DialogProc, "#32770");
    // WS_VISIBLE is left out because the dialog is still hidden; template_ keeps the bit, and
    // Initialize reads it there to decide whether to show.
    SetWindowLongPtr(hwnd_, GWL_STYLE, LONG_PTR(dialog.style & ~WS_VISIBLE));
    winapi_internal::StoreWindowText(hwnd_, dialog.caption);
    BuildControls(instance);
}

DialogWindow::~DialogWindow() {
    // Qt deletes the child widgets in the base class destructor, when controls_ is already gone.
    // With the filters removed, the last events of the control widgets no longer come to this
    // object.
    for (auto& control : controls_) {
        if (control->Widget() != nullptr) control->Widget()->removeEventFilter(this);
    }
}

// Climbs from the widget of the handle to the nearest dialog around it, so the handle of a control
// works as well as the dialog's own. Gives nullptr when there is no dialog on the way up.
DialogWindow* DialogWindow::Of(HWND hwnd) {
    QWidget* widget = WidgetOfWindow(hwnd);
    while (widget != nullptr) {
        if (auto* dialog = dynamic_cast<DialogWindow*>(widget)) return dialog;
        widget = widget->parentWidget();
    }
    return nullptr;
}

// Makes the widgets in template order, and that order matters: it gives the group numbers, the tab
// order and the control that Control returns for a repeated id.
void DialogWindow::BuildControls(HINSTANCE instance) {
    int groupStart = 0;
    std::vector<QWidget*> tabOrder;
    for (const DialogControlTemplate& item : template_.Controls()) {
        int index = int(controls_.size());
        // A group runs from a control with WS_GROUP up to the next one and is named by the index
        // of its first control. With the flag on controls 0 and 2 of four, the groups are 0, 0, 2,
        // 2. The first control starts a group even without the flag.
        if (index == 0 || (item.style & WS_GROUP) != 0) groupStart = index;
        ControlKind kind = ControlKindOf(item.windowClass, item.style);
        QString text = FromAnsi(item.text);
        QWidget* widget = nullptr;
        switch (kind) {
            case ControlKind::PushButton: {
                auto* button = new QPushButton(text, this);
                // With auto-default on, QDialog would make whichever button has the focus the
                // default one; here HandleKey decides what Enter does.
                button->setAutoDefault(false);
                button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
                // The first default push button wins. 0 stands for none found, in which case
                // DefaultButtonId answers IDOK.
                if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && defaultId_ == 0) {
                    defaultId_ = item.id;
                }
                widget = button;
                break;
            }
            case ControlKind::CheckBox:
                widget = new QCheckBox(text, this);
                break;
            case ControlKind::RadioButton: {
                auto* radio = new QRadioButton(text, this);
                // Qt would treat all radio buttons of one parent as a single exclusive set. Groups
                // here follow WS_GROUP, so the clicked handler in ConnectNotifications clears the
                // others itself.
                radio->setAutoExclusive(false);
                widget = radio;
                break;
            }
            case ControlKind::GroupBox:
                widget = new QGroupBox(text, this);
                break;
            case ControlKind::Text: {
                auto* label = new QLabel(this);
                // Plain text keeps Qt from reading a text with angle brackets as markup. The text
                // itself is put in by the DialogControl constructor.
                label->setTextFormat(Qt::PlainText);
                uint32_t type = item.style & SS_TYPEMASK;
                Qt::Alignment align = Qt::AlignLeft;
                if (type == SS_CENTER) align = Qt::AlignHCenter;
                if (type == SS_RIGHT) align = Qt::AlignRight;
                label->setAlignment(align | Qt::AlignTop);
                label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
                widget = label;
                break;
            }
            case ControlKind::Frame: {
                auto* frame = new QFrame(this);
                uint32_t type = item.style & SS_TYPEMASK;
                QColor color = Qt::black;
                // The type picks the colour here and, further down, whether the area is filled or
                // only outlined. Types that are neither gray nor white stay black.
                if (type == SS_GRAYRECT || type == SS_GRAYFRAME) color = Qt::gray;
                if (type == SS_WHITERECT || type == SS_WHITEFRAME) color = Qt::white;
                QPalette palette = frame->palette();
                palette.setColor(QPalette::WindowText, color);
                palette.setColor(QPalette::Window, color);
                frame->setPalette(palette);
                if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT) {
                    frame->setAutoFillBackground(true);
                } else {
                    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
                    frame->setLineWidth(1);
                }
                widget = frame;
                break;
            }
            case ControlKind::Icon: {
                auto* label = new QLabel(this);
                // For an icon the text field of the template holds the resource number. If no
                // picture loads, the label stays empty and still takes 32 by 32 pixels below.
                QPixmap picture = LoadIconPixmap(instance, IconIdOf(item.text));
                if (!picture.isNull()) label->setPixmap(picture);
                widget = label;
                break;
            }
            case ControlKind::Edit: {
                auto* edit = new QLineEdit(this);
                edit->setFrame((item.style & WS_BORDER) != 0);
                edit->setMaxLength(kDefaultEditLimit);
                Qt::Alignment align = Qt::AlignLeft;
                if ((item.style & ES_CENTER) != 0) align = Qt::AlignHCenter;
                if ((item.style & ES_RIGHT) != 0) align = Qt::AlignRight;
                edit->setAlignment(align | Qt::AlignVCenter);
                edit->setReadOnly((item.style & ES_READONLY) != 0);
                if ((item.style & ES_PASSWORD) != 0) edit->setEchoMode(QLineEdit::Password);
                // The width limit applies only to a single-line field without ES_AUTOHSCROLL; with
                // the validator a scrolling field would stop taking keys at its right edge.
                if ((item.style & (ES_AUTOHSCROLL | ES_MULTILINE)) == 0) {
                    edit->setValidator(new FitsWidthValidator(edit));
                }
                edit->setText(text);
                widget = edit;
                break;
            }
            case ControlKind::ListBox: {
                auto* list = new QListWidget(this);
                list->setSelectionMode(QAbstractItemView::SingleSelection);
                list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                Qt::ScrollBarPolicy vertical = Qt::ScrollBarAlwaysOff;
                // LBS_DISABLENOSCROLL keeps the bar on view even when the items fit, and without
                // WS_VSCROLL there is none at all.
                if ((item.style & WS_VSCROLL) != 0) {
                    vertical = (item.style & LBS_DISABLENOSCROLL) != 0 ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAsNeeded;
                }
                list->setVerticalScrollBarPolicy(vertical);
                if ((item.style & WS_BORDER) == 0) list->setFrameShape(QFrame::NoFrame);
                list->setUniformItemSizes(true);
                widget = list;
                break;
            }
            case ControlKind::ComboBox: {
                auto* combo = new QComboBox(this);
                uint32_t type = item.style & CBS_TYPEMASK;
                combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
                // By default Qt adds the typed text to the list on Enter; the list is to hold just
                // what the program puts in.
                combo->setInsertPolicy(QComboBox::NoInsert);
                widget = combo;
                break;
            }
        }

        RECT units{item.x, item.y, item.x + item.cx, item.y + item.cy};
        RECT px = DialogUnitsToPixels(units, baseUnits_);
        QRect geometry(px.left, px.top, px.right - px.left, px.bottom - px.top);
        if (kind == ControlKind::ComboBox) {
            // The template gives the height with the list dropped down.
            auto* combo = static_cast<QComboBox*>(widget);
            // The closed box is at least 8 pixels taller than the font. What remains of the
            // template's height is shared out as rows: with a font height of 15, a closed height
            // of 23 and a template height of 108, 85 / 17 gives 5 visible items. One row is the
            // least, however small the template.
            int closed = std::max(combo->sizeHint().height(), QFontMetrics(font_).height() + 8);
            int itemHeight = QFontMetrics(font_).height() + 2;
            combo->setMaxVisibleItems(std::max(1, (geometry.height() - closed) / itemHeight));
            geometry.setHeight(closed);
        } else if (kind == ControlKind::Icon) {
            auto* label = static_cast<QLabel*>(widget);
            // An icon takes the size of its picture and ignores the width and height in the
            // template.
            QSize size = label->pixmap().isNull() ? QSize(32, 32) : label->pixmap().size();
            geometry.setSize(size);
        }
        widget->setFont(font_);
        widget->setEnabled((item.style & WS_DISABLED) == 0);

        bool takesFocus = kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
                          kind == ControlKind::RadioButton || kind == ControlKind::Edit ||
                          kind == ControlKind::ListBox || kind == ControlKind::ComboBox;
        // A control with WS_TABSTOP is reached by Tab and mouse, one without it by mouse only,
        // though MoveInGroup can still give it the focus. Kinds with NoFocus are passed over by
        // both Initialize and MoveInGroup.
        if (!takesFocus) {
            widget->setFocusPolicy(Qt::NoFocus);
        } else if ((item.style & WS_TABSTOP) != 0) {
            widget->setFocusPolicy(Qt::StrongFocus);
            tabOrder.push_back(widget);
        } else {
            widget->setFocusPolicy(Qt::ClickFocus);
        }

        // Until the push_back below, ControlOfWidget does not find this control, so a message sent
        // to its handle in the meantime gets the default handling.
        auto control = std::make_unique<DialogControl>(*this, item, kind, widget, groupStart);
        HWND handle =
            AttachWidgetWindow(widget, hwnd_, item.id, CALLBACK_ControlProc, item.windowClass);
        control->SetHandle(handle);
        SetWindowLongPtr(handle, GWL_STYLE, LONG_PTR(item.style | WS_CHILD));
        // setParent hides a widget, so geometry and visibility are set after it.
        if (widget->parentWidget() != this) widget->setParent(this);
        widget->setGeometry(geometry);
        widget->setVisible((item.style & WS_VISIBLE) != 0);
        widget->installEventFilter(this);
        // Keys typed into an inner widget, such as the field of an editable combo box, go to that
        // widget first; without the filter there, Enter and Esc would not reach HandleKey.
        for (QWidget* inner : widget->findChildren<QWidget*>()) inner->installEventFilter(this);
        controls_.push_back(std::move(control));
    }
    // Links each tab stop to the one before it; with fewer than two stops nothing is linked.
    for (size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Connected only after all controls exist, so filling in the template's texts sends no
    // notifications and a radio button's handler sees its whole group.
    for (auto& control : controls_) control->ConnectNotifications();
}

// Ids need not be unique; the first control in template order wins. A caller has to expect nullptr
// for an unknown id.
DialogControl* DialogWindow::Control(int id) const {
    for (const auto& control : controls_) {
        if (control->Id() == id) return control.get();
    }
    return nullptr;
}

// Matches a control's main widget only. For inner widgets the callers climb the parent chain and
// ask again at each step.
DialogControl* DialogWindow::ControlOfWidget(const QWidget* widget) const {
    for (const auto& control : controls_) {
        if (control->Widget() == widget) return control.get();
    }
    return nullptr;
}

int DialogWindow::DefaultButtonId() const { return defaultId_ != 0 ? defaultId_ : IDOK; }

void DialogWindow::Initialize() {
    // The flag is set before WM_INITDIALOG goes out, so a call that comes back here from the
    // dialog procedure does not initialize twice.
    if (initialized_) return;
    initialized_ = true;
    QWidget* first = nullptr;
    // The procedure is told of the first tab stop in template order, even a hidden or disabled
    // one, as its set-up may still change that.
    for (const auto& control : controls_) {
        if ((control->Style() & WS_TABSTOP) != 0 &&
            control->Widget()->focusPolicy() != Qt::NoFocus) {
            first = control->Widget();
            break;
        }
    }
    HWND firstHandle = nullptr;
    if (DialogControl* c = ControlOfWidget(first)) firstHandle = c->Handle();
    // By the rules of WM_INITDIALOG, a nonzero answer asks the dialog to set the focus, and zero
    // means that the procedure has placed it itself. The procedure may also end the dialog here,
    // so ended_ is checked before focusing and before showing.
    LRESULT focus = Send(WM_INITDIALOG, WPARAM(firstHandle), param_);
    if (focus != 0 && first != nullptr && !ended_) {
        // The first tab stop that can take the focus once the set-up has run.
        for (const auto& control : controls_) {
            QWidget* w = control->Widget();
            if ((control->Style() & WS_TABSTOP) != 0 && w->focusPolicy() != Qt::NoFocus &&
                !w->isHidden() && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    if ((template_.style & WS_VISIBLE) != 0 && !ended_) show();
}

int DialogWindow::RunModal() {
    // Set before Initialize, so that a dialog destroyed during its set-up is not also handed to
    // deleteLater by CALLBACK_DialogProc; a modal dialog belongs to the caller of this run.
    modal_ = true;
    Initialize();
    // A procedure that ended the dialog in WM_INITDIALOG has already given the result; the dialog
    // is not run at all.
    if (ended_) return result_;
    setWindowModality(Qt::ApplicationModal);
    DialogModalAccess access(*this);
    RunModalLoop(this, access, [this] { End(IDCANCEL); });
    // A loop that returns without a result counts as cancelled, so result_ is always set by End.
    if (!ended_) End(IDCANCEL);
    return result_;
}

void DialogWindow::End(int result) {
    // The first result stands and later calls are ignored. ended_ is set before done, so a close
    // or reject that follows from it sends no further command.
    if (ended_) return;
    ended_ = true;
    result_ = result;
    done(result);
}

LRESULT DialogWindow::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The dialog procedure may delete this object. The guard and the copy of the handle are
    // locals, so after the call nothing is read from a destroyed dialog.
    QPointer<DialogWindow> alive(this);
    HWND hwnd = hwnd_;
    // A nonzero answer means handled, and the sender gets TRUE, not the procedure's own number.
    if (proc_ != nullptr && proc_(hwnd, msg, wParam, lParam)) return TRUE;
    if (alive.isNull()) return 0;
    return DefDlgProc(hwnd, msg, wParam, lParam);
}

LRESULT DialogWindow::Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessage(hwnd_, msg, wParam, lParam);
}

void DialogWindow::Notify(const DialogControl& control, UINT code) {
    // The id goes into the low word and the code into the high word of wParam, so an id is cut to
    // 16 bits: -1 arrives as 0xFFFF.
    Send(WM_COMMAND, MAKEWPARAM(WORD(control.Id()), WORD(code)), LPARAM(control.Handle()));
}

void DialogWindow::MoveInGroup(DialogControl& from, int step) {
    // The controls of the group that can take the focus, in template order, with wrap-around.
    std::vector<DialogControl*> group;
    for (const auto& control : controls_) {
        if (control->GroupIndex() != from.GroupIndex()) continue;
        QWidget* w = control->Widget();
        if (w->focusPolicy() == Qt::NoFocus || w->isHidden() || !w->isEnabled()) continue;
        group.push_back(control.get());
    }
    // With no second control to go to, the focus stays where it is.
    if (group.size() < 2) return;
    size_t at = 0;
    while (at < group.size() && group[at] != &from) ++at;
    // The starting control itself is missing from the list if it has been hidden or disabled.
    if (at == group.size()) return;
    // Adding the size first lets a step back wrap round instead of going below zero. In a group of
    // three, one back from 0 is (0 + 3 - 1) % 3 = 2, and one forward from 2 is 6 % 3 = 0. Just the
    // sign of step counts.
    size_t next = (at + group.size() + size_t(step < 0 ? -1 : 1)) % group.size();
    DialogControl* target = group[next];
    target->Widget()->setFocus(Qt::OtherFocusReason);
    // Moving to an automatic radio button also chooses it, which clears the others of the group
    // and sends BN_CLICKED. Check boxes and push buttons only get the focus.
    if (target->Kind() == ControlKind::RadioButton && target->IsAutomatic()) target->Click();
}

// Answers true when the key is used up. It is reached from the event filter for keys in the
// controls and from keyPressEvent for keys that arrive at the dialog itself.
bool DialogWindow::HandleKey(QKeyEvent* event) {
    int key = event->key();
    // Enter on the number pad carries the keypad modifier; without it both Enter keys pass the
    // test for no modifiers below.
    Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F4 && mods == Qt::AltModifier) {
        // The key counts as used even after the end, so Qt does not act on it either.
        if (!ended_) Send(WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    DialogControl* focused = ControlOfWidget(focusWidget());
    if (focused == nullptr && focusWidget() != nullptr) {
        // An inner widget of a control (the field of an editable combo box).
        for (QWidget* w = focusWidget(); w != nullptr && w != this; w = w->parentWidget()) {
            if ((focused = ControlOfWidget(w)) != nullptr) break;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses the push button with the focus, and the default button from anywhere else.
        int id = DefaultButtonId();
        if (focused != nullptr && focused->Kind() == ControlKind::PushButton) id = focused->Id();
        DialogControl* button = Control(id);
        // Enter on a disabled button is swallowed, without falling back to another one. If no
        // control has the id, the command is still sent, with a zero handle.
        if (button != nullptr && button->Kind() == ControlKind::PushButton &&
            !button->Widget()->isEnabled()) {
            return true;
        }
        Send(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED),
             LPARAM(button != nullptr ? button->Handle() : nullptr));
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Esc sends IDCANCEL whether or not the dialog has such a control; without one, lParam is
        // zero.
        DialogControl* cancel = Control(IDCANCEL);
        Send(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), BN_CLICKED),
             LPARAM(cancel != nullptr ? cancel->Handle() : nullptr));
        return true;
    }
    bool arrow =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    // Arrows move within the group from buttons only; edit fields, list boxes and combo boxes need
    // them for themselves.
    if (arrow && focused != nullptr &&
        (focused->Kind() == ControlKind::RadioButton || focused->Kind() == ControlKind::CheckBox ||
         focused->Kind() == ControlKind::PushButton)) {
        MoveInGroup(*focused, (key == Qt::Key_Up || key == Qt::Key_Left) ? -1 : 1);
        return true;
    }
    return false;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    // Painting is the moment when a text stored on the handle without the control's knowledge has
    // to become visible.
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        if (DialogControl* control = ControlOfWidget(static_cast<QWidget*>(watched))) {
            control->Reconcile();
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        if (HandleKey(static_cast<QKeyEvent*>(event))) return true;
    }
    // Accepting the override makes Qt deliver these keys as plain key presses, which HandleKey
    // then sees, instead of letting a shortcut take them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Escape || keyEvent->key() == Qt::Key_Return ||
            keyEvent->key() == Qt::Key_Enter) {
            keyEvent->accept();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

void DialogWindow::reject() {
    // Qt calls this for Esc and for a close it did not see as WM_CLOSE; both become IDCANCEL.
    if (!ended_) Send(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), BN_CLICKED), 0);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close is refused at first and passed on as SC_CLOSE, so the dialog procedure decides;
    // the window goes away only when the handling of that message ends or destroys the dialog.
    event->ignore();
    if (!ended_) Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

// ---------------------------------------------------------------------------------------------
// DialogControl

DialogControl::DialogControl(DialogWindow& dialog, const DialogControlTemplate& control,
                             ControlKind kind, QWidget* widget, int groupIndex)
    : dialog_(dialog),
      id_(control.id),
      kind_(kind),
      style_(control.style),
      widget_(widget),
      group_(groupIndex) {
    // Labels were created without text. SetText keeps the raw text, mnemonic marks included, for
    // reading back and shows the label without them.
    if (kind_ == ControlKind::Text || kind_ == ControlKind::GroupBox) {
        SetText(FromAnsi(control.text));
    }
}

// Has a meaning for check boxes and radio buttons only, as the same bits stand for other things
// elsewhere; callers check the kind first.
bool DialogControl::IsAutomatic() const {
    uint32_t type = style_ & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_AUTO3STATE;
}

bool DialogControl::IsDefaultButton() const {
    return kind_ == ControlKind::PushButton && static_cast<QPushButton*>(widget_)->isDefault();
}

bool DialogControl::Sorted() const {
    if (kind_ == ControlKind::ListBox) return (style_ & LBS_SORT) != 0;
    if (kind_ == ControlKind::ComboBox) return (style_ & CBS_SORT) != 0;
    return false;
}

void DialogControl::ConnectNotifications() {
    switch (kind_) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            auto* button = static_cast<QAbstractButton*>(widget_);
            button->setCheckable(kind_ != ControlKind::PushButton);
            // guard_ is the context object, so the connection ends with this control and the
            // captured pointer is not used after that.
            QObject::connect(button, &QAbstractButton::clicked, &guard_, [this](bool) {
                if (quiet_) return;
                // Qt has already toggled the box when clicked is emitted, so a plain one is turned
                // back: an empty box becomes checked and then empty again. The program then sets
                // the mark itself with BM_SETCHECK.
                if (kind_ == ControlKind::CheckBox && !IsAutomatic()) {
                    // The program decides about the check mark of a plain check box.
                    SetChecked(!Checked());
                } else if (kind_ == ControlKind::RadioButton) {
                    // As Qt's exclusive mode is off, a click on a checked radio button would clear
                    // it. Setting it to true undoes that, and then the other automatic ones of the
                    // group are cleared.
                    if (IsAutomatic()) {
                        SetChecked(true);
                        for (const auto& other : dialog_.Controls()) {
                            if (other.get() != this && other->GroupIndex() == group_ &&
                                other->Kind() == ControlKind::RadioButton && other->IsAutomatic()) {
                                other->SetChecked(false);
                            }
                        }
                    } else {
                        SetChecked(!Checked());
                    }
                }
                // Sent last, so the procedure finds all marks in their final state when it asks
                // for them.
                dialog_.Notify(*this, BN_CLICKED);
            });
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget_);
            QObject::connect(edit, &QLineEdit::textChanged, &guard_, [this](const QString&) {
                // The stored text is brought up to date before EN_CHANGE, so a handler that reads
                // the field gets the new text. quiet_ is not asked here: a text set by the program
                // sends EN_CHANGE too.
                SyncWindowText();
                dialog_.Notify(*this, EN_CHANGE);
            });
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget_);
            QObject::connect(list, &QListWidget::currentRowChanged, &guard_, [this](int) {
                // A list box reports only with LBS_NOTIFY, and not for changes made by the
                // program, which set quiet_.
                if (!quiet_ && (style_ & LBS_NOTIFY) != 0) dialog_.Notify(*this, LBN_SELCHANGE);
            });
            QObject::connect(list, &QListWidget::itemDoubleClicked, &guard_,
                             [this](QListWidgetItem*) {
                                 if ((style_ & LBS_NOTIFY) != 0) dialog_.Notify(*this, LBN_DBLCLK);
                             });
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget_);
            QObject::connect(combo, &QComboBox::currentIndexChanged, &guard_, [this](int) {
                // Runs for silent changes as well, since the text of the box follows its selection
                // whoever changed it; only the notification depends on quiet_.
                SyncWindowText();
                if (!quiet_) dialog_.Notify(*this, CBN_SELCHANGE);
            });
            if (combo->isEditable()) {
                QObject::connect(combo, &QComboBox::editTextChanged, &guard_,
                                 [this](const QString&) {
                                     if (!quiet_) dialog_.Notify(*this, CBN_EDITCHANGE);
                                 });
            }
            break;
        }
        default:
            break;
    }
}

// Takes in a text that was set on the handle first, which can change the widget; hence the
// const_cast.
QString DialogControl::Text() const {
    const_cast<DialogControl*>(this)->Reconcile();
    return ShownText();
}

// Reads the widget's side only. A label answers from the property, because the text it shows may
// have lost its mnemonic marks; list boxes, frames and icons show no text and keep it there as
// well.
QString DialogControl::ShownText() const {
    switch (kind_) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return static_cast<QAbstractButton*>(widget_)->text();
        case ControlKind::GroupBox:
            return static_cast<QGroupBox*>(widget_)->title();
        case ControlKind::Text:
            return widget_->property("kulmoText").toString();
        case ControlKind::Edit:
            return static_cast<QLineEdit*>(widget_)->text();
        case ControlKind::ComboBox:
            return static_cast<QComboBox*>(widget_)->currentText();
        default:
            return widget_->property("kulmoText").toString();
    }
}

// Copies the widget's text to the handle and remembers it in synced_. Reconcile tells a foreign
// change by comparing with that copy, so the two must be written together.
void DialogControl::SyncWindowText() {
    if (hwnd_ == nullptr) return;
    synced_ = ToAnsi(ShownText());
    winapi_internal::StoreWindowText(hwnd_, synced_.c_str());
}

void DialogControl::Reconcile() {
    // Setting an edit field sends EN_CHANGE, and a handler that reads the text would come back
    // here; reconciling_ stops that.
    if (hwnd_ == nullptr || reconciling_) return;
    const std::string text = winapi_internal::StoredWindowText(hwnd_);
    if (text == synced_) return;
    // The window's text was set past the control (its default window procedure): show it.
    reconciling_ = true;
    SetShownText(FromAnsi(text));
    reconciling_ = false;
    // Writes back what the widget really took, which is shorter than the stored text if the
    // field's limit cut it.
    SyncWindowText();
}

void DialogControl::SetText(const QString& text) {
    SetShownText(text);
    SyncWindowText();
}

void DialogControl::SetShownText(const QString& text) {
    switch (kind_) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            static_cast<QAbstractButton*>(widget_)->setText(text);
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(widget_)->setTitle(text);
            break;
        case ControlKind::Text: {
            widget_->setProperty("kulmoText", text);
            bool prefix = (style_ & SS_NOPREFIX) == 0;
            static_cast<QLabel*>(widget_)->setText(prefix ? dialog_text::WithoutMnemonics(text)
                                                          : text);
            break;
        }
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget_);
            // The program may put in more than the field shows; only typing is held to its width.
            const QValidator* validator = edit->validator();
            edit->setValidator(nullptr);
            edit->setText(text.left(edit->maxLength()));
            edit->setValidator(validator);
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget_);
            // A combo box without a field ignores a set text; its text is that of the chosen item.
            // With a field, quiet_ holds back CBN_EDITCHANGE.
            if (combo->isEditable()) {
                quiet_ = true;
                combo->setEditText(text);
                quiet_ = false;
            }
            break;
        }
        default:
            widget_->setProperty("kulmoText", text);
            break;
    }
}

bool DialogControl::Checked() const {
    if (kind_ != ControlKind::CheckBox && kind_ != ControlKind::RadioButton) return false;
    return static_cast<QAbstractButton*>(widget_)->isChecked();
}

void DialogControl::SetChecked(bool on) {
    if (kind_ != ControlKind::CheckBox && kind_ != ControlKind::RadioButton) return;
    auto* button = static_cast<QAbstractButton*>(widget_);
    // The former value is put back rather than false, so a call made within a silent stretch does
    // not end it early.
    bool wasQuiet = quiet_;
    quiet_ = true;
    button->setChecked(on);
    quiet_ = wasQuiet;
}

void DialogControl::Click() {
    auto* button = qobject_cast<QAbstractButton*>(widget_);
    // Hidden and disabled buttons ignore the click, as they would ignore the mouse; controls that
    // are not buttons do so too.
    if (button == nullptr || !button->isEnabled() || button->isHidden()) return;
    // As a press of the mouse: the button takes the focus, then acts.
    if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::MouseFocusReason);
    button->click();
}

// Chooses an item as the user would, with a notification; an index out of range is ignored.
void DialogControl::PickItem(int index) {
    if (kind_ == ControlKind::ListBox) {
        auto* list = static_cast<QListWidget*>(widget_);
        if (index < 0 || index >= list->count()) return;
        // Qt emits no change signal when the current row is picked again, so the notification is
        // sent by hand. The combo box below needs the same.
        if (list->currentRow() == index) {
            if ((style_ & LBS_NOTIFY) != 0) dialog_.Notify(*this, LBN_SELCHANGE);
            return;
        }
        list->setCurrentRow(index);
    } else if (kind_ == ControlKind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(widget_);
        if (index < 0 || index >= combo->count()) return;
        if (combo->currentIndex() == index) {
            dialog_.Notify(*this, CBN_SELCHANGE);
            return;
        }
        combo->setCurrentIndex(index);
    }
}

void DialogControl::Type(const QString& text) {
    if (kind_ == ControlKind::Edit) {
        auto* edit = static_cast<QLineEdit*>(widget_);
        // Clearing and each accepted character send an EN_CHANGE of their own: "abc" typed over an
        // old text gives four if all of it fits.
        edit->clear();
        // Key by key, so the field's limit and width hold as they do for typing.
        for (QChar ch : text) edit->insert(QString(ch));
    } else if (kind_ == ControlKind::ComboBox && static_cast<QComboBox*>(widget_)->isEditable()) {
        static_cast<QComboBox*>(widget_)->setEditText(text);
    }
}

// Kinds without items count 0, so the range checks built on this turn them away; past such a check
// the control is a list box or a combo box.
int DialogControl::Count() const {
    if (kind_ == ControlKind::ListBox) return static_cast<QListWidget*>(widget_)->count();
    if (kind_ == ControlKind::ComboBox) return static_cast<QComboBox*>(widget_)->count();
    return 0;
}

QString DialogControl::ItemText(int index) const {
    if (index < 0 || index >= Count()) return {};
    if (kind_ == ControlKind::ListBox) {
        return static_cast<QListWidget*>(widget_)->item(index)->text();
    }
    return static_cast<QComboBox*>(widget_)->itemText(index);
}

int DialogControl::CurrentIndex() const {
    if (kind_ == ControlKind::ListBox) return static_cast<QListWidget*>(widget_)->currentRow();
    if (kind_ == ControlKind::ComboBox) return static_cast<QComboBox*>(widget_)->currentIndex();
    return -1;
}

// An index below 0 or past the end appends, so -1 means the end. The place is taken as given even
// in a sorted list. Answers the index used.
int DialogControl::InsertItem(int index, const QString& text) {
    int count = Count();
    if (index < 0 || index > count) index = count;
    quiet_ = true;
    if (kind_ == ControlKind::ListBox) {
        static_cast<QListWidget*>(widget_)->insertItem(index, text);
    } else if (kind_ == ControlKind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(widget_);
        // Qt selects the first item put into an empty combo box and moves the selection along on
        // inserts. The old choice is put back: with item 2 chosen, an insert at 1 makes it 3, an
        // insert at 3 leaves it 2, and -1 stays -1.
        int current = combo->currentIndex();
        combo->insertItem(index, text);
        // Adding to a list never chooses an item.
        combo->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
    }
    quiet_ = false;
    return index;
}

int DialogControl::AddItem(const QString& text) {
    int index = Count();
    // Walks past items that sort before or equal to the text, ignoring case, so equal ones keep
    // their order of arrival: "b" added to a, B, c goes to index 2. This relies on the list being
    // in order already.
    if (Sorted()) {
        index = 0;
        while (index < Count() && ItemText(index).compare(text, Qt::CaseInsensitive) <= 0) ++index;
    }
    return InsertItem(index, text);
}

// Searches from the item after startAfter, wraps round and tries startAfter itself last. With 4
// items and startAfter 2 the order is 3, 0, 1, 2; with -1, or the last item, it begins at 0. Gives
// -1 when nothing matches.
int DialogControl::FindPrefix(int startAfter, const QString& prefix) const {
    int count = Count();
    if (count == 0) return -1;
    int start = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int i = 0; i < count; ++i) {
        int index = (start + i) % count;
        if (ItemText(index).startsWith(prefix, Qt::CaseInsensitive)) return index;
    }
    return -1;
}

// Goes round in the same order as FindPrefix but needs the whole text to match, apart from case.
int DialogControl::FindExact(int startAfter, const QString& text) const {
    int count = Count();
    if (count == 0) return -1;
    int start = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int i = 0; i < count; ++i) {
        int index = (start + i) % count;
        if (ItemText(index).compare(text, Qt::CaseInsensitive) == 0) return index;
    }
    return -1;
}

// The program's way to select: no notification goes out, and an index out of range clears the
// selection.
void DialogControl::SetCurrentIndex(int index) {
    if (index < 0 || index >= Count()) index = -1;
    quiet_ = true;
    if (kind_ == ControlKind::ListBox) {
        auto* list = static_cast<QListWidget*>(widget_);
        list->setCurrentRow(index);
        if (index < 0) list->clearSelection();
    } else if (kind_ == ControlKind::ComboBox) {
        static_cast<QComboBox*>(widget_)->setCurrentIndex(index);
    }
    quiet_ = false;
}

LRESULT DialogControl::Message(UINT msg, WPARAM wParam, LPARAM lParam) {
    // lParam is a text to read for some messages and a buffer to fill for others; each message
    // uses the one that fits.
    const char* textArg = reinterpret_cast<const char*>(lParam);
    char* bufferArg = reinterpret_cast<char*>(lParam);
    switch (msg) {
        case WM_SETTEXT:
            // Handled here rather than by DefWindowProc, so the widget changes at once. A null
            // text empties the control.
            SetText(FromAnsi(textArg));
            return TRUE;
        case WM_GETTEXT:
            return dialog_text::CopyToBuffer(ToAnsi(Text()), bufferArg, int(wParam));
        case WM_GETTEXTLENGTH:
            // Counts bytes of the converted text, without the terminating zero, so a buffer for
            // WM_GETTEXT needs one more.
            return LRESULT(ToAnsi(Text()).size());
        default:
            break;
    }
    bool list = kind_ == ControlKind::ListBox;
    bool combo = kind_ == ControlKind::ComboBox;
    if (kind_ == ControlKind::PushButton || kind_ == ControlKind::CheckBox ||
        kind_ == ControlKind::RadioButton) {
        switch (msg) {
            case BM_GETCHECK:
                return Checked() ? BST_CHECKED : BST_UNCHECKED;
            case BM_SETCHECK:
                SetChecked(wParam != 0);
                return 0;
            case BM_GETSTATE:
                return Checked() ? BST_CHECKED : BST_UNCHECKED;
            case BM_CLICK:
                Click();
                return 0;
            case BM_SETSTYLE:
                if (kind_ == ControlKind::PushButton) {
                    static_cast<QPushButton*>(widget_)->setDefault((wParam & BS_TYPEMASK) ==
                                                                   BS_DEFPUSHBUTTON);
                }
                return 0;
            default:
                break;
        }
    } else if (kind_ == ControlKind::Edit) {
        auto* edit = static_cast<QLineEdit*>(widget_);
        switch (msg) {
            case EM_LIMITTEXT:
                // 0 asks for the largest limit, 0xFFFF characters.
                edit->setMaxLength(wParam == 0 ? 0xFFFF : int(wParam));
                return 0;
            case EM_SETSEL: {
                // Both positions come packed in lParam, the start in the low word and the end in
                // the high word. The end is cut to the text: start 0 and end 0xFFFF in a field of
                // 5 characters select all 5.
                int from = int(LOWORD(uintptr_t(lParam)));
                int to = int(HIWORD(uintptr_t(lParam)));
                edit->setSelection(from,
                                   std::max(0, std::min<int>(to, edit->text().size()) - from));
                return 0;
            }
            case EM_GETSEL: {
                // Without a selection, start and end are both the cursor position. With "cd"
                // selected in "abcd" the answer holds 2 in the low word and 4 in the high word.
                int start =
                    edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                int end = start + int(edit->selectedText().size());
                return LRESULT(MAKELONG(WORD(start), WORD(end)));
            }
            default:
                break;
        }
    } else if (list || combo) {
        // List boxes and combo boxes have different message numbers for the same operations, so
        // the numbers are picked once and the code below serves both. LB_ERR is the failure answer
        // for the two kinds.
        UINT add = list ? LB_ADDSTRING : CB_ADDSTRING;
        UINT insert = list ? LB_INSERTSTRING : CB_INSERTSTRING;
        UINT remove = list ? LB_DELETESTRING : CB_DELETESTRING;
        UINT reset = list ? LB_RESETCONTENT : CB_RESETCONTENT;
        UINT count = list ? LB_GETCOUNT : CB_GETCOUNT;
        UINT getCurrent = list ? LB_GETCURSEL : CB_GETCURSEL;
        UINT setCurrent = list ? LB_SETCURSEL : CB_SETCURSEL;
        UINT getText = list ? LB_GETTEXT : CB_GETLBTEXT;
        UINT getTextLength = list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
        UINT find = list ? LB_FINDSTRING : CB_FINDSTRING;
        UINT findExact = list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT;
        UINT select = list ? LB_SELECTSTRING : CB_SELECTSTRING;
        int index = int(intptr_t(wParam));
        if (msg == add) return textArg ? AddItem(FromAnsi(textArg)) : LB_ERR;
        if (msg == insert) return textArg ? InsertItem(index, FromAnsi(textArg)) : LB_ERR;
        if (msg == remove) {
            if (index < 0 || index >= Count()) return LB_ERR;
            // Removing an item can make Qt move the selection, which is not a choice of the user's
            // and must not be reported.
            quiet_ = true;
            // takeItem hands the item over to the caller, so it has to be deleted here; removeItem
            // does that for the combo box.
            if (list)
                delete static_cast<QListWidget*>(widget_)->takeItem(index);
            else
                static_cast<QComboBox*>(widget_)->removeItem(index);
            quiet_ = false;
            return Count();
        }
        if (msg == reset) {
            quiet_ = true;
            if (list)
                static_cast<QListWidget*>(widget_)->clear();
            else
                static_cast<QComboBox*>(widget_)->clear();
            quiet_ = false;
            return 0;
        }
        if (msg == count) return Count();
        if (msg == getCurrent) return CurrentIndex() < 0 ? LB_ERR : CurrentIndex();
        if (msg == setCurrent) {
            // An index of -1 clears the selection and still answers LB_ERR, so that answer does
            // not always mean a failure.
            SetCurrentIndex(index);
            return (index < 0 || index >= Count()) ? LB_ERR : index;
        }
        if (msg == getText) {
            if (index < 0 || index >= Count() || bufferArg == nullptr) return LB_ERR;
            std::string text = ToAnsi(ItemText(index));
            // The message carries no buffer size: the caller must provide room for the text and
            // its zero, one byte more than the text length message answers.
            std::memcpy(bufferArg, text.c_str(), text.size() + 1);
            return LRESULT(text.size());
        }
        if (msg == getTextLength) {
            if (index < 0 || index >= Count()) return LB_ERR;
            return LRESULT(ToAnsi(ItemText(index)).size());
        }
        if (msg == find) return textArg ? FindPrefix(index, FromAnsi(textArg)) : LB_ERR;
        if (msg == findExact) return textArg ? FindExact(index, FromAnsi(textArg)) : LB_ERR;
        if (msg == select) {
            // The search begins after the given index, as for the find message, and a hit is
            // selected without a notification.
            int found = textArg ? FindPrefix(index, FromAnsi(textArg)) : -1;
            if (found >= 0) SetCurrentIndex(found);
            return found < 0 ? LB_ERR : found;
        }
        if (combo && msg == CB_LIMITTEXT) {
            // Only an editable combo box has a field to limit; for the others the message changes
            // nothing and still answers TRUE.
            if (auto* edit = static_cast<QComboBox*>(widget_)->lineEdit()) {
                edit->setMaxLength(wParam == 0 ? 0xFFFF : int(wParam));
            }
            return TRUE;
        }
        if (combo && msg == CB_SHOWDROPDOWN) {
            if (wParam != 0)
                static_cast<QComboBox*>(widget_)->showPopup();
            else
                static_cast<QComboBox*>(widget_)->hidePopup();
            return TRUE;
        }
        if (list && msg == LB_GETSEL) return CurrentIndex() == index ? 1 : 0;
        if (list && msg == LB_GETTOPINDEX) {
            auto* view = static_cast<QListWidget*>(widget_);
            // The item at the upper left corner of the list is the first one in view; an empty
            // list has none there and answers 0.
            QListWidgetItem* top = view->itemAt(0, 0);
            return top ? view->row(top) : 0;
        }
    }
    // Messages that the control's kind does not know get the default handling.
    return DefWindowProc(hwnd_, msg, wParam, lParam);
}
