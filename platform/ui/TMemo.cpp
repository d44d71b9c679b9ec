/*
 * Puts a plain-text memo over QTextEdit. The program sees line breaks as CR LF while Qt holds a
 * single LF, so Text() converts on the way out and SetTextQuietly on the way in. Lines() follows
 * rtl's MemoLines without word wrap; with it, ShownLines lays the text out again and gives each
 * shown line as an offset and length in the CR LF text. Line edits rebuild the whole text and pass
 * it to SetText, which clears the modified flag and fires OnChange if the text differs. Settings
 * that affect wrapping end in ApplyWrap.
 */
#include "ui/TMemo.h"

#include "rtl/MemoLines.h"
#include "rtl/ShortString.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace ui {

namespace {

// Applied to the document and subtracted again in ShownLines; both must use the same value or the
// computed lines break elsewhere than the shown ones.
constexpr int DocumentMargin = 2;

// CR LF pairs go first: "a\r\nb" becomes "a\nb", whereas replacing the single CR first would leave
// two breaks.
QString WithLineBreaks(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

} // namespace

class MemoWidget : public QTextEdit {
public:
    explicit MemoWidget(QWidget* parent) : QTextEdit(parent) {}
    // Null until TMemo's constructor body sets it, hence the test in keyPressEvent.
    TMemo* Memo = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Without WantReturns, Enter belongs to the form (its default button).
        if (Memo && !Memo->m_wantReturns
            && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            // An ignored key event travels on to the parent widget.
            event->ignore();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
};

// The memo's lines: rtl's memo line rules on the memo's text, on the lines as shown when the
// memo wraps its text.
class TMemo::MemoStrings : public rtl::MemoLines {
public:
    explicit MemoStrings(TMemo& memo) : m_memo(memo) {}

    int StringCount() const override
    {
        if (!m_memo.m_wordWrap)
            return MemoLines::StringCount();
        const auto spans = m_memo.ShownLines();
        // An empty last line isn't counted: "a\r\n" has the spans {0,1} and {3,0} but counts as 1,
        // and an empty memo as 0. back() is valid because ShownLines returns at least one span.
        return spans.back().Length == 0 ? int(spans.size()) - 1 : int(spans.size());
    }

    QString StringAt(int index) const override
    {
        if (!m_memo.m_wordWrap)
            return MemoLines::StringAt(index);
        const auto spans = m_memo.ShownLines();
        if (index < 0 || index >= int(spans.size()))
            return {};
        return rtl::ShortString(
            m_memo.Text().mid(spans[std::size_t(index)].Start, spans[std::size_t(index)].Length));
    }

    void SetStringAt(int index, const QString& text) override
    {
        if (!m_memo.m_wordWrap)
            return MemoLines::SetStringAt(index, text);
        const auto spans = m_memo.ShownLines();
        if (index < 0 || index >= int(spans.size()))
            return;
        const TMemo::LineSpan span = spans[std::size_t(index)];
        // The span leaves out the line break, so the break after the line survives the
        // replacement.
        m_memo.SetText(m_memo.Text().replace(span.Start, span.Length, text));
    }

    void InsertString(int index, const QString& text) override
    {
        if (!m_memo.m_wordWrap)
            return MemoLines::InsertString(index, text);
        const auto spans = m_memo.ShownLines();
        if (index < 0 || index > int(spans.size()))
            return;
        QString all = m_memo.Text();
        if (index < int(spans.size())) {
            all.insert(spans[std::size_t(index)].Start, text + QStringLiteral("\r\n"));
        } else {
            // An index one past the last span appends, with the break put before the new text.
            const TMemo::LineSpan last = spans.back();
            all.insert(last.Start + last.Length, QStringLiteral("\r\n") + text);
        }
        m_memo.SetText(all);
    }

    void DeleteString(int index) override
    {
        if (!m_memo.m_wordWrap)
            return MemoLines::DeleteString(index);
        const auto spans = m_memo.ShownLines();
        if (index < 0 || index >= int(spans.size()))
            return;
        const int start = spans[std::size_t(index)].Start;
        const int end = index + 1 < int(spans.size()) ? spans[std::size_t(index) + 1].Start
                                                      : start + spans[std::size_t(index)].Length;
        m_memo.SetText(m_memo.Text().remove(start, end - start));
    }

protected:
    QString MemoText() const override { return m_memo.Text(); }
    void SetMemoText(const QString& text) override { m_memo.SetText(text); }

private:
    TMemo& m_memo;
};

namespace {
MemoWidget* MemoOf(QWidget* widget)
{
    return static_cast<MemoWidget*>(widget);
}
} // namespace

TMemo::TMemo(TWinControl* parent)
    : TWinControl(parent, new MemoWidget(detail::ContainerOf(parent))),
      m_lines(std::make_unique<MemoStrings>(*this))
{
    MemoWidget* memo = MemoOf(Widget());
    memo->Memo = this;
    memo->setAcceptRichText(false);
    memo->setTabChangesFocus(true);
    memo->document()->setDocumentMargin(DocumentMargin);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt also signals changes made by SetTextQuietly; the flag holds those back, and SetText calls
    // TextChanged itself.
    QObject::connect(memo, &QTextEdit::textChanged, this, [this] {
        if (!m_settingText && !Dying())
            RunFromQt([this] { TextChanged(); });
    });
    WatchMouseOf(memo->viewport());
    SetBounds(0, 0, 185, 89);
    ApplyWrap();
}

// Defined here, where MemoStrings is complete, for the unique_ptr's sake.
TMemo::~TMemo() = default;

rtl::TStrings& TMemo::Lines()
{
    return *m_lines;
}

QString TMemo::Text() const
{
    QString text = MemoOf(Widget())->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

// Replaces the text without running OnChange.
void TMemo::SetTextQuietly(const QString& text)
{
    m_settingText = true;
    MemoOf(Widget())->setPlainText(WithLineBreaks(text));
    m_settingText = false;
}

void TMemo::SetText(const QString& text)
{
    // Set by the program, even to what it shows: no longer changed by the user.
    if (WithLineBreaks(text) == MemoOf(Widget())->toPlainText()) {
        SetModified(false);
        return;
    }
    SetTextQuietly(text);
    // Cleared before the handler runs, so OnChange finds IsModified() false after a change by the
    // program.
    SetModified(false);
    TextChanged();
}

void TMemo::TextChanged()
{
    Fire(OnChange, this);
}

// The width inside the frame and beside a vertical scroll bar. A memo 185 wide with a frame of 1
// and a bar of 17 gives 185 - 2 - 17 = 166; a very narrow memo still gives 1.
int TMemo::WrapWidth() const
{
    const MemoWidget* memo = MemoOf(Widget());
    int width = Width() - 2 * memo->frameWidth();
    if (m_scrollBars == ssVertical || m_scrollBars == ssBoth)
        width -= memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo);
    return std::max(1, width);
}

void TMemo::ApplyWrap()
{
    MemoWidget* memo = MemoOf(Widget());
    // Starts from the document's present option, so settings other than alignment and wrap mode
    // are kept.
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(m_alignment == taCenter         ? Qt::AlignHCenter
                        : m_alignment == taRightJustify ? Qt::AlignRight
                                                        : Qt::AlignLeft);
    option.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    memo->document()->setDefaultTextOption(option);
    if (m_wordWrap) {
        memo->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // A fixed width makes Qt break lines at the width that ShownLines calculates with.
        memo->setLineWrapColumnOrWidth(WrapWidth());
    } else {
        memo->setLineWrapMode(QTextEdit::NoWrap);
    }
    const bool vertical = m_scrollBars == ssVertical || m_scrollBars == ssBoth;
    const bool horizontal = m_scrollBars == ssHorizontal || m_scrollBars == ssBoth;
    memo->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

std::vector<TMemo::LineSpan> TMemo::ShownLines() const
{
    const QString text = Text();
    const QFont font = MemoOf(Widget())->font();
    // The document's margin lies inside the wrap width on both sides: 166 leaves 162 for text.
    const qreal width = qreal(WrapWidth() - 2 * DocumentMargin);
    QTextOption option;
    option.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    std::vector<LineSpan> spans;
    int start = 0;
    while (true) {
        const int end = int(text.indexOf(QLatin1String("\r\n"), start));
        const QString paragraph = text.mid(start, end < 0 ? -1 : end - start);
        // An empty paragraph still needs its own span of length 0, or blank lines would vanish
        // from the numbering.
        if (!m_wordWrap || paragraph.isEmpty()) {
            spans.push_back({start, int(paragraph.size())});
        } else {
            QTextLayout layout(paragraph, font);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // The line takes in its text only once it has a width, so this must come before
                // textLength is read.
                line.setLineWidth(width);
                // The layout counts from the start of the paragraph; adding start makes it an
                // offset into Text().
                spans.push_back({start + line.textStart(), line.textLength()});
            }
            layout.endLayout();
        }
        if (end < 0)
            break;
        // Steps over both characters of the break. Text ending in a break goes round once more and
        // yields an empty last span.
        start = end + 2;
    }
    return spans;
}

// Leaves the text alone but changes what Lines() counts: shown lines when on, the lines of the
// text itself when off.
void TMemo::SetWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    ApplyWrap();
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    m_scrollBars = scrollBars;
    ApplyWrap();
}

void TMemo::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    ApplyWrap();
}

bool TMemo::ReadOnly() const
{
    return MemoOf(Widget())->isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly)
{
    MemoOf(Widget())->setReadOnly(readOnly);
}

void TMemo::SetWantTabs(bool wantTabs)
{
    // When tabs aren't wanted, the Tab key moves the focus on instead of entering a character.
    m_wantTabs = wantTabs;
    MemoOf(Widget())->setTabChangesFocus(!wantTabs);
}

void TMemo::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    MemoOf(Widget())->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
    // The frame's width enters into WrapWidth, so the wrapping is worked out again.
    ApplyWrap();
}

bool TMemo::IsModified() const
{
    return MemoOf(Widget())->document()->isModified();
}

void TMemo::SetModified(bool modified)
{
    MemoOf(Widget())->document()->setModified(modified);
}

void TMemo::BoundsChanged()
{
    TWinControl::BoundsChanged();
    // The fixed wrap width doesn't follow the widget's size by itself.
    ApplyWrap();
}

void TMemo::FontChanged()
{
    TWinControl::FontChanged();
    ApplyWrap();
}

bool TMemo::WidgetEvent(QEvent* event)
{
    return TWinControl::WidgetEvent(event);
}

} // namespace ui
