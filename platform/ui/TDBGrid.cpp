/*
 * Shows the records of a linked dataset as a table and turns cell edits and keys into dataset
 * operations. The link reports dataset changes, which end in Rebuild (columns and rows anew) or
 * Refresh (same columns, new contents), and the model then answers the view from the fields. In
 * the other direction the view and the delegate pass moves, keys and typed text to the grid
 * through Dispatch, and the grid acts on the dataset. The dataset's current row is the authority:
 * after a move or change ShowCurrentRow brings the view's current cell back to it. m_syncing is
 * set while the grid itself moves that cell, so that its own move is not taken for the user's.
 */
#include "ui/TDBGrid.h"

#include "db/TDataLink.h"
#include "db/TDataset.h"
#include "db/TField.h"
#include "ui/MessageDialogs.h"
#include "ui/detail/QtConversions.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <stdexcept>
#include <unordered_map>

namespace ui {

// Two kinds of notice: a change of the active state or layout can change which fields exist, so it
// rebuilds the columns; the others leave the columns alone and refresh.
class TDBGrid::Link : public db::TDataLink {
public:
    explicit Link(TDBGrid& grid) : m_grid(grid) {}

protected:
    void ActiveChanged() override { m_grid.Rebuild(); }
    void LayoutChanged() override { m_grid.Rebuild(); }
    void DataSetChanged() override { m_grid.Refresh(); }
    void RecordMoved() override { m_grid.Refresh(); }
    void RecordChanged(db::TField*) override { m_grid.Refresh(); }
    void StateChanged() override { m_grid.Refresh(); }
    // Runs when the dataset wants pending input, so text still in an open cell editor reaches its
    // field.
    void UpdateData() override { m_grid.HandOverEditor(); }

private:
    TDBGrid& m_grid;
};

namespace detail {

// The dataset's rows as a table; texts of a row are read once per change.
class DBGridModel : public QAbstractTableModel {
public:
    explicit DBGridModel(TDBGrid& grid) : m_grid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table has no child rows, hence 0 for a valid parent. Without columns it also reports
        // no rows, even if m_rows still holds an old count.
        return parent.isValid() || m_grid.Shown().empty() ? 0 : m_grid.m_rows;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_grid.Shown().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
            return {};
        // May be null here. It is used after the field test, because Column gives a field only
        // while the link is active on the dataset the columns came from.
        db::TDataset* dataset = m_grid.m_link->DataSet();
        db::TField* field = m_grid.Column(index.column());
        if (!field)
            return {};
        // The current row is read straight from the fields, so an edit not yet saved shows at
        // once. Other rows come from the cache and have one text for all roles.
        if (index.row() == dataset->CurrentRow())
            return role == Qt::EditRole ? field->EditText() : field->DisplayText();
        const QStringList& texts = RowTexts(*dataset, index.row());
        return texts.value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return {};
        if (orientation == Qt::Horizontal) {
            const db::TField* field = m_grid.Column(section);
            return field ? field->DisplayLabel() : QVariant();
        }
        // The row header is the indicator column: a mark on the current row, an empty text on the
        // others. Without the empty text the view would have no answer to show for those rows.
        const db::TDataset* dataset = m_grid.m_link->DataSet();
        if (!dataset || section != dataset->CurrentRow())
            return QString();
        // The indicator: the current record, one being edited, a new one.
        switch (dataset->State()) {
        case db::dsInsert:
            return QStringLiteral("*");
        case db::dsEdit:
            return QStringLiteral("I");
        default:
            return QStringLiteral("\u25B8");
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // This flag is how read-only settings reach the view: it opens no editor on a cell without
        // ItemIsEditable, whatever the edit triggers say.
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_grid.MayEdit(index.column()))
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        // Stays false on each early return and when the field refuses the text by throwing, so the
        // caller sees true only after SetFromText came back.
        bool stored = false;
        Dispatch([&] {
            db::TDataset* dataset = m_grid.m_link->DataSet();
            db::TField* field = m_grid.Column(index.column());
            // A field writes to the current record. Text meant for another row is dropped rather
            // than put into the wrong record.
            if (!field || index.row() != dataset->CurrentRow())
                return;
            // An editor whose text a save took keeps it until it closes: committing that text
            // again must not put the saved record back into editing.
            if (!dataset->Editing() && value.toString() == field->EditText())
                return;
            if (!m_grid.m_link->StartEditing())
                return;
            field->SetFromText(value.toString());
            stored = true;
        });
        return stored;
    }

    // For a change in the number of rows, the columns or what may be edited. The view forgets its
    // current cell, so callers put it back afterwards.
    void Reset()
    {
        m_cache.clear();
        beginResetModel();
        endResetModel();
        const db::TDataset* dataset = m_grid.m_link->DataSet();
        m_indicatorRow = dataset ? dataset->CurrentRow() : -1;
    }
    // For new contents in the same shape: the view keeps its current cell and repaints. The cache
    // goes first, since the view may ask for data as soon as it is told.
    void Changed()
    {
        m_cache.clear();
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        // Only the rows that showed or now show the indicator: the header takes time for every
        // row it is told about, and a grid of every person is told at each move.
        const db::TDataset* dataset = m_grid.m_link->DataSet();
        const int current = dataset ? dataset->CurrentRow() : -1;
        // After a move from row 3 to row 7 the headers of 3 and 7 are announced. A row of -1, or
        // one past the end since rows went away, is skipped.
        for (const int row : {m_indicatorRow, current})
            if (row >= 0 && row < rowCount())
                emit headerDataChanged(Qt::Vertical, row, row);
        m_indicatorRow = current;
    }

private:
    // Reads all shown columns of a row in one go, as data asks for them cell by cell. The
    // reference points into the cache and is good until the cache is next cleared.
    const QStringList& RowTexts(db::TDataset& dataset, int row) const
    {
        auto found = m_cache.find(row);
        if (found != m_cache.end())
            return found->second;
        // Keeps memory bounded on long tables: the cache grows to 513 rows at most, then starts
        // again from empty.
        if (m_cache.size() > 512)
            m_cache.clear();
        QStringList texts;
        try {
            dataset.ReadRow(row, [&] {
                for (const db::TField* field : m_grid.Shown())
                    texts << field->DisplayText();
            });
        } catch (const std::exception&) {
            // A row that cannot be read shows empty; the error shows where the program acts.
        }
        // A row that failed to read is cached too, so it is not tried again at each repaint. The
        // caller's value() gives an empty text for a column that is missing.
        return m_cache.emplace(row, std::move(texts)).first->second;
    }

    TDBGrid& m_grid;
    mutable std::unordered_map<int, QStringList> m_cache;
    // The row whose header last showed the indicator.
    int m_indicatorRow = -1;
};

// Opens cell editors and remembers the open one with its column, so that the grid can fetch its
// text at any time, not just when the view commits it.
class DBGridDelegate : public QStyledItemDelegate {
public:
    DBGridDelegate(TDBGrid& grid, QObject* parent) : QStyledItemDelegate(parent), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        bool ok = false;
        // The dataset must be in editing before an editor opens; if it refuses, ok stays false and
        // no editor appears. The field is looked up afterwards, so a rebuild of the columns on the
        // way leaves no stale pointer here.
        Dispatch([&] { ok = m_grid.BeginCellEdit(); });
        const db::TField* field = m_grid.Column(index.column());
        if (!ok || !field)
            return nullptr;
        // The cast relies on the model giving text for EditRole, for which Qt's standard editor is
        // a line edit.
        auto* editor =
            static_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (editor) {
            // A text field of size 20 takes 20 characters; a size of 0 sets no limit.
            if (field->DataType() == db::ftString && field->Size() > 0)
                editor->setMaxLength(field->Size());
        }
        m_editor = editor;
        m_column = index.column();
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // An editor can be destroyed late, after another has opened; the newer one must stay
        // remembered.
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    mutable QPointer<QLineEdit> m_editor;
    mutable int m_column = -1;

private:
    TDBGrid& m_grid;
};

class DBGridView : public QTableView {
public:
    DBGridView(TDBGrid& grid, QWidget* parent) : QTableView(parent), m_grid(grid) {}

    // Closes the cell editor the way a move does, the focus back on the grid.
    void CloseCellEditor(QWidget* editor) { closeEditor(editor, QAbstractItemDelegate::NoHint); }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        // The view hands the open editor's text over first.
        QTableView::currentChanged(current, previous);
        // Moves made by the grid itself run under m_syncing and stop here; without that test,
        // showing the current row would ask the dataset to move again.
        if (!m_grid.m_syncing && current.isValid())
            Dispatch([&] { m_grid.UserMovedTo(current.row(), current.column()); });
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Arrow keys reach the view from an open cell editor too.
        const bool editing = state() == QAbstractItemView::EditingState;
        const bool plain = event->modifiers() == Qt::NoModifier;
        const int rows = model()->rowCount();
        // Down on the last row, or in an empty grid, has nowhere to go in the view, so it asks for
        // a new record. This test comes before the editing tests because it applies with a cell
        // open too.
        if (plain && event->key() == Qt::Key_Down
            && (rows == 0 || currentIndex().row() == rows - 1)) {
            Dispatch([&] { m_grid.KeyDownAtEnd(); });
            return;
        }
        if (plain && event->key() == Qt::Key_Up && rows > 0 && currentIndex().row() == 0) {
            Dispatch([&] { m_grid.KeyUpAtStart(); });
            return;
        }
        if (!editing && rows == 0 && TypesText(*event)) {
            bool started = false;
            Dispatch([&] { started = m_grid.BeginRecordForTyping(); });
            if (!started)
                return;
            // The new row is current now: the key opens its editor and goes into it.
        }
        // With a cell open, Esc is left to the view and its editor. Otherwise it cancels the
        // record, and goes on to the view when there was nothing to cancel.
        if (!editing && plain && event->key() == Qt::Key_Escape) {
            bool dropped = false;
            Dispatch([&] { dropped = m_grid.EscapeKey(); });
            if (dropped)
                return;
        }
        if (!editing && event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
            Dispatch([&] { m_grid.InsertKey(); });
            return;
        }
        if (!editing && event->key() == Qt::Key_Delete
            && event->modifiers() == Qt::ControlModifier) {
            Dispatch([&] { m_grid.DeleteKey(); });
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    static bool TypesText(const QKeyEvent& event)
    {
        // Shift+A counts as text; Ctrl+A does not, nor does Enter, whose character is not
        // printable.
        return !event.text().isEmpty() && event.text().front().isPrint()
               && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }

    TDBGrid& m_grid;
};

} // namespace detail

// The view is made while the grid is still under construction, so its constructor may do no more
// than keep the reference. Link, model and delegate follow, and SetOptions and SetBounds come last
// because they need the view complete.
TDBGrid::TDBGrid(TWinControl* parent)
    : TWinControl(parent, new detail::DBGridView(*this, detail::ContainerOf(parent))),
      m_link(std::make_unique<Link>(*this)),
      m_titleFont(Font())
{
    m_view = static_cast<detail::DBGridView*>(Widget());
    m_model = new detail::DBGridModel(*this);
    // The view does not take ownership of a model set on it; as its child, the model is deleted
    // with it. The delegate gets the same parent in its constructor.
    m_model->setParent(m_view);
    m_view->setModel(m_model);
    m_delegate = new detail::DBGridDelegate(*this, m_view);
    m_view->setItemDelegate(m_delegate);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_titleFont.OnChange = [this] {
        m_view->horizontalHeader()->setFont(detail::QtFont(m_titleFont));
    };
    // Clicks on cells arrive at the viewport, not at the table view itself.
    WatchMouseOf(m_view->viewport());
    SetOptions(m_options);
    SetBounds(0, 0, 320, 120);
}

// Defined here because Link is a complete type only in this file, and m_link must be able to
// delete it.
TDBGrid::~TDBGrid() = default;

db::TDataSource* TDBGrid::DataSource() const
{
    return m_link->DataSource();
}

void TDBGrid::SetDataSource(db::TDataSource* source)
{
    m_link->SetDataSource(source);
    // Rebuilds directly, so the columns are right whatever notices the link gave while the source
    // changed.
    Rebuild();
}

void TDBGrid::SetOptions(TDBGridOptions options)
{
    m_options = options;
    m_view->horizontalHeader()->setVisible(options.testFlag(dgTitles));
    m_view->verticalHeader()->setVisible(options.testFlag(dgIndicator));
    m_view->verticalHeader()->setFixedWidth(14);
    // The view has one switch for both directions of line, so either option shows both.
    m_view->setShowGrid(options.testFlag(dgColLines) || options.testFlag(dgRowLines));
    m_view->setTabKeyNavigation(options.testFlag(dgTabs));
    m_view->setSelectionBehavior(options.testFlag(dgRowSelect) ? QAbstractItemView::SelectRows
                                                               : QAbstractItemView::SelectItems);
    m_view->horizontalHeader()->setSectionResizeMode(
        options.testFlag(dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    // The triggers are the same for all options; MayEdit decides through the model's flags whether
    // a cell opens. AnyKeyPressed is what lets a typed character open the editor after
    // BeginRecordForTyping.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
}

void TDBGrid::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // The editable flags change for all cells, so the model is reset; that loses the current cell,
    // which the next call restores.
    m_model->Reset();
    ShowCurrentRow();
}

bool TDBGrid::MayEdit(int column) const
{
    const db::TField* field = Column(column);
    if (m_readOnly || !m_options.testFlag(dgEditing) || !field)
        return false;
    return !field->ReadOnly() && !field->Calculated();
}

int TDBGrid::ColumnCount() const
{
    return int(Shown().size());
}

// For program code, where a bad index is an error. Inside the grid Column is used, which gives
// null instead.
db::TField* TDBGrid::Columns(int index) const
{
    db::TField* field = Column(index);
    if (!field)
        throw std::out_of_range("grid column");
    return field;
}

// The result looks into m_columns and ends with the next Rebuild, so don't hold it across a call
// that can change the dataset.
std::span<db::TField* const> TDBGrid::Shown() const
{
    // A dataset that died, or a data source that did, leaves the link without it: the fields
    // the columns pointed at may be gone.
    if (!m_link->Active() || m_link->DataSet() != m_columnsOf)
        return {};
    return m_columns;
}

db::TField* TDBGrid::Column(int index) const
{
    const std::span<db::TField* const> shown = Shown();
    return index >= 0 && index < int(shown.size()) ? shown[std::size_t(index)] : nullptr;
}

// With a display width of 10, digits 7 pixels wide and a title of 90 pixels, the data needs 74 and
// the title 98, so the column gets 98.
int TDBGrid::ColumnWidth(int index) const
{
    const db::TField* field = Columns(index);
    const QFontMetrics data(m_view->font());
    const QFontMetrics title(m_view->horizontalHeader()->font());
    // The display width in characters of the font's digits, or the title when it is wider.
    const int width = field->DisplayWidth() * data.horizontalAdvance(QLatin1Char('0')) + 4;
    return std::max(width, title.horizontalAdvance(field->DisplayLabel()) + 8);
}

int TDBGrid::SelectedIndex() const
{
    return m_view->currentIndex().isValid() ? m_view->currentIndex().column() : 0;
}

void TDBGrid::SetSelectedIndex(int index)
{
    const db::TDataset* dataset = m_link->DataSet();
    if (!dataset || !Column(index))
        return;
    m_syncing = true;
    // Before the first record CurrentRow can be negative, and row 0 is used. In a table without
    // rows the model returns an invalid index, which leaves no current cell.
    m_view->setCurrentIndex(m_model->index(std::max(0, dataset->CurrentRow()), index));
    m_syncing = false;
}

db::TField* TDBGrid::SelectedField() const
{
    return Column(SelectedIndex());
}

bool TDBGrid::WidgetEvent(QEvent* event)
{
    // Makes up for the refreshes that were skipped while the grid was hidden.
    if (event->type() == QEvent::Show && m_refreshWhenShown)
        Refresh();
    return TWinControl::WidgetEvent(event);
}

// Works on a hidden grid too, since old column pointers must not outlive a layout change. The
// order matters: columns, m_columnsOf and m_rows are set before the model's reset, because the
// view asks for the counts during it, and the widths are set after it, when the header has its
// sections.
void TDBGrid::Rebuild()
{
    m_refreshWhenShown = false;
    m_columns.clear();
    db::TDataset* dataset = m_link->DataSet();
    m_columnsOf = dataset;
    if (dataset && dataset->Active())
        for (int i = 0; i < dataset->NumberOfFields(); ++i)
            if (dataset->FieldAt(i).Visible())
                m_columns.push_back(&dataset->FieldAt(i));
    m_rows = dataset && dataset->Active() ? dataset->RowCount() : 0;
    m_model->Reset();
    const int rowHeight = QFontMetrics(m_view->font()).height() + 4;
    m_view->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int i = 0; i < int(m_columns.size()); ++i)
        m_view->horizontalHeader()->resizeSection(i, ColumnWidth(i));
    ShowCurrentRow();
}

void TDBGrid::Refresh()
{
    // A grid that does not show catches up when it shows: a table that look-ups move at every
    // record read would otherwise redraw each hidden grid on it at every move.
    if (!Showing()) {
        m_refreshWhenShown = true;
        return;
    }
    m_refreshWhenShown = false;
    db::TDataset* dataset = m_link->DataSet();
    const int rows = dataset && dataset->Active() ? dataset->RowCount() : 0;
    // Going from 20 rows to 21 needs a reset; an edit that leaves 20 rows only needs the cells
    // repainted.
    if (rows != m_rows) {
        // The reset forgets the current cell; the column stays as it was.
        const int column = SelectedIndex();
        m_rows = rows;
        m_model->Reset();
        SetSelectedIndex(column);
    } else {
        m_model->Changed();
    }
    ShowCurrentRow();
}

void TDBGrid::ShowCurrentRow()
{
    const db::TDataset* dataset = m_link->DataSet();
    if (!dataset || dataset->CurrentRow() < 0 || Shown().empty())
        return;
    const int column = m_view->currentIndex().isValid() ? m_view->currentIndex().column() : 0;
    // The column is kept if it still exists: column 5 in a grid that now has 3 columns becomes
    // column 2.
    const QModelIndex index =
        m_model->index(dataset->CurrentRow(), std::min(column, ColumnCount() - 1));
    if (index == m_view->currentIndex())
        return;
    m_syncing = true;
    m_view->setCurrentIndex(index);
    m_syncing = false;
}

// The view has already moved when this runs; the dataset follows. A move within the current row
// changes just the column and ends at the first test.
void TDBGrid::UserMovedTo(int row, int)
{
    db::TDataset* dataset = m_link->DataSet();
    if (!dataset || !dataset->Active() || row == dataset->CurrentRow())
        return;
    try {
        dataset->MoveToRow(row);
    } catch (...) {
        // The row that could not be stored stays current.
        ShowCurrentRow();
        // The view is put back first, then the error goes on to Dispatch.
        throw;
    }
    // The dataset may have settled on another row than the one asked for, for example when storing
    // the record changed its place.
    ShowCurrentRow();
}

bool TDBGrid::BeginCellEdit()
{
    return m_link->StartEditing();
}

// Serves both a save, through the link, and the closing of an editor. An editor the user has not
// changed is passed over, so merely opening a cell does not write to its field.
void TDBGrid::HandOverEditor()
{
    QLineEdit* editor = m_delegate->m_editor;
    db::TField* field = Column(m_delegate->m_column);
    if (!editor || !editor->isModified() || !field)
        return;
    field->SetFromText(editor->text());
    // Comes after SetFromText: if that throws, the text still counts as changed and is offered
    // again next time.
    editor->setModified(false);
}

void TDBGrid::FinishCellEdit()
{
    QLineEdit* editor = m_delegate->m_editor;
    if (!editor)
        return;
    // Text the field refuses keeps the editor open.
    HandOverEditor();
    // Closes without committing, as the text is already in the field.
    m_view->CloseCellEditor(editor);
}

void TDBGrid::KeyDownAtEnd()
{
    db::TDataset* dataset = m_link->DataSet();
    if (!dataset || !dataset->Active())
        return;
    // First, so that a new row typed into counts as changed.
    FinishCellEdit();
    if (m_readOnly || !m_options.testFlag(dgEditing))
        return;
    // Down on a new row that is still untouched does nothing; otherwise holding the key would pile
    // up empty records.
    if (dataset->State() == db::dsInsert && !dataset->Modified())
        return;
    dataset->StartAppend();
}

void TDBGrid::KeyUpAtStart()
{
    db::TDataset* dataset = m_link->DataSet();
    if (!dataset || !dataset->Active())
        return;
    FinishCellEdit();
    // Stores the row as any move does, though there is no row before it.
    dataset->GoToPrior();
}

bool TDBGrid::BeginRecordForTyping()
{
    db::TDataset* dataset = m_link->DataSet();
    // An empty grid has no current cell, so SelectedIndex is 0 and the first column decides
    // whether typing may start a record.
    if (!dataset || !dataset->Active() || !MayEdit(SelectedIndex()))
        return false;
    dataset->StartAppend();
    // Asks the state instead of assuming success: the key is passed on to open an editor only if a
    // new record is really there.
    return dataset->State() == db::dsInsert;
}

void TDBGrid::InsertKey()
{
    db::TDataset* dataset = m_link->DataSet();
    if (dataset && dataset->Active() && !m_readOnly && m_options.testFlag(dgEditing))
        dataset->StartInsert();
}

bool TDBGrid::EscapeKey()
{
    // Esc with no cell open gives the row back as it was: a new row goes, an edit is undone.
    db::TDataset* dataset = m_link->DataSet();
    // False tells the view to handle the key itself.
    if (!dataset || !dataset->Active() || !dataset->Editing())
        return false;
    dataset->CancelRecord();
    return true;
}

void TDBGrid::DeleteKey()
{
    db::TDataset* dataset = m_link->DataSet();
    if (!dataset || !dataset->Active() || m_readOnly || dataset->IsEmpty())
        return;
    // The question is asked only with dgConfirmDelete on; without it the record goes at once.
    if (m_options.testFlag(dgConfirmDelete)
        && ShowMessageDialog(QStringLiteral("Delete record?"), MessageKind::Confirmation,
                             MessageButtons(MessageButton::OK) | MessageButton::Cancel, 0)
               == mrCancel)
        return;
    dataset->DeleteCurrentRecord();
}

void TDBGrid::FontChanged()
{
    TWinControl::FontChanged();
    // Row height and column widths are measured from the font, so both have to be worked out
    // again.
    Rebuild();
}

} // namespace ui
