#include "app/dialogs/system_time_dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "resources/resource_ids.h"

namespace {

// clang-format off
// The field ids in the order of ClockField.
constexpr int kFieldIds[kClockFieldCount] = {
    IDC_SYSTIME_HOUR, IDC_SYSTIME_MINUTE, IDC_SYSTIME_SECOND, IDC_SYSTIME_DAY, IDC_SYSTIME_MONTH,
    IDC_SYSTIME_YEAR_THOUSANDS, IDC_SYSTIME_YEAR_HUNDREDS, IDC_SYSTIME_YEAR_TENS,
    IDC_SYSTIME_YEAR_UNITS,
};
// clang-format on

// A static's text is read with room for 3 characters.
constexpr int kFieldTextSize = 4;

}  // namespace

// clang-format off
DEFINE_RESPONSE_TABLE1(SystimeDlg, TDialog)
    EV_COMMAND(101, CmClockButton<101>), EV_COMMAND(102, CmClockButton<102>),
    EV_COMMAND(103, CmClockButton<103>), EV_COMMAND(104, CmClockButton<104>),
    EV_COMMAND(105, CmClockButton<105>), EV_COMMAND(106, CmClockButton<106>),
    EV_COMMAND(107, CmClockButton<107>), EV_COMMAND(108, CmClockButton<108>),
    EV_COMMAND(109, CmClockButton<109>), EV_COMMAND(110, CmClockButton<110>),
    EV_COMMAND(111, CmClockButton<111>), EV_COMMAND(112, CmClockButton<112>),
    EV_COMMAND(113, CmClockButton<113>), EV_COMMAND(114, CmClockButton<114>),
    EV_COMMAND(115, CmClockButton<115>), EV_COMMAND(116, CmClockButton<116>),
    EV_COMMAND(117, CmClockButton<117>), EV_COMMAND(118, CmClockButton<118>),
    EV_COMMAND(119, CmClockButton<119>), EV_COMMAND(120, CmClockButton<120>),
    EV_COMMAND(121, CmClockButton<121>), EV_COMMAND(122, CmClockButton<122>),
    EV_COMMAND(123, CmClockButton<123>), EV_COMMAND(124, CmClockButton<124>),
    EV_COMMAND(125, CmClockButton<125>), EV_COMMAND(126, CmClockButton<126>),
    EV_COMMAND(127, CmClockButton<127>), EV_COMMAND(128, CmClockButton<128>),
END_RESPONSE_TABLE;
// clang-format on

SystimeDlg::SystimeDlg(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

void SystimeDlg::SetupWindow() {
    TDialog::SetupWindow();
    PcDate date;
    PcTime time;
    ReadPcDateAndTime(date, time);  // one reading: the two never straddle midnight
    setUpHundredths_ = time.hundredths;
    Show(FormatClockTexts(date, time), ClockTexts{});
}

void SystimeDlg::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    SetClockFromTexts(ShownTexts(), setUpHundredths_);
}

ClockTexts SystimeDlg::ShownTexts() const {
    ClockTexts texts;
    for (std::size_t i = 0; i < kClockFieldCount; ++i) {
        char text[kFieldTextSize] = {};
        GetDlgItemText(kFieldIds[i], text, kFieldTextSize);
        texts.fields[i] = text;
    }
    return texts;
}

void SystimeDlg::Show(const ClockTexts& texts, const ClockTexts& before) const {
    for (std::size_t i = 0; i < kClockFieldCount; ++i) {
        const std::string& now = texts.fields[i];
        if (now != before.fields[i]) SetDlgItemText(kFieldIds[i], now.c_str());
    }
}

void SystimeDlg::PressButton(int buttonId) const {
    const ClockTexts before = ShownTexts();
    // A copy, so that the state before the press remains for the comparison in Show.
    ClockTexts after = before;
    PressClockButton(buttonId, after);
    Show(after, before);
}
