// List boxes and combo boxes of dialogs: their items, the user's pick, and the LB_ and CB_
// messages, which are the same messages under two sets of numbers.
#pragma once

#include "platform/winapi/dialogs/dialog_control.h"

class QComboBox;
class QListWidget;

// The numbers of the messages that list boxes and combo boxes share.
struct ListMessages {
    UINT add, insert, remove, reset, count, getCurrent, setCurrent, getText, getTextLength, find,
        findExact, select;
};

// What list boxes and combo boxes share: items in order (sorted with the sorting style), one
// current item, and their messages.
class ListControl : public DialogControl {
  public:
    virtual int Count() const = 0;
    virtual QString ItemText(int index) const = 0;  // empty outside 0..Count()-1
    virtual int CurrentIndex() const = 0;           // -1 none
    // Whether the user can pick an item now: shown and enabled.
    bool TakesPicks() const;
    // Picks the item as the user would: the selection-change notification follows, also when
    // the item was current already.
    void PickItem(int index);

    int AddItem(const QString& text);  // in its sorted place when sorting
    int InsertItem(int index, const QString& text);
    int FindPrefix(int startAfter, const QString& prefix) const;  // letter case ignored
    int FindExact(int startAfter, const QString& text) const;
    void SetCurrentIndex(int index);  // -1 none; sends nothing

  protected:
    ListControl(const ControlSource& source, ControlKind kind, QWidget* widget,
                const ListMessages& messages, bool sorted);
    std::optional<LRESULT> KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The widget's side of the items.
    virtual void InsertInWidget(int index, const QString& text) = 0;
    virtual void RemoveFromWidget(int index) = 0;
    virtual void ClearWidget() = 0;
    virtual void MoveCurrent(int index) = 0;  // through the widget's signal
    virtual void NotifyPick() = 0;            // the kind's selection-change notification

  private:
    std::optional<LRESULT> ItemMessage(UINT msg, int index, const char* text, char* buffer);
    const ListMessages& messages_;
    bool sorted_;
};

class ListBoxControl : public ListControl {
  public:
    explicit ListBoxControl(const ControlSource& source);
    int Count() const override;
    QString ItemText(int index) const override;
    int CurrentIndex() const override;

  protected:
    std::optional<LRESULT> KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void ConnectSignals() override;
    void InsertInWidget(int index, const QString& text) override;
    void RemoveFromWidget(int index) override;
    void ClearWidget() override;
    void MoveCurrent(int index) override;
    void NotifyPick() override;

  private:
    ListBoxControl(const ControlSource& source, QListWidget* list);
    QListWidget* list_;
};

class ComboBoxControl : public ListControl {
  public:
    explicit ComboBoxControl(const ControlSource& source);
    int Count() const override;
    QString ItemText(int index) const override;
    int CurrentIndex() const override;
    bool IsEditable() const;  // CBS_DROPDOWN and CBS_SIMPLE have a field to type into
    bool TakesTyping() const;
    void Type(const QString& text);  // into its field, as the user would

  protected:
    QString ShownText() const override;
    void SetShownText(const QString& text) override;
    std::optional<LRESULT> KindMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    QRect FitPlace(const QRect& place) override;
    void ConnectSignals() override;
    void InsertInWidget(int index, const QString& text) override;
    void RemoveFromWidget(int index) override;
    void ClearWidget() override;
    void MoveCurrent(int index) override;
    void NotifyPick() override;

  private:
    ComboBoxControl(const ControlSource& source, QComboBox* combo);
    QComboBox* combo_;
};
