#pragma once
// The program's help window: shows a topic of the help file (os/HelpFile) by context number,
// with the file's other topics listed beside it. One window, reused by every request; it is
// not modal, so the user can keep it open while working.
#include <QString>

#include <memory>

class QListWidget;
class QTextBrowser;
class QWidget;

namespace ui {

class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // Reads the help file (a DOS path) afresh and shows the topic. Raises rtl::EInOutError
    // "Cannot open file %s" for a file that cannot be read, "%s is not a help file" for another
    // kind of file, and rtl::Exception "The help file has no topic %d" for a missing topic; the
    // window then stays as it was.
    void ShowTopic(const QString& helpFile, int context);

    // For tests: the window, the title of the topic shown and its text.
    bool IsShowing() const;
    QString TopicTitle() const;
    QString TopicText() const;
    void Close();

private:
    struct Parts;
    void ShowContext(int context);
    std::unique_ptr<Parts> m_parts;
};

} // namespace ui
