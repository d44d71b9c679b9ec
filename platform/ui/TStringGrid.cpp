/*
 * Shows a sparse table of texts and objects in a QTableView, with grid row 0 and column 0 moved
 * into the view's headers when there are fixed ones. The grid owns the data, the sizes and the
 * current cell; the model only translates indexes by HeaderRows() and HeaderCols() and passes
 * reads and edits on. Cells and headers alike are drawn by PaintCell(), which may hand over to
 * OnDrawCell. Changes of shape go through Reshape(), except that adding or removing rows usually
 * touches just those rows. Program moves of the current cell are flagged so that they do not count
 * as clicks.
 */
#include "ui/TStringGrid.h"

#include "rtl/Exceptions.h"
#include "ui/TApplication.h"
#include "ui/detail/Frames.h"
#include "ui/detail/QtConversions.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace ui {

namespace {
rtl::EInvalidGridOperation GridIndexError()
{
    return rtl::EInvalidGridOperation(QStringLiteral("Grid index out of range"));
}
} // namespace

namespace detail {

// Model indexes leave out the header row and column: with HeaderRows() at 1, model row 0 is grid
// row 1. The counts are read from the grid at each call, so a change of them must be wrapped in a
// reset or in InsertRows() and RemoveRows(), or the view works with stale indexes.
class StringGridModel : public QAbstractTableModel {
public:
    explicit StringGridModel(TStringGrid& grid) : m_grid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid.m_rowCount - m_grid.HeaderRows();
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_grid.m_colCount - m_grid.HeaderCols();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
            return {};
        return m_grid.CellText(index.column() + m_grid.HeaderCols(),
                               index.row() + m_grid.HeaderRows());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        // The horizontal header shows grid row 0 and the vertical one grid column 0. Further fixed
        // rows and columns stay in the body of the view as ordinary model cells.
        return orientation == Qt::Horizontal ? m_grid.CellText(section + m_grid.HeaderCols(), 0)
                                             : m_grid.CellText(0, section + m_grid.HeaderRows());
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const int col = index.column() + m_grid.HeaderCols();
        const int row = index.row() + m_grid.HeaderRows();
        // Fixed cells that lie in the body can be neither selected nor edited. With three fixed
        // rows and one of them in the header, this covers model rows 0 and 1.
        if (row < m_grid.m_fixedRows || col < m_grid.m_fixedCols)
            return Qt::ItemIsEnabled;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_grid.m_options.testFlag(goEditing))
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        // No signal is sent here: SetCellText() reaches CellChanged() below, which announces the
        // change if the text differs.
        m_grid.SetCellText(index.column() + m_grid.HeaderCols(), index.row() + m_grid.HeaderRows(),
                           value.toString());
        return true;
    }
    // A reset makes the view forget its current cell and selection, so the callers finish with
    // ShowCurrentCell().
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    // The rows from `first` to `last` of the model are added or taken away while `change` sets
    // the new count: the view adjusts those rows only.
    template <class Change>
    void InsertRows(int first, int last, Change change)
    {
        beginInsertRows({}, first, last);
        // The count must change between begin and end, since Qt expects rowCount() to give the old
        // number before and the new one after.
        change();
        endInsertRows();
    }
    template <class Change>
    void RemoveRows(int first, int last, Change change)
    {
        beginRemoveRows({}, first, last);
        change();
        endRemoveRows();
    }
    // Takes grid coordinates and tells Qt which part to refresh: a header section or a body cell.
    // The corner belongs to neither and sends nothing. Body cells can be stored beyond the present
    // counts, so those are checked before an index is made.
    void CellChanged(int col, int row)
    {
        const int hc = m_grid.HeaderCols();
        const int hr = m_grid.HeaderRows();
        if (row < hr && col >= hc)
            emit headerDataChanged(Qt::Horizontal, col - hc, col - hc);
        else if (col < hc && row >= hr)
            emit headerDataChanged(Qt::Vertical, row - hr, row - hr);
        else if (row >= hr && col >= hc && row < m_grid.m_rowCount && col < m_grid.m_colCount)
            emit dataChanged(index(row - hr, col - hc), index(row - hr, col - hc));
    }

private:
    TStringGrid& m_grid;
};

// The fixed heading row or column, drawn as fixed cells.
class FixedHeader : public QHeaderView {
public:
    FixedHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}
    std::function<void(QPainter&, int section, const QRect&)> Paint;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        if (Paint)
            Paint(*painter, section, rect);
    }
};

// Styled only for its editor handling (Enter commits, Esc cancels); cells are drawn by the grid.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    std::function<void(QPainter&, const QStyleOptionViewItem&, const QModelIndex&)> Paint;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (Paint)
            Paint(*painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(64, 24);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }
};

class StringGridView : public QTableView {
public:
    explicit StringGridView(QWidget* parent) : QTableView(parent) {}
    TStringGrid* Grid = nullptr;

protected:
    bool viewportEvent(QEvent* event) override
    {
        // An owner-drawn cell may paint beyond itself (a picture over the cells below), so a
        // repaint of some cells is a repaint of all: nothing drawn across cells is lost.
        if (event->type() == QEvent::Paint && Grid && !Grid->DefaultDrawing()) {
            // The flag lets the repaint that was asked for pass without asking again. Without it,
            // a view whose paint region stays partial, for instance because something covers it,
            // would go on asking for repaints.
            if (m_wholeRepaintAsked) {
                m_wholeRepaintAsked = false;
            } else if (!(QRegion(viewport()->rect()) - static_cast<QPaintEvent*>(event)->region())
                            .isEmpty()) {
                // Asked once the paint is over: an update asked during the paint is lost.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_wholeRepaintAsked = true;
                        viewport()->update();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QTableView::viewportEvent(event);
    }

private:
    bool m_wholeRepaintAsked = false;
};

} // namespace detail

// The order matters: the selection model exists only after setModel(), and both headers must be
// replaced before Reshape() shows and sizes them. The view is the parent of the model and the
// delegate, and takes over the headers, so they go with it.
TStringGrid::TStringGrid(TWinControl* parent)
    : TWinControl(parent, new detail::StringGridView(detail::ContainerOf(parent)))
{
    m_view = static_cast<detail::StringGridView*>(Widget());
    m_view->Grid = this;
    m_model = new detail::StringGridModel(*this);
    m_model->setParent(m_view);
    m_view->setModel(m_model);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolling by whole items makes the scroll bar's value a row number, which TopRow() and
    // SetTopRow() rely on.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* delegate = new detail::CellDelegate(m_view);
    delegate->Paint = [this](QPainter& painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
        const int col = index.column() + HeaderCols();
        const int row = index.row() + HeaderRows();
        TGridDrawState state;
        if (option.state & QStyle::State_Selected)
            state |= gdSelected;
        // Qt's own focus state is not used; the focused cell is the grid's current cell while the
        // view has the focus.
        if (col == m_col && row == m_row && m_view->hasFocus())
            state |= gdFocused;
        if (row < m_fixedRows || col < m_fixedCols)
            state |= gdFixed;
        PaintCell(painter, col, row, option.rect, state);
    };
    m_view->setItemDelegate(delegate);

    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        auto* header = new detail::FixedHeader(orientation, m_view);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        // Without this the style's minimum section size would keep narrow or zero-width columns
        // and rows wider than asked.
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->Paint = [this, orientation](QPainter& painter, int section, const QRect& rect) {
            // A header section includes the grid line, while the rectangle of a body cell comes
            // without it. Taking the line off here gives both the same measure: a section of 65 by
            // 25 with a line of 1 paints a cell of 64 by 24.
            const int lw = GridLineWidth();
            const QRect cell = rect.adjusted(0, 0, -lw, -lw);
            if (orientation == Qt::Horizontal)
                PaintCell(painter, section + HeaderCols(), 0, cell, gdFixed);
            else
                PaintCell(painter, 0, section + HeaderRows(), cell, gdFixed);
        };
        if (orientation == Qt::Horizontal)
            m_view->setHorizontalHeader(header);
        else
            m_view->setVerticalHeader(header);
    }

    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                         // Moves made by ShowCurrentCell() are skipped, so only those that start
                         // in the view go on to UserMovedTo().
                         if (m_settingCurrent || Dying() || !current.isValid())
                             return;
                         UserMovedTo(current.column() + HeaderCols(), current.row() + HeaderRows());
                     });
    WatchMouseOf(m_view->viewport());
    SetColor(clWindow);
    Reshape();
    SetBounds(0, 0, 320, 120);
}

TStringGrid::~TStringGrid()
{
    // viewportEvent() tests this pointer before it asks the grid anything, so a paint that comes
    // during teardown does not reach a grid already destroyed.
    m_view->Grid = nullptr;
}

// Refuses negative indexes only. A cell may be written beyond the present counts; it is kept and
// shows once the grid has grown to include it.
void TStringGrid::CheckIndex(int index) const
{
    if (index < 0)
        throw GridIndexError();
}

// Either option alone gives one pixel, and the same width is used for rows and columns.
int TStringGrid::GridLineWidth() const
{
    return (m_options & (TGridOptions(goVertLine) | goHorzLine)) ? 1 : 0;
}

// Keeps at least one row, and at least one that is not fixed. Texts of rows cut off stay in
// m_cells, so they show again if the grid grows back.
void TStringGrid::SetRowCount(int count)
{
    count = std::max(1, count);
    if (count == m_rowCount)
        return;
    // Too few rows for the fixed ones: their number drops to count - 1, which can take the header
    // away and so needs a full Reshape(). With two fixed rows, a count of 2 leaves one fixed row
    // and one free.
    if (m_fixedRows >= count) {
        m_rowCount = count;
        m_fixedRows = count - 1;
        Reshape();
        return;
    }
    // Growing or shrinking by some rows touches those rows only, so a report that adds its
    // rows one at a time takes time in proportion to its rows.
    const int oldRows = m_rowCount - HeaderRows();
    // HeaderRows() is the same before and after here, so the two numbers differ as the counts do.
    // Going from 5 to 8 rows with one header row gives 4 and 7, and model rows 4 to 6 are
    // inserted; going back removes the same three.
    const int newRows = count - HeaderRows();
    const auto change = [this, count] {
        m_rowCount = count;
        ResizeRowHeights();
    };
    if (newRows > oldRows)
        m_model->InsertRows(oldRows, newRows - 1, change);
    else
        m_model->RemoveRows(newRows, oldRows - 1, change);
    const int row = std::clamp(m_row, m_fixedRows, m_rowCount - 1);
    ApplyScrollBars();
    // After a shrink the current cell is set again even if its number is unchanged, to bring the
    // view's selection back in line with m_row and m_col.
    if (row != m_row || newRows < oldRows) {
        m_row = row;
        ShowCurrentCell();
    }
    m_view->viewport()->update();
}

// Fits m_rowHeights to m_rowCount, where -1 stands for the default height. Own heights about to be
// cut off are first taken out of the running sum and count, which RowsTotalHeight() depends on.
void TStringGrid::ResizeRowHeights()
{
    const std::size_t count = std::size_t(m_rowCount);
    for (std::size_t r = count; r < m_rowHeights.size(); ++r)
        if (m_rowHeights[r] >= 0) {
            m_ownRowHeightSum -= m_rowHeights[r];
            --m_ownRowHeightCount;
        }
    m_rowHeights.resize(count, -1);
}

// Needs no walk over the rows, so adding a row stays cheap in a long grid. With 100 rows of 24,
// two of them replaced by own heights totalling 70, and a line of 1, it gives 98 * 24 + 70 + 100 =
// 2522.
long long TStringGrid::RowsTotalHeight() const
{
    const long long defaults = m_rowCount - m_ownRowHeightCount;
    return defaults * m_defaultRowHeight + m_ownRowHeightSum
           + (long long)m_rowCount * GridLineWidth();
}

// Unlike a change of rows, a change of columns rebuilds the whole shape. The fixed columns are cut
// down first so that at least one free column is left.
void TStringGrid::SetColCount(int count)
{
    count = std::max(1, count);
    if (count == m_colCount)
        return;
    m_colCount = count;
    if (m_fixedCols >= count)
        m_fixedCols = count - 1;
    Reshape();
}

void TStringGrid::SetFixedRows(int count)
{
    if (count < 0)
        throw GridIndexError();
    // At least one row must stay free: Reshape() clamps the current row between m_fixedRows and
    // m_rowCount - 1, and std::clamp needs the lower bound not to exceed the upper.
    if (count >= m_rowCount)
        throw rtl::EInvalidGridOperation(
            QStringLiteral("Fixed row count must be less then row count"));
    m_fixedRows = count;
    Reshape();
}

void TStringGrid::SetFixedCols(int count)
{
    if (count < 0)
        throw GridIndexError();
    if (count >= m_colCount)
        throw rtl::EInvalidGridOperation(
            QStringLiteral("Fixed column count must be less then column count"));
    m_fixedCols = count;
    Reshape();
}

// Setting a default also drops the widths given to single columns, so those must be set
// afterwards.
void TStringGrid::SetDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(0, width);
    std::fill(m_colWidths.begin(), m_colWidths.end(), -1);
    ApplySizes();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    m_defaultRowHeight = std::max(0, height);
    // Own heights are dropped as with columns; the fill is skipped when there are none, and sum
    // and count go back to zero along with them.
    if (m_ownRowHeightCount > 0)
        std::fill(m_rowHeights.begin(), m_rowHeights.end(), -1);
    m_ownRowHeightCount = 0;
    m_ownRowHeightSum = 0;
    ApplySizes();
}

// An index out of range gives the default rather than an error. A width of 0 is a real one; only a
// negative entry means none was set.
int TStringGrid::ColumnWidth(int col) const
{
    if (col < 0 || col >= m_colCount || m_colWidths[std::size_t(col)] < 0)
        return m_defaultColWidth;
    return m_colWidths[std::size_t(col)];
}

void TStringGrid::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= m_colCount)
        throw GridIndexError();
    m_colWidths[std::size_t(col)] = std::max(0, width);
    ApplySizes();
}

int TStringGrid::RowHeight(int row) const
{
    if (row < 0 || row >= m_rowCount || m_rowHeights[std::size_t(row)] < 0)
        return m_defaultRowHeight;
    return m_rowHeights[std::size_t(row)];
}

void TStringGrid::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= m_rowCount)
        throw GridIndexError();
    int& own = m_rowHeights[std::size_t(row)];
    // An earlier own height leaves the sum before the new one enters. Changing a row from 30 to 40
    // adds 10 to the sum and leaves the count as it was.
    if (own >= 0) {
        m_ownRowHeightSum -= own;
        --m_ownRowHeightCount;
    }
    own = std::max(0, height);
    m_ownRowHeightSum += own;
    ++m_ownRowHeightCount;
    ApplySizes();
}

// A cell that was never written reads as empty, and reading it adds no entry.
QString TStringGrid::CellText(int col, int row) const
{
    const auto found = m_cells.constFind(Key(col, row));
    return found == m_cells.constEnd() ? QString() : found->Text;
}

void TStringGrid::SetCellText(int col, int row, const QString& text)
{
    CheckIndex(col);
    CheckIndex(row);
    Cell& cell = m_cells[Key(col, row)];
    // An equal text stops here, so writing the same report again causes no repaint.
    if (cell.Text == text)
        return;
    cell.Text = text;
    CellChanged(col, row);
}

TObject* TStringGrid::CellObject(int col, int row) const
{
    const auto found = m_cells.constFind(Key(col, row));
    return found == m_cells.constEnd() ? nullptr : found->Object.data();
}

void TStringGrid::SetCellObject(int col, int row, TObject* object)
{
    CheckIndex(col);
    CheckIndex(row);
    m_cells[Key(col, row)].Object = object;
    CellChanged(col, row);
}

void TStringGrid::CellChanged(int col, int row)
{
    m_model->CellChanged(col, row);
    m_view->viewport()->update();
}

void TStringGrid::SetOptions(TGridOptions options)
{
    // The options are stored first because the model's flags() and GridLineWidth() read them. The
    // reset then makes the view ask for the flags again, the sizes follow the line width, and the
    // current cell lost in the reset is put back.
    m_options = options;
    m_view->setSelectionBehavior(options.testFlag(goRowSelect) ? QAbstractItemView::SelectRows
                                                               : QAbstractItemView::SelectItems);
    m_view->setEditTriggers(options.testFlag(goEditing) ? QAbstractItemView::DoubleClicked
                                                              | QAbstractItemView::EditKeyPressed
                                                              | QAbstractItemView::AnyKeyPressed
                                                        : QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(options.testFlag(goTabs));
    m_view->verticalScrollBar()->setTracking(options.testFlag(goThumbTracking));
    m_view->horizontalScrollBar()->setTracking(options.testFlag(goThumbTracking));
    const auto mode = [](bool sizing) {
        return sizing ? QHeaderView::Interactive : QHeaderView::Fixed;
    };
    m_view->horizontalHeader()->setSectionResizeMode(mode(options.testFlag(goColSizing)));
    m_view->verticalHeader()->setSectionResizeMode(mode(options.testFlag(goRowSizing)));
    m_model->Reset();
    ApplySizes();
    ShowCurrentCell();
}

void TStringGrid::SetScrollBars(TScrollStyle scrollBars)
{
    m_scrollBars = scrollBars;
    ApplyScrollBars();
}

void TStringGrid::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    m_view->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
    ApplyScrollBars();
}

void TStringGrid::SetDefaultDrawing(bool on)
{
    m_defaultDrawing = on;
    // An owner-drawn grid marks nothing itself: no selection colour behind the cells.
    QPalette palette = m_view->palette();
    palette.setColor(QPalette::Highlight, on ? QApplication::palette().color(QPalette::Highlight)
                                             : QColor(Qt::transparent));
    m_view->setPalette(palette);
    m_view->viewport()->update();
}

// Brings the view in line after the counts or fixed parts have changed. The size lists come first,
// since ApplySizes() indexes them by the new counts; the current cell is moved into the free area
// before it is shown, because the reset has dropped it from the view.
void TStringGrid::Reshape()
{
    m_colWidths.resize(std::size_t(m_colCount), -1);
    ResizeRowHeights();
    m_model->Reset();
    m_view->horizontalHeader()->setVisible(HeaderRows() > 0);
    m_view->verticalHeader()->setVisible(HeaderCols() > 0);
    m_col = std::clamp(m_col, m_fixedCols, m_colCount - 1);
    m_row = std::clamp(m_row, m_fixedRows, m_rowCount - 1);
    ApplySizes();
    ShowCurrentCell();
}

void TStringGrid::ApplySizes()
{
    const int lw = GridLineWidth();
    m_view->setShowGrid(lw > 0);
    QHeaderView* columns = m_view->horizontalHeader();
    QHeaderView* rows = m_view->verticalHeader();
    // Sections hold the cell and its grid line, so a column of 64 with a line of 1 becomes 65. The
    // default goes in first and own sizes are then laid over it.
    columns->setDefaultSectionSize(m_defaultColWidth + lw);
    rows->setDefaultSectionSize(m_defaultRowHeight + lw);
    for (int k = 0; k < m_model->columnCount(); ++k)
        if (m_colWidths[std::size_t(k + HeaderCols())] >= 0)
            columns->resizeSection(k, ColumnWidth(k + HeaderCols()) + lw);
    // The walk over the rows is made only if some row has its own height, which spares long grids.
    if (m_ownRowHeightCount > 0)
        for (int m = 0; m < m_model->rowCount(); ++m)
            if (m_rowHeights[std::size_t(m + HeaderRows())] >= 0)
                rows->resizeSection(m, RowHeight(m + HeaderRows()) + lw);
    // The header is as thick as the grid row or column it stands for.
    if (HeaderRows() > 0)
        columns->setFixedHeight(RowHeight(0) + lw);
    if (HeaderCols() > 0)
        rows->setFixedWidth(ColumnWidth(0) + lw);
    ApplyScrollBars();
    m_view->viewport()->update();
}

// Decides on both scroll bars itself and leaves Qt no choice, so that ClientWidth() and
// ClientHeight() can read the answer from the policies. It must run after a change to sizes,
// counts, border or bounds.
void TStringGrid::ApplyScrollBars()
{
    const int lw = GridLineWidth();
    const int frame = m_borderStyle == bsNone ? 0 : m_view->frameWidth();
    const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    const long long totalHeight = RowsTotalHeight();
    long long totalWidth = 0;
    for (int c = 0; c < m_colCount; ++c)
        totalWidth += ColumnWidth(c) + lw;
    const int height = Height() - 2 * frame;
    const int width = Width() - 2 * frame;
    const bool mayV = m_scrollBars == ssVertical || m_scrollBars == ssBoth;
    const bool mayH = m_scrollBars == ssHorizontal || m_scrollBars == ssBoth;
    bool needV = mayV && totalHeight > height;
    const bool needH = mayH && totalWidth > width - (needV ? bar : 0);
    // A horizontal bar takes height away, which may call for the vertical one too. With 118
    // inside, rows totalling 110 and a bar of 16, the rows fit at first but not in the 102 left.
    // needH needs no second look: less width cannot make the columns fit.
    if (needH && !needV)
        needV = mayV && totalHeight > height - bar;
    m_view->setVerticalScrollBarPolicy(needV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(needH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// The width inside the frame and beside the vertical bar, including the heading column, so it is
// wider than the view's viewport when that column is shown.
int TStringGrid::ClientWidth() const
{
    const int frame = m_borderStyle == bsNone ? 0 : m_view->frameWidth();
    const int bar = m_view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                        ? m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view)
                        : 0;
    return std::max(0, Width() - 2 * frame - bar);
}

int TStringGrid::ClientHeight() const
{
    const int frame = m_borderStyle == bsNone ? 0 : m_view->frameWidth();
    const int bar = m_view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                        ? m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view)
                        : 0;
    return std::max(0, Height() - 2 * frame - bar);
}

int TStringGrid::TopRow() const
{
    const int first = m_view->verticalScrollBar()->value();
    // The bar counts model rows, so the header is added. Fixed rows in the body scroll with it,
    // hence the lower bound: with three fixed rows, one in the header, a bar at 0 gives row 3 and
    // not 1.
    return std::max(m_fixedRows, first + HeaderRows());
}

void TStringGrid::SetTopRow(int row)
{
    if (row < m_fixedRows || row >= m_rowCount)
        throw GridIndexError();
    // The scroll bar clamps to its range, so a row near the end may not reach the top.
    m_view->verticalScrollBar()->setValue(row - HeaderRows());
}

// The height taken by the fixed rows and those from TopRow() down, lines included, capped at
// ClientHeight(). With 100 available and rows of 24 plus 1, three rows give 75 and ten give 100;
// the loop stops once the space is exceeded.
int TStringGrid::DrawnRowsHeight() const
{
    const int lw = GridLineWidth();
    long long height = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        height += RowHeight(r) + lw;
    for (int r = TopRow(); r < m_rowCount; ++r) {
        height += RowHeight(r) + lw;
        if (height > ClientHeight())
            break;
    }
    return int(std::min<long long>(height, ClientHeight()));
}

// Qt's positions are relative to the viewport, which starts after the headers, so their size is
// added. Unscrolled, with a heading column of 64 and a line of 1, column 1 begins at 65. The grid
// line is left out of the result, and a cell outside the grid gives an empty rectangle.
TRect TStringGrid::CellRect(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_colCount || row >= m_rowCount)
        return {};
    const int headerHeight = HeaderRows() > 0 ? RowHeight(0) + GridLineWidth() : 0;
    const int headerWidth = HeaderCols() > 0 ? ColumnWidth(0) + GridLineWidth() : 0;
    const int left =
        col < HeaderCols() ? 0 : headerWidth + m_view->columnViewportPosition(col - HeaderCols());
    const int top =
        row < HeaderRows() ? 0 : headerHeight + m_view->rowViewportPosition(row - HeaderRows());
    return TRect{left, top, left + ColumnWidth(col), top + RowHeight(row)};
}

// Moves the current cell without a click, as ShowCurrentCell() raises m_settingCurrent. A fixed
// cell is refused like one out of range.
void TStringGrid::SetCurrentCell(int col, int row)
{
    if (col < m_fixedCols || col >= m_colCount || row < m_fixedRows || row >= m_rowCount)
        throw GridIndexError();
    m_col = col;
    m_row = row;
    ShowCurrentCell();
}

// Copies m_col and m_row to the view. The flag covers just the call that sends currentChanged, so
// that the grid does not take its own move for the user's.
void TStringGrid::ShowCurrentCell()
{
    const QModelIndex index = m_model->index(m_row - HeaderRows(), m_col - HeaderCols());
    if (!index.isValid())
        return;
    m_settingCurrent = true;
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                         | (m_options.testFlag(goRowSelect)
                                                                ? QItemSelectionModel::Rows
                                                                : QItemSelectionModel::NoUpdate));
    m_settingCurrent = false;
}

void TStringGrid::UserMovedTo(int col, int row)
{
    if (row < m_fixedRows || col < m_fixedCols)
        return;
    // The new cell is stored before Click() runs, so a handler sees it as the current one.
    m_col = col;
    m_row = row;
    // A click counts when the mouse is released; keys count at once.
    if (QApplication::mouseButtons() == Qt::NoButton)
        RunFromQt([this] { Click(); });
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Completes a mouse click whose press has already moved the current cell. Releases over empty
    // space or over fixed cells in the body do not count, and the event goes on to the base class
    // in either case.
    if (!Dying() && watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid()
            && index.row() + HeaderRows() >= m_fixedRows
            && index.column() + HeaderCols() >= m_fixedCols)
            RunFromQt([this] { Click(); });
    }
    return TWinControl::eventFilter(watched, event);
}

void TStringGrid::BoundsChanged()
{
    TWinControl::BoundsChanged();
    // A new size can make a scroll bar necessary or needless.
    ApplyScrollBars();
}

void TStringGrid::FontChanged()
{
    TWinControl::FontChanged();
    // The headers are given the font explicitly, to match the one PaintCell() takes from the view.
    m_view->horizontalHeader()->setFont(m_view->font());
    m_view->verticalHeader()->setFont(m_view->font());
    m_view->viewport()->update();
}

// A canvas exists only while OnDrawCell runs; a call at another time throws.
TCanvas& TStringGrid::Canvas()
{
    if (!m_canvas)
        throw rtl::EInvalidOperation(QStringLiteral("Canvas does not allow drawing"));
    return *m_canvas;
}

// Draws one cell for the body and the headers alike; col and row are grid coordinates. Default
// drawing comes first and OnDrawCell after it, so a handler paints over the finished cell, or over
// nothing of the grid's own when default drawing is off.
void TStringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect,
                            TGridDrawState state)
{
    const QPalette palette = QApplication::palette();
    if (m_defaultDrawing) {
        const bool fixed = state.testFlag(gdFixed);
        // The focused cell keeps its normal colours and gets just the dotted frame, unless
        // goDrawFocusSelected or goRowSelect is set. Other selected cells are highlighted.
        const bool selected =
            state.testFlag(gdSelected)
            && !(state.testFlag(gdFocused) && !m_options.testFlag(goDrawFocusSelected)
                 && !m_options.testFlag(goRowSelect));
        QColor ground = fixed ? palette.color(QPalette::Button) : detail::QtColor(Color());
        QColor ink = fixed ? palette.color(QPalette::ButtonText) : detail::QtColor(Font().Color());
        if (selected && !fixed) {
            ground = palette.color(QPalette::Highlight);
            ink = palette.color(QPalette::HighlightedText);
        }
        painter.fillRect(rect, ground);
        painter.save();
        // Long text is cut at the cell's edge instead of running into the next one; restore()
        // lifts the clip again.
        painter.setClipRect(rect);
        painter.setFont(m_view->font());
        painter.setPen(ink);
        const QFontMetrics metrics(painter.font());
        painter.drawText(QPoint(rect.left() + 2, rect.top() + 2 + metrics.ascent()),
                         CellText(col, row));
        painter.restore();
        if (fixed)
            detail::DrawBevel(painter, rect, bvRaised, 1);
        if (state.testFlag(gdFocused) && !m_options.testFlag(goRowSelect) && !fixed) {
            painter.setPen(QPen(ink, 1, Qt::DotLine));
            // A one-pixel pen draws a rectangle one pixel larger each way, so it is reduced to
            // stay inside the cell.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    if (OnDrawCell) {
        TCanvas canvas(painter, Application().Screen().PixelsPerInch());
        canvas.SetFont(Font());
        canvas.Brush().SetColor(Color());
        // The canvas is local to this block, so Canvas() may hand it out only until the handler
        // returns; the pointer is cleared right after.
        m_canvas = &canvas;
        RunFromQt([&] { OnDrawCell(this, col, row, detail::RectOf(rect), state); });
        m_canvas = nullptr;
    }
}

// The row as strings.

int TGridRowStrings::StringCount() const
{
    // The list is as long as the grid is wide, whatever the cells hold: adding or deleting strings
    // does not change it.
    return m_grid->ColCount();
}

QString TGridRowStrings::StringAt(int index) const
{
    return m_grid->CellText(index, m_row);
}

void TGridRowStrings::SetStringAt(int index, const QString& text)
{
    // Stricter than SetCellText(), which would take a column beyond the last one.
    if (index < 0 || index >= m_grid->ColCount())
        throw GridIndexError();
    m_grid->SetCellText(index, m_row, text);
}

// The position is ignored and nothing is shifted: the text goes into the first empty cell of the
// row. In a row of "a", "", "c" it lands in column 1; in a row without an empty cell it is
// dropped.
void TGridRowStrings::InsertString(int, const QString& text)
{
    for (int col = 0; col < m_grid->ColCount(); ++col) {
        if (m_grid->CellText(col, m_row).isEmpty()) {
            m_grid->SetCellText(col, m_row, text);
            return;
        }
    }
}

// Empties the cell and forgets its object, but later cells stay where they are. The gap is what
// the next InsertString() may fill.
void TGridRowStrings::DeleteString(int index)
{
    if (index < 0 || index >= m_grid->ColCount())
        throw GridIndexError();
    m_grid->SetCellText(index, m_row, QString());
    m_grid->SetCellObject(index, m_row, nullptr);
}

void TGridRowStrings::RemoveAll()
{
    for (int col = 0; col < m_grid->ColCount(); ++col) {
        m_grid->SetCellText(col, m_row, QString());
        m_grid->SetCellObject(col, m_row, nullptr);
    }
}

TObject* TGridRowStrings::ObjectAt(int index) const
{
    return m_grid->CellObject(index, m_row);
}

void TGridRowStrings::SetObjectAt(int index, TObject* object)
{
    if (index < 0 || index >= m_grid->ColCount())
        throw GridIndexError();
    m_grid->SetCellObject(index, m_row, object);
}

void TGridRowStrings::CopyFrom(const TGridRowStrings& other)
{
    // Copies as many columns as both rows have. From 3 columns into 5, columns 3 and 4 keep their
    // text and objects.
    const int count = std::min(StringCount(), other.StringCount());
    for (int i = 0; i < count; ++i) {
        m_grid->SetCellText(i, m_row, other.StringAt(i));
        m_grid->SetCellObject(i, m_row, other.ObjectAt(i));
    }
}

} // namespace ui
