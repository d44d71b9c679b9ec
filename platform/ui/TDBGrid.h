#pragma once
// A grid of a data source's records: one column per visible field of the dataset, in field
// order, as wide as the field's display width in characters, titled with its display label.
// Cells are edited in place; leaving a row stores it; Insert, or moving down past the last
// row, begins a new record; Ctrl+Delete asks "Delete record?" and deletes the current record.
// Read-only fields refuse typing.
#include "ui/TFont.h"
#include "ui/TWinControl.h"

#include <QFlags>

#include <memory>
#include <span>
#include <vector>

namespace db {
class TDataSource;
class TDataset;
class TField;
} // namespace db

namespace ui {

enum TDBGridOption {
    dgEditing = 0x001,
    dgTitles = 0x002,
    dgIndicator = 0x004,
    dgColumnResize = 0x008,
    dgColLines = 0x010,
    dgRowLines = 0x020,
    dgTabs = 0x040,
    dgRowSelect = 0x080,
    dgAlwaysShowSelection = 0x100,
    dgConfirmDelete = 0x200,
};
using TDBGridOptions = QFlags<TDBGridOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TDBGridOptions)

namespace detail {
class DBGridModel;
class DBGridView;
class DBGridDelegate;
} // namespace detail

class TDBGrid : public TWinControl {
public:
    explicit TDBGrid(TWinControl* parent);
    ~TDBGrid() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    TDBGridOptions Options() const { return m_options; }
    void SetOptions(TDBGridOptions options);
    // On: nothing can be typed into the grid.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);
    TFont& TitleFont() { return m_titleFont; }

    // The columns shown: the dataset's visible fields.
    int ColumnCount() const;
    db::TField* Columns(int index) const;
    int ColumnWidth(int index) const;
    // The column of the current cell.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    db::TField* SelectedField() const;

protected:
    void FontChanged() override;
    bool WidgetEvent(QEvent* event) override;

private:
    class Link;
    friend class Link;
    friend class detail::DBGridModel;
    friend class detail::DBGridView;
    friend class detail::DBGridDelegate;

    // The columns while the dataset they were made of is there and open; none otherwise.
    std::span<db::TField* const> Shown() const;
    db::TField* Column(int index) const;
    void Rebuild();
    void Refresh();
    void ShowCurrentRow();
    void UserMovedTo(int row, int column);
    bool MayEdit(int column) const;
    bool BeginCellEdit();
    void HandOverEditor();
    // The open cell editor's text into its field, the editor closed.
    void FinishCellEdit();
    void KeyDownAtEnd();
    void KeyUpAtStart();
    // A key that types text into a grid without rows: a new record for it. True when begun.
    bool BeginRecordForTyping();
    void InsertKey();
    void DeleteKey();
    // True when it took back the record being edited or inserted.
    bool EscapeKey();

    std::unique_ptr<Link> m_link;
    detail::DBGridView* m_view;
    detail::DBGridModel* m_model;
    detail::DBGridDelegate* m_delegate;
    std::vector<db::TField*> m_columns;
    const db::TDataset* m_columnsOf = nullptr;
    TDBGridOptions m_options = TDBGridOptions(dgEditing) | dgTitles | dgIndicator | dgColumnResize
                               | dgColLines | dgRowLines | dgTabs | dgConfirmDelete;
    TFont m_titleFont;
    bool m_readOnly = false;
    bool m_syncing = false;
    // Changes came while the grid did not show.
    bool m_refreshWhenShown = false;
    int m_rows = 0;
};

} // namespace ui
