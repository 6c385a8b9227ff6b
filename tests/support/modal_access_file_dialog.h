// What a test's handler reaches of an open file-open or file-save dialog: the name offered,
// the folder and filters, choosing a file, OK and Cancel (see modal_test_hook.h).
#pragma once

#include <QPointer>

#include "tests/support/modal_test_hook.h"

class FileDialogWindow;

class FileDialogAccess : public ModalAccess {
  public:
    explicit FileDialogAccess(FileDialogWindow& dialog);
    ModalKind Kind() const override { return ModalKind::FileDialog; }
    QWidget* Widget() const override;
    bool IsOpen() const override;
    std::string Caption() const override;
    std::string OfferedFileName() const override;
    std::string Directory() const override;
    std::vector<std::string> Filters() const override;
    void ChooseFile(const std::string& name) override;
    void Ok() override;
    void Cancel() override;
    void PressEscape() override;
    void SystemClose() override;
    void PressAltF4() override;

  private:
    QPointer<FileDialogWindow> dialog_;
};
