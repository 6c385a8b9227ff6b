// The Qt side of the file-open and file-save dialogs: the dialog that checks the chosen name
// against the OPENFILENAME record. For the window system's own layers.
#pragma once

#include <QFileDialog>

#include "platform/winapi/dialogs/common_dialog.h"

class FileDialogWindow : public QFileDialog {
  public:
    FileDialogWindow(QWidget* parent, OPENFILENAME& ofn, bool save);

    bool Ended() const { return ended_; }
    QString Chosen() const { return chosen_; }  // empty until a file has been chosen
    QString OfferedName() const;                // what the name field holds
    // Types the name into the name field (a full path also opens its folder).
    void TypeName(const QString& name);

    void accept() override;  // checks the name; asks before replacing when the record says so
    void done(int r) override;

  private:
    OPENFILENAME& ofn_;
    bool save_;
    bool ended_ = false;
    QString chosen_;
};
