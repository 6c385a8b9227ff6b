// The "Change Systemtime/-date" dialog (resource 7): the PC's date and time stepped by 28
// buttons and set on OK. Its rules are in system_time_rules.h.
#pragma once

#include "app/dialogs/system_time_rules.h"
#include "platform/classlib/dialog.h"

// Command 2106's dialog on the PC clock (platform/winapi/system/clock.h).
class SystimeDlg : public TDialog {
  public:
    SystimeDlg(TWindow* parent, TResId resId, TModule* module = nullptr);

    void CloseWindow(int retVal = IDCANCEL) override;
    void SetupWindow() override;

    // The handler of each button: the button's rule on the shown texts.
    template <int ButtonId>
    void CmClockButton() {
        PressButton(ButtonId);
    }

    DECLARE_RESPONSE_TABLE(SystimeDlg);

  private:
    ClockTexts ShownTexts() const;
    void Show(const ClockTexts& texts, const ClockTexts& before) const;
    void PressButton(int buttonId) const;

    // The hundredths of the moment the dialog was opened; OK sets the clock with them.
    std::uint8_t setUpHundredths_ = 0;
};
