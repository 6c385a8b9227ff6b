// The three jog dialogs: manual control (20000), set zero point (30006) and move zero point
// (30009). They share one layout, one set of button handlers and the jog state of
// jog_rules.h; each button moves the rotator at once. Close (control 1) runs the dialog's
// close step; Esc, the system menu's Close and Alt+F4 end it without, leaving the rotator
// doing what it was last told.
#pragma once

#include <cstdint>

#include "platform/classlib/dialog.h"

// What the three have in common: the set-up and the button handlers. Each of the three
// declares its own response table, with the same entries.
class JogDialog : public TDialog {
  public:
    JogDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~JogDialog() override;

    void SetupWindow() override;

    void CmLeft();
    void CmRight();
    void CmUp();
    void CmDown();
    void CmStop();
    void CmFaster();
    void CmSlower();

  protected:
    void ShowSpeed(std::int8_t speed) const;
};

// Moves the rotator and nothing else; Close stops it.
class KulmoManuellControlDialog : public JogDialog {
  public:
    KulmoManuellControlDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~KulmoManuellControlDialog() override;
    void CloseWindow(int retVal = IDCANCEL) override;

    DECLARE_RESPONSE_TABLE(KulmoManuellControlDialog);
};

// Close stops the rotator and makes its position the zero point.
class KulmoZeroSetDialog : public JogDialog {
  public:
    KulmoZeroSetDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~KulmoZeroSetDialog() override;
    void CloseWindow(int retVal = IDCANCEL) override;

    DECLARE_RESPONSE_TABLE(KulmoZeroSetDialog);
};

// Close stops the rotator and shifts the zero point by the distance it moved since the dialog
// was constructed.
class KulmoZeroMoveDialog : public JogDialog {
  public:
    KulmoZeroMoveDialog(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~KulmoZeroMoveDialog() override;
    void CloseWindow(int retVal = IDCANCEL) override;

    DECLARE_RESPONSE_TABLE(KulmoZeroMoveDialog);

  private:
    // The rotator's position when the dialog was constructed, in steps.
    std::int16_t startHorizontal;
    std::int16_t startVertical;
};
