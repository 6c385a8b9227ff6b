// What a test's handler reaches of an open dialog built from a template: its controls by id,
// its keys and its buttons (see modal_test_hook.h).
#pragma once

#include <QPointer>

#include "tests/support/modal_test_hook.h"

class DialogControl;
class DialogWindow;

class DialogModalAccess : public ModalAccess {
  public:
    explicit DialogModalAccess(DialogWindow& dialog);
    ModalKind Kind() const override { return ModalKind::Dialog; }
    HWND Window() const override;
    QWidget* Widget() const override;
    bool IsOpen() const override;
    std::string Caption() const override;

    bool HasItem(int id) const override;
    std::string ItemText(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    void Click(int id) override;
    void Check(int id, bool on) override;
    bool IsChecked(int id) const override;
    bool IsVisible(int id) const override;
    bool IsEnabled(int id) const override;
    int ItemCount(int id) const override;
    std::string ItemTextAt(int id, int index) const override;
    int SelectedIndex(int id) const override;
    void Select(int id, int index) override;
    bool SelectText(int id, const std::string& text) override;
    int FocusedId() const override;
    int DefaultBorderId() const override;
    void PressEnter() override;
    void PressEscape() override;
    void PressSpace() override;
    void PressTab(bool back = false) override;
    void PressArrow(bool forward) override;
    void SystemClose() override;
    void PressAltF4() override;
    void Ok() override;
    void Cancel() override;

  private:
    // The control of that id, as the wanted class; null (with the test failed) when the dialog
    // has no such control or it is of another kind. what names the wanted kinds.
    template <class Wanted>
    Wanted* Find(const std::string& action, int id, const char* what) const;
    DialogControl* Find(const std::string& action, int id) const;
    void Key(const std::string& action, int key, Qt::KeyboardModifiers mods);
    void Command(const std::string& action, int id);
    QPointer<DialogWindow> dialog_;
};
