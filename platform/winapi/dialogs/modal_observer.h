// Watching the modal runs of dialogs, message boxes and file dialogs. The window system keeps
// one observer, none in the program; tests set one to act inside the runs. For the window
// system's own layers and their tests.
#pragma once

#include <functional>
#include <string>

class DialogWindow;
class FileDialogWindow;
class MessageBoxWindow;

// One modal run, as its observer sees it.
struct ModalRun {
    std::function<void()> loop;         // runs the window's loop; returns when the run has ended
    std::function<void()> endAsCancel;  // ends the run as Cancel (or the box's escape answer)
};

class ModalObserver {
  public:
    virtual ~ModalObserver() = default;
    // Each is called in place of a run's loop, with the window that runs; it calls run.loop
    // once and may act inside it. A message box comes with its text and caption as the program
    // gave them (Windows-1252, line breaks as "\n").
    virtual void DialogRun(DialogWindow& dialog, const ModalRun& run) = 0;
    virtual void MessageBoxRun(MessageBoxWindow& box, const std::string& text,
                               const std::string& caption, const ModalRun& run) = 0;
    virtual void FileDialogRun(FileDialogWindow& dialog, const ModalRun& run) = 0;
};

// Answers the observer it replaces; null for none.
ModalObserver* SetModalObserver(ModalObserver* observer);

// For the modal loops: runs the window's loop, through the observer when one is set. The owner
// becomes the active window again afterwards, as it was before the run.
void RunModalLoop(DialogWindow& dialog, const std::function<void()>& endAsCancel);
void RunModalLoop(MessageBoxWindow& box, const std::string& text, const std::string& caption,
                  const std::function<void()>& endAsCancel);
void RunModalLoop(FileDialogWindow& dialog, const std::function<void()>& endAsCancel);
