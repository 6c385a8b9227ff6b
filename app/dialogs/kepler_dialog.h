// The Keplerian elements dialog (dialog 1): the eleven values of the element set under edit,
// KeplerEdit, with the name in KeplerEditName above them. OK writes the fields back into
// KeplerEdit; Cancel leaves it alone.
#pragma once

#include <string>

#include "app/data/satellite_database.h"
#include "platform/classlib/dialog.h"

// The text of field id (101..111) for the element set: "%.10lg", the epoch year "%i".
std::string KeplerFieldText(const KeplerElements& elements, int id);
// Scans the text of field id into its value ("%lg", the epoch year "%i" with its octal and hex
// prefixes). A text that does not begin with a number, or with one that is not finite, leaves
// the value as it was.
void ScanKeplerField(KeplerElements& elements, int id, const char* text);

class Keplerdlg : public TDialog {
  public:
    Keplerdlg(TWindow* parent, TResId resId, TModule* module = nullptr);
    ~Keplerdlg() override;

    void SetupWindow() override;
    void CloseWindow(int retVal = IDCANCEL) override;
};
