#pragma once
// The modeless find dialog: the user types a text and presses Find Next, which runs OnFind with
// the text in FindText; the dialog stays open until the program or the user closes it. Options
// can be shown greyed, so that only the text can be changed.
#include "ui/Events.h"
#include "ui/TComponent.h"

#include <QFlags>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class QDialog;

namespace ui {

class TFindDialog;

enum TFindOption {
    frDown = 0x001,
    frMatchCase = 0x002,
    frWholeWord = 0x004,
    frDisableMatchCase = 0x008,
    frDisableUpDown = 0x010,
    frDisableWholeWord = 0x020,
    frHideMatchCase = 0x040,
    frHideUpDown = 0x080,
    frHideWholeWord = 0x100,
};
using TFindOptions = QFlags<TFindOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TFindOptions)

namespace detail {
class FindWindow;
FindWindow* FindWindowOf(TFindDialog& dialog);
} // namespace detail

class TFindDialog : public TComponent {
public:
    explicit TFindDialog(QObject* owner);
    ~TFindDialog() override;

    QString FindText() const { return m_findText; }
    void SetFindText(const QString& text);
    TFindOptions Options() const { return m_options; }
    void SetOptions(TFindOptions options);

    // Where the dialog's top-left corner shows, in screen coordinates; the dialog is kept
    // inside the screen. Until set, it shows where the window system puts it.
    QPoint Position() const { return m_position.value_or(QPoint()); }
    void SetPosition(QPoint position) { m_position = position; }

    // Shows the dialog (or brings it to the front) and returns at once.
    bool Execute();
    void CloseFindDialog();
    bool Showing() const;

    TNotifyEvent OnFind;

private:
    friend class detail::FindWindow;
    friend detail::FindWindow* detail::FindWindowOf(TFindDialog& dialog);

    detail::FindWindow& Window();
    void FindPressed(const QString& text, TFindOptions options);

    QString m_findText;
    std::optional<QPoint> m_position;
    TFindOptions m_options = frDown;
    QPointer<detail::FindWindow> m_window;
};

} // namespace ui
