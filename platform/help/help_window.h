// The help window: a list of the topics of one help document and the text of the
// selected topic.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/help/help_file.h"

class QListWidget;
class QTextBrowser;
class QPushButton;

namespace help {

class HelpWindow : public QWidget {
  public:
    HelpWindow();

    // Shows the topics (topic 0 first, as the contents) under the given caption.
    void ShowDocument(const QString& caption, std::vector<HelpTopic> topics);
    void ShowTopic(int index);

    int CurrentTopic() const;
    int TopicCount() const { return static_cast<int>(topics_.size()); }
    QString TopicTitle(int index) const;
    QString ShownText() const;

    // The one help window of the program, or nullptr before the first WinHelp call.
    static HelpWindow* Instance();
    static HelpWindow* EnsureInstance();

  private:
    std::vector<HelpTopic> topics_;
    QListWidget* list_;
    QTextBrowser* text_;
    QPushButton* contents_;
    QPushButton* back_;
    std::vector<int> history_;
    bool navigating_ = false;
};

// The topics on how to use the help window.
std::vector<HelpTopic> HelpOnHelpTopics();

}  // namespace help
