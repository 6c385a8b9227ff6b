/*
 * Gives the jog dialogs their shared behaviour and their differing endings. Button clicks arrive
 * through each dialog's response table, built from one macro, and go to the jog rules, which send
 * the commands and hold the speed and directions. Speed changes come back through a callback that
 * writes the number into the dialog. A derived class adds only what it does when constructed and
 * when closed.
 */
#include "app/rotor/jog_dialogs.h"

#include <string>

#include "app/data/number_text.h"
#include "app/rotor/jog_rules.h"
#include "resources/resource_ids.h"

// The response table of each of the three: a click of each button.
// clang-format off
#define JOG_BUTTON_ENTRIES                  \
    EV_COMMAND(IDC_JOG_LEFT, CmLeft),       \
    EV_COMMAND(IDC_JOG_RIGHT, CmRight),     \
    EV_COMMAND(IDC_JOG_DOWN, CmDown),       \
    EV_COMMAND(IDC_JOG_UP, CmUp),           \
    EV_COMMAND(IDC_JOG_STOP, CmStop),       \
    EV_COMMAND(IDC_JOG_FASTER, CmFaster),   \
    EV_COMMAND(IDC_JOG_SLOWER, CmSlower)
// clang-format on

JogDialog::JogDialog(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

JogDialog::~JogDialog() {
    // Destroys the window while the JogDialog part still exists.
    if (IsWindow()) Destroy();
}

void JogDialog::SetupWindow() {
    // The controls must be set up first, because the next call shows the speed in one of them.
    TDialog::SetupWindow();
    // Opening a dialog also sends the start speed to the rotator, whatever speed was used before.
    StartJogSpeed([this](std::int8_t speed) { ShowSpeed(speed); });
}

void JogDialog::ShowSpeed(std::int8_t speed) const {
    std::string text;
    AppendInteger(text, speed);
    SetDlgItemText(IDC_JOG_SPEED, text.c_str());
}

// The direction and stop handlers only forward; the rules choose between fast and slow and
// remember the direction.
void JogDialog::CmLeft() { JogLeft(); }
void JogDialog::CmRight() { JogRight(); }
void JogDialog::CmUp() { JogUp(); }
void JogDialog::CmDown() { JogDown(); }
void JogDialog::CmStop() { JogStop(); }
void JogDialog::CmFaster() {
    // The callback is used only during the call and not stored, so capturing this is enough. At
    // the top speed it is not called and the shown number stays; CmSlower does the same at the
    // lowest.
    JogFaster([this](std::int8_t speed) { ShowSpeed(speed); });
}
void JogDialog::CmSlower() {
    JogSlower([this](std::int8_t speed) { ShowSpeed(speed); });
}

// Manual control

DEFINE_RESPONSE_TABLE1(KulmoManuellControlDialog, JogDialog)
JOG_BUTTON_ENTRIES, END_RESPONSE_TABLE;

KulmoManuellControlDialog::KulmoManuellControlDialog(TWindow* parent, TResId resId, TModule* module)
    : JogDialog(parent, resId, module) {
    // The direction flags are shared by all jog dialogs and can outlast one. Left set, they would
    // make a speed change in this dialog start an old movement again.
    ClearJogDirections();
}

KulmoManuellControlDialog::~KulmoManuellControlDialog() = default;

void KulmoManuellControlDialog::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    // The stop is sent after the base class has handled the close; the other two dialogs keep the
    // same order.
    FinishManualControl();
}

// Set zero point

DEFINE_RESPONSE_TABLE1(KulmoZeroSetDialog, JogDialog)
JOG_BUTTON_ENTRIES, END_RESPONSE_TABLE;

KulmoZeroSetDialog::KulmoZeroSetDialog(TWindow* parent, TResId resId, TModule* module)
    : JogDialog(parent, resId, module) {
    ClearJogDirections();
}

KulmoZeroSetDialog::~KulmoZeroSetDialog() = default;

void KulmoZeroSetDialog::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    // Reads the position anew after stopping, so this dialog needs no start position of its own.
    FinishZeroSet();
}

// Move zero point

DEFINE_RESPONSE_TABLE1(KulmoZeroMoveDialog, JogDialog)
JOG_BUTTON_ENTRIES, END_RESPONSE_TABLE;

KulmoZeroMoveDialog::KulmoZeroMoveDialog(TWindow* parent, TResId resId, TModule* module)
    : JogDialog(parent, resId, module) {
    // Taken in the constructor, before any button can move the rotator, so that the whole distance
    // counts at the close.
    const RotatorSteps start = ReadRotatorPosition();
    startHorizontal = start.Horizontal;
    startVertical = start.Vertical;
    ClearJogDirections();
}

KulmoZeroMoveDialog::~KulmoZeroMoveDialog() = default;

void KulmoZeroMoveDialog::CloseWindow(int retVal) {
    TDialog::CloseWindow(retVal);
    // Hands over the start position only; the end position is read there, after the stop.
    FinishZeroMove({startHorizontal, startVertical});
}
