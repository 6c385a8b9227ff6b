/*
 * Shows help topics in a window with a title list on the left and the chosen topic as HTML on the
 * right. Navigation by list, link or button ends in the list's currentRowChanged handler, which
 * records history and renders the text; ShowTopic renders directly only if the row is already
 * current. The text view's "topic" property remembers what is on display, so the handler knows
 * which topic is being left. navigating_ suppresses history while Back runs or the list is being
 * refilled.
 */
#include "platform/help/help_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace help {
namespace {

// Becomes null by itself if the window is destroyed, so EnsureInstance then creates a new one
// instead of returning a dangling pointer.
QPointer<HelpWindow> g_instance;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Paragraphs are separated by empty lines; lines beginning with "- " are list items, and
// a list item naming another topic links to it.
QString BodyToHtml(const std::vector<HelpTopic>& topics, int index) {
    // The index must be valid; callers check it. The body "A\nB\n\n- X" becomes one paragraph "A
    // B" followed by a list with the item X, as single line breaks only join words.
    const HelpTopic& topic = topics[size_t(index)];
    QString html = "<h2>" + FromUtf8(topic.title).toHtmlEscaped() + "</h2>";
    const QStringList lines = FromUtf8(topic.body).split('\n');
    QString paragraph;
    bool inList = false;
    // Ends the open paragraph, if there is one. It runs before a list item, at an empty line and
    // once after the loop, or the last paragraph would be lost.
    auto flush = [&] {
        if (!paragraph.isEmpty()) html += "<p>" + paragraph + "</p>";
        paragraph.clear();
    };
    for (const QString& line : lines) {
        if (line.startsWith("- ")) {
            flush();
            if (!inList) html += "<ul>";
            inList = true;
            const QString item = line.mid(2).trimmed();
            QString shown = item.toHtmlEscaped();
            for (size_t t = 0; t < topics.size(); ++t) {
                // Compares the unescaped texts, so a title containing & or < still matches. The
                // first other topic with that title wins, and an item without a match stays plain
                // text.
                if (int(t) != index && FromUtf8(topics[t].title) == item) {
                    // The title goes in with the last arg call, so a percent sequence in it is not
                    // mistaken for a placeholder.
                    shown = QString("<a href=\"topic:%1\">%2</a>").arg(t).arg(shown);
                    break;
                }
            }
            html += "<li>" + shown + "</li>";
            continue;
        }
        if (inList) {
            html += "</ul>";
            inList = false;
        }
        if (line.trimmed().isEmpty()) {
            flush();
        } else {
            if (!paragraph.isEmpty()) paragraph += ' ';
            paragraph += line.trimmed().toHtmlEscaped();
        }
    }
    flush();
    if (inList) html += "</ul>";
    return html;
}

}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr) {
    // Closing only hides the window, so the shared instance and its topics survive until it is
    // shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 500);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    contents_ = new QPushButton("&Contents", this);
    back_ = new QPushButton("&Back", this);
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    list_ = new QListWidget(splitter);
    text_ = new QTextBrowser(splitter);
    // Without this the browser would try to load "topic:3" as a document itself; anchorClicked is
    // still emitted and handled below.
    text_->setOpenLinks(false);
    splitter->addWidget(list_);
    splitter->addWidget(text_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({230, 530});
    layout->addWidget(splitter, 1);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 arrives when the list loses its current row, for example while it is being
        // cleared.
        if (row < 0 || row >= TopicCount()) return;
        if (!navigating_) {
            // The list has already moved on, so the topic being left comes from the property.
            // Visiting 0, 2 and 1 leaves the history 0, 2.
            const int shown = text_->property("topic").toInt();
            if (shown != row) history_.push_back(shown);
        }
        text_->setProperty("topic", row);
        text_->setHtml(BodyToHtml(topics_, row));
        back_->setEnabled(!history_.empty());
    });
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "topic") ShowTopic(url.path().toInt());
    });
    connect(contents_, &QPushButton::clicked, this, [this] { ShowTopic(0); });
    connect(back_, &QPushButton::clicked, this, [this] {
        if (history_.empty()) return;
        const int previous = history_.back();
        history_.pop_back();
        // Keeps the handler from recording the topic being left, which would make Back alternate
        // between two topics. setCurrentRow emits its signal synchronously, so the flag can be
        // reset right after the call.
        navigating_ = true;
        ShowTopic(previous);
        navigating_ = false;
        back_->setEnabled(!history_.empty());
    });
}

void HelpWindow::ShowDocument(const QString& caption, std::vector<HelpTopic> topics) {
    setWindowTitle(caption);
    // Replaced before the list changes, since the row handler checks and renders against topics_.
    topics_ = std::move(topics);
    history_.clear();
    navigating_ = true;
    list_->clear();
    text_->setProperty("topic", -1);
    for (const HelpTopic& t : topics_) list_->addItem(FromUtf8(t.title));
    navigating_ = false;
    ShowTopic(0);
    // Moving to the first topic made the handler record the -1 set above as a visited topic; this
    // removes it, so Back starts out empty.
    history_.clear();
    back_->setEnabled(false);
}

void HelpWindow::ShowTopic(int index) {
    if (index < 0 || index >= TopicCount()) return;
    // Setting the row that is already current emits no signal, so the text has to be rendered
    // here.
    if (list_->currentRow() == index) {
        text_->setProperty("topic", index);
        text_->setHtml(BodyToHtml(topics_, index));
    } else {
        list_->setCurrentRow(index);
    }
}

// Returns -1 when no topic is selected.
int HelpWindow::CurrentTopic() const { return list_->currentRow(); }

QString HelpWindow::TopicTitle(int index) const {
    if (index < 0 || index >= TopicCount()) return {};
    return FromUtf8(topics_[size_t(index)].title);
}

QString HelpWindow::ShownText() const { return text_->toPlainText(); }

HelpWindow* HelpWindow::Instance() { return g_instance.data(); }

HelpWindow* HelpWindow::EnsureInstance() {
    if (!g_instance) g_instance = new HelpWindow;
    return g_instance.data();
}

// The list items in the first topic must repeat the other titles exactly, or BodyToHtml shows them
// without links.
std::vector<HelpTopic> HelpOnHelpTopics() {
    return {
        {"How to Use Help",
         "The help window shows the topics of a help file.\n\n"
         "- Finding a topic\n- Reading a topic\n- Moving around"},
        {"Finding a topic",
         "The list on the left holds every topic of the help file. Click a title, or move to it "
         "with the arrow keys, to show that topic on the right.\n\n"
         "The first topic is the contents: it lists the other topics, and each of them can be "
         "clicked there as well."},
        {"Reading a topic",
         "The text of the selected topic stands on the right. Underlined words lead to another "
         "topic: click them to go there. Scroll with the mouse wheel, the scroll bar or the "
         "Page Up and Page Down keys."},
        {"Moving around",
         "Contents goes back to the first topic of the file.\n\n"
         "Back returns to the topic you read before, one step at a time.\n\n"
         "The help window stays open beside the program until you close it; asking for help "
         "again brings it back to the front."},
    };
}

}  // namespace help
