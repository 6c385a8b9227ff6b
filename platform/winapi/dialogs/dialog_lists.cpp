/*
 * Keeps the items of list boxes and combo boxes in Qt widgets and answers the item messages for
 * both. KindMessage takes the messages peculiar to one kind first and hands the rest to
 * ListControl, which compares them with that kind's table of numbers and works on the widget
 * through the virtual hooks. Changes asked for by messages run inside Quietly, and the signal
 * handlers test Quiet() before they report a pick. PickItem moves the current item outside
 * Quietly, so the same handlers do notify.
 */
#include "platform/winapi/dialogs/dialog_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cstring>

#include "platform/winapi/dialog_text.h"
#include "platform/winapi/dialogs/dialog_window.h"
#include "platform/winapi/styles.h"

using dialog_text::FromAnsi;
using dialog_text::ToAnsi;

namespace {

// clang-format off
constexpr ListMessages kListBoxMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT, LB_GETCURSEL,
    LB_SETCURSEL, LB_GETTEXT, LB_GETTEXTLEN, LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_SELECTSTRING};
// Filled by position, so the order must be that of the ListMessages fields. Controls keep a
// reference to their table, which therefore has to outlive them, as a namespace constant does.
constexpr ListMessages kComboBoxMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT, CB_GETCURSEL,
    CB_SETCURSEL, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_FINDSTRING, CB_FINDSTRINGEXACT,
    CB_SELECTSTRING};
// clang-format on

QListWidget* NewListWidget(const ControlSource& source) {
    uint32_t style = source.item.style;
    auto* list = new QListWidget(&source.dialog);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Qt::ScrollBarPolicy vertical = Qt::ScrollBarAlwaysOff;
    // LBS_DISABLENOSCROLL counts only together with WS_VSCROLL: it keeps the bar in place when
    // everything fits, where the bar would otherwise disappear.
    if ((style & WS_VSCROLL) != 0) {
        vertical =
            (style & LBS_DISABLENOSCROLL) != 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    }
    list->setVerticalScrollBarPolicy(vertical);
    if ((style & WS_BORDER) == 0) list->setFrameShape(QFrame::NoFrame);
    list->setUniformItemSizes(true);
    return list;
}

// With nothing chosen the open list has no current line, so the first arrow key lands on the
// first name rather than the one after it.
class ChoiceBox : public QComboBox {
  public:
    using QComboBox::QComboBox;
    // The line is cleared after the base call because opening the list can itself give the view a
    // current line. The combo box's own index stays -1.
    void showPopup() override {
        QComboBox::showPopup();
        if (currentIndex() < 0) view()->setCurrentIndex(QModelIndex());
    }
};

QComboBox* NewComboBox(const ControlSource& source) {
    auto* combo = new ChoiceBox(&source.dialog);
    uint32_t type = source.item.style & CBS_TYPEMASK;
    // Must be settled before ConnectSignals, which looks at it once to decide whether to watch the
    // field.
    combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    // Qt would otherwise add the typed text to the items when Return is pressed in the field.
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// Zero asks for the largest limit: 0 gives 65535, 20 gives 20.
int Limit(WPARAM wParam) { return wParam == 0 ? 0xFFFF : int(wParam); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// ListControl

ListControl::ListControl(const ControlSource& source, ControlKind kind, QWidget* widget,
                         const ListMessages& messages, bool sorted)
    : DialogControl(source, kind, widget), messages_(messages), sorted_(sorted) {}

// PickItem does not test this, so a caller acting for the user has to ask first.
bool ListControl::TakesPicks() const { return !Widget()->isHidden() && Widget()->isEnabled(); }

// An index outside the list is ignored. Qt sends no change signal when the index stays the same,
// so that case notifies directly; otherwise the notification comes from the signal handler, once
// in either case.
void ListControl::PickItem(int index) {
    if (index < 0 || index >= Count()) return;
    if (CurrentIndex() == index) {
        NotifyPick();
        return;
    }
    MoveCurrent(index);
}

// An index outside 0..Count() means the end: with 3 items, both -1 and 7 insert at 3. The returned
// index is the one really used. The sorting style plays no part here, so the caller's position
// stands.
int ListControl::InsertItem(int index, const QString& text) {
    int count = Count();
    if (index < 0 || index > count) index = count;
    Quietly([&] { InsertInWidget(index, text); });
    return index;
}

int ListControl::AddItem(const QString& text) {
    int index = Count();
    if (sorted_) {
        // After the last item that does not sort behind the text, found by halving the range
        // on the order the items already have: equal items keep their order of arrival.
        int low = 0;
        // Adding "Bob" to "Anna", "bob", "Carl": middle 1 is equal, so low becomes 2; middle 2
        // sorts behind, so high becomes 2; the item goes in at 2, after "bob". The halving relies
        // on the items being in this same case-insensitive order.
        int high = Count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (ItemText(middle).compare(text, Qt::CaseInsensitive) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        index = low;
    }
    return InsertItem(index, text);
}

// Searches circularly and looks at the item startAfter last. With 5 items and startAfter 3 the
// order is 4, 0, 1, 2, 3; -1 or an index past the end starts at 0. The early return for an empty
// list also keeps the remainder from dividing by zero.
int ListControl::FindPrefix(int startAfter, const QString& prefix) const {
    int count = Count();
    if (count == 0) return -1;
    int start = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int i = 0; i < count; ++i) {
        int index = (start + i) % count;
        if (ItemText(index).startsWith(prefix, Qt::CaseInsensitive)) return index;
    }
    return -1;
}

// Goes round in the same order as FindPrefix, but the whole text has to match, letter case aside.
int ListControl::FindExact(int startAfter, const QString& text) const {
    int count = Count();
    if (count == 0) return -1;
    int start = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int i = 0; i < count; ++i) {
        int index = (start + i) % count;
        if (ItemText(index).compare(text, Qt::CaseInsensitive) == 0) return index;
    }
    return -1;
}

// Any index outside the list clears the choice.
void ListControl::SetCurrentIndex(int index) {
    if (index < 0 || index >= Count()) index = -1;
    Quietly([&] { MoveCurrent(index); });
}

// lParam is passed on as both text and buffer, since its meaning depends on the message; each
// branch of ItemMessage uses the one that fits. The signed conversion lets a wParam of -1 arrive
// as -1.
std::optional<LRESULT> ListControl::KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return ItemMessage(msg, int(intptr_t(wParam)), reinterpret_cast<const char*>(lParam),
                       reinterpret_cast<char*>(lParam));
}

// The numbers come from a table chosen at run time, so they are compared one after another and not
// used as case labels. LB_ERR serves both kinds because CB_ERR has the same value, -1. An empty
// result means the message is not one of the shared ones.
std::optional<LRESULT> ListControl::ItemMessage(UINT msg, int index, const char* text,
                                                char* buffer) {
    const ListMessages& m = messages_;
    bool inRange = index >= 0 && index < Count();
    if (msg == m.add) return text ? AddItem(FromAnsi(text)) : LB_ERR;
    if (msg == m.insert) return text ? InsertItem(index, FromAnsi(text)) : LB_ERR;
    if (msg == m.remove) {
        if (!inRange) return LB_ERR;
        Quietly([&] { RemoveFromWidget(index); });
        return Count();
    }
    if (msg == m.reset) {
        Quietly([&] { ClearWidget(); });
        return 0;
    }
    if (msg == m.count) return Count();
    if (msg == m.getCurrent) return CurrentIndex() < 0 ? LB_ERR : CurrentIndex();
    // Setting -1 clears the choice and still returns LB_ERR, as the Windows message does.
    if (msg == m.setCurrent) {
        SetCurrentIndex(index);
        return inRange ? index : LB_ERR;
    }
    if (msg == m.getText) {
        if (!inRange || buffer == nullptr) return LB_ERR;
        std::string item = ToAnsi(ItemText(index));
        // The terminating zero is copied but not counted: for "abc" 4 bytes are written and 3 is
        // returned. The buffer needs room for the getTextLength result plus one.
        std::memcpy(buffer, item.c_str(), item.size() + 1);
        return LRESULT(item.size());
    }
    if (msg == m.getTextLength) return inRange ? LRESULT(ToAnsi(ItemText(index)).size()) : LB_ERR;
    if (msg == m.find) return text ? FindPrefix(index, FromAnsi(text)) : LB_ERR;
    if (msg == m.findExact) return text ? FindExact(index, FromAnsi(text)) : LB_ERR;
    // Without a match the current item stays as it was.
    if (msg == m.select) {
        int found = text ? FindPrefix(index, FromAnsi(text)) : -1;
        if (found >= 0) SetCurrentIndex(found);
        return found < 0 ? LB_ERR : found;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// ListBoxControl

ListBoxControl::ListBoxControl(const ControlSource& source)
    : ListBoxControl(source, NewListWidget(source)) {}

ListBoxControl::ListBoxControl(const ControlSource& source, QListWidget* list)
    : ListControl(source, ControlKind::ListBox, list, kListBoxMessages,
                  (source.item.style & LBS_SORT) != 0),
      list_(list) {}

int ListBoxControl::Count() const { return list_->count(); }

QString ListBoxControl::ItemText(int index) const {
    return index >= 0 && index < Count() ? list_->item(index)->text() : QString();
}

int ListBoxControl::CurrentIndex() const { return list_->currentRow(); }

std::optional<LRESULT> ListBoxControl::KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // In a single-selection list the selected row is the current one, so comparing the indexes is
    // enough.
    if (msg == LB_GETSEL) return CurrentIndex() == int(intptr_t(wParam)) ? 1 : 0;
    if (msg == LB_GETTOPINDEX) {
        // The item at the viewport's top left corner is the first one in view. An empty list has
        // none there and reports 0.
        QListWidgetItem* top = list_->itemAt(0, 0);
        return top ? list_->row(top) : 0;
    }
    return ListControl::KindMessage(msg, wParam, lParam);
}

void ListBoxControl::ConnectSignals() {
    QObject::connect(list_, &QListWidget::currentRowChanged, Receiver(), [this](int) {
        // Moves made by the program happen inside Quietly and stay silent; the user's clicks and
        // keys, and PickItem, get through.
        if (!Quiet()) NotifyPick();
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, Receiver(), [this](QListWidgetItem*) {
        if ((Style() & LBS_NOTIFY) != 0) Notify(LBN_DBLCLK);
    });
}

void ListBoxControl::InsertInWidget(int index, const QString& text) {
    list_->insertItem(index, text);
}

void ListBoxControl::RemoveFromWidget(int index) {
    // The selection goes with its item; one below the item keeps pointing at its item.
    const bool wasCurrent = index == CurrentIndex();
    // takeItem hands the item over to the caller, so it must be deleted here. Qt may move the
    // current row to a neighbour meanwhile, which is why wasCurrent is read beforehand.
    delete list_->takeItem(index);
    if (wasCurrent) MoveCurrent(-1);
}

void ListBoxControl::ClearWidget() { list_->clear(); }

void ListBoxControl::MoveCurrent(int index) {
    list_->setCurrentRow(index);
    // Qt tracks the current row and the selection separately, so the highlight is dropped as well.
    if (index < 0) list_->clearSelection();
}

void ListBoxControl::NotifyPick() {
    if ((Style() & LBS_NOTIFY) != 0) Notify(LBN_SELCHANGE);
}

// ---------------------------------------------------------------------------------------------
// ComboBoxControl

ComboBoxControl::ComboBoxControl(const ControlSource& source)
    : ComboBoxControl(source, NewComboBox(source)) {}

ComboBoxControl::ComboBoxControl(const ControlSource& source, QComboBox* combo)
    : ListControl(source, ControlKind::ComboBox, combo, kComboBoxMessages,
                  (source.item.style & CBS_SORT) != 0),
      combo_(combo) {}

int ComboBoxControl::Count() const { return combo_->count(); }

QString ComboBoxControl::ItemText(int index) const {
    return index >= 0 && index < Count() ? combo_->itemText(index) : QString();
}

int ComboBoxControl::CurrentIndex() const { return combo_->currentIndex(); }

bool ComboBoxControl::IsEditable() const { return combo_->isEditable(); }

bool ComboBoxControl::TakesTyping() const { return IsEditable() && TakesPicks(); }

// Not wrapped in Quietly, so the field's change is reported with CBN_EDITCHANGE.
void ComboBoxControl::Type(const QString& text) { combo_->setEditText(text); }

QString ComboBoxControl::ShownText() const { return combo_->currentText(); }

// A box without a field ignores the text, since its text can only be that of an item.
void ComboBoxControl::SetShownText(const QString& text) {
    if (IsEditable()) Quietly([&] { combo_->setEditText(text); });
}

std::optional<LRESULT> ComboBoxControl::KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == CB_LIMITTEXT) {
        // lineEdit() is null when the box is not editable; the message is answered with TRUE all
        // the same.
        if (QLineEdit* edit = combo_->lineEdit()) edit->setMaxLength(Limit(wParam));
        return TRUE;
    }
    if (msg == CB_SHOWDROPDOWN) {
        if (wParam != 0)
            combo_->showPopup();
        else
            combo_->hidePopup();
        return TRUE;
    }
    return ListControl::KindMessage(msg, wParam, lParam);
}

QRect ComboBoxControl::FitPlace(const QRect& place) {
    // The template gives the height with the list dropped down.
    QFontMetrics metrics(Dialog().TemplateFont());
    // With a font height of 16 and a size hint of 22, closed is 24 and itemHeight 18, so a
    // template height of 114 shows (114 - 24) / 18 = 5 items. A template too low for even one
    // still gets one.
    int closed = std::max(combo_->sizeHint().height(), metrics.height() + 8);
    int itemHeight = metrics.height() + 2;
    combo_->setMaxVisibleItems(std::max(1, (place.height() - closed) / itemHeight));
    return QRect(place.topLeft(), QSize(place.width(), closed));
}

void ComboBoxControl::ConnectSignals() {
    QObject::connect(combo_, &QComboBox::currentIndexChanged, Receiver(), [this](int) {
        // Runs for quiet changes too; only the notification is held back.
        SyncWindowText();
        if (!Quiet()) NotifyPick();
    });
    if (IsEditable()) {
        QObject::connect(combo_, &QComboBox::editTextChanged, Receiver(), [this](const QString&) {
            if (!Quiet()) Notify(CBN_EDITCHANGE);
        });
    }
}

void ComboBoxControl::InsertInWidget(int index, const QString& text) {
    // Read before the insertion, because Qt makes the first item put into an empty combo box
    // current by itself.
    int current = combo_->currentIndex();
    combo_->insertItem(index, text);
    // Adding to a list never chooses an item.
    combo_->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
}

void ComboBoxControl::RemoveFromWidget(int index) { combo_->removeItem(index); }

void ComboBoxControl::ClearWidget() { combo_->clear(); }

void ComboBoxControl::MoveCurrent(int index) { combo_->setCurrentIndex(index); }

// Sent whatever the style, as combo boxes have no counterpart to LBS_NOTIFY.
void ComboBoxControl::NotifyPick() { Notify(CBN_SELCHANGE); }
