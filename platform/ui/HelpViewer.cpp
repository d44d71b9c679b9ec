/*
 * Shows topics of a help file in one window that is built at the first request and then reused.
 * ShowTopic loads the file, refills the topic list and calls ShowContext, which renders one topic;
 * a selection in the list calls ShowContext again through a signal. Both work on the shared Parts,
 * where file and window must be set before ShowContext runs.
 */
#include "ui/HelpViewer.h"

#include "os/DosPath.h"
#include "os/HelpFile.h"
#include "rtl/TextFile.h"
#include "ui/TApplication.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextBrowser>
#include <QWidget>

#include <optional>

namespace ui {

namespace {

// Esc closes the help window, as it does a help window of the desktop.
class HelpWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(event);
    }
};

} // namespace

// The window owns both child widgets, so topics and text are plain pointers, valid as long as the
// window. A context of -1 means that no topic has been shown yet.
struct HelpViewer::Parts {
    std::unique_ptr<HelpWindow> window;
    QListWidget* topics = nullptr;
    QTextBrowser* text = nullptr;
    std::optional<os::HelpFile> file;
    QString fileName;
    int context = -1;
};

HelpViewer::HelpViewer() : m_parts(std::make_unique<Parts>()) {}

// Defined here because destroying the unique_ptr needs the complete Parts type.
HelpViewer::~HelpViewer() = default;

void HelpViewer::ShowTopic(const QString& helpFile, int context)
{
    // Everything that can fail for a bad file or topic comes before the first change to m_parts,
    // which keeps the old topic in place when one of these lines throws.
    const QByteArray bytes = rtl::ReadFileBytes(os::HostPathOf(helpFile), helpFile);
    os::HelpFile file = os::HelpFile::Parse(bytes, helpFile);
    file.TopicTitle(context); // raises for a topic the file does not have

    Parts& p = *m_parts;
    if (!p.window) {
        p.window = std::make_unique<HelpWindow>();
        p.window->setAccessibleName(QStringLiteral("Help"));
        auto* layout = new QHBoxLayout(p.window.get());
        p.topics = new QListWidget(p.window.get());
        p.topics->setAccessibleName(QStringLiteral("Help topics"));
        p.topics->setMaximumWidth(180);
        p.text = new QTextBrowser(p.window.get());
        p.text->setAccessibleName(QStringLiteral("Help text"));
        p.text->setOpenLinks(false);
        layout->addWidget(p.topics);
        layout->addWidget(p.text, 1);
        p.window->resize(520, 400);
        QObject::connect(p.topics, &QListWidget::currentRowChanged, p.window.get(),
                         [this](int row) {
                             const Parts& parts = *m_parts;
                             // The row is -1 when the list has no current item. The item's user
                             // data holds the context number, since a row number is only its place
                             // in the list.
                             if (parts.file && row >= 0 && row < parts.topics->count())
                                 ShowContext(parts.topics->item(row)->data(Qt::UserRole).toInt());
                         });
    }
    p.file = std::move(file);
    p.fileName = helpFile;

    // Without this, clearing the list and setting the current item would call ShowContext from the
    // signal while the list is being refilled.
    const QSignalBlocker blocker(p.topics);
    p.topics->clear();
    for (const int c : p.file->Contexts()) {
        auto* item = new QListWidgetItem(p.file->TopicTitle(c), p.topics);
        item->setData(Qt::UserRole, c);
        if (c == context)
            p.topics->setCurrentItem(item);
    }
    // A file of one topic needs no list beside it.
    p.topics->setVisible(p.topics->count() > 1);
    ShowContext(context);
    p.window->show();
    p.window->raise();
    p.window->activateWindow();
}

void HelpViewer::ShowContext(int context)
{
    Parts& p = *m_parts;
    p.context = context;
    const QString title = p.file->TopicTitle(context);
    // Title and paragraphs are escaped, so a "<" in the help text shows as a character and does
    // not start a tag.
    QString html = QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    for (const QString& paragraph : p.file->TopicParagraphs(context))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    p.text->setHtml(html);
    const QString program = TApplication::Exists() ? Application().AppTitle() : QString();
    p.window->setWindowTitle(program.isEmpty()
                                 ? QStringLiteral("Help - %1").arg(title)
                                 : QStringLiteral("%1 Help - %2").arg(program, title));
}

bool HelpViewer::IsShowing() const
{
    return m_parts->window && m_parts->window->isVisible();
}

QString HelpViewer::TopicTitle() const
{
    // Closing the window clears neither the file nor the context, so the last topic is still
    // reported afterwards.
    return m_parts->file && m_parts->context >= 0 ? m_parts->file->TopicTitle(m_parts->context)
                                                  : QString();
}

QString HelpViewer::TopicText() const
{
    return m_parts->file && m_parts->context >= 0 ? m_parts->file->TopicText(m_parts->context)
                                                  : QString();
}

void HelpViewer::Close()
{
    if (m_parts->window)
        m_parts->window->close();
}

} // namespace ui
