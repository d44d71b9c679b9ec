#pragma once
// A grid of text cells with fixed (heading) rows and columns. The sizes follow the class
// library's rules: setting the default column width or row height discards the own sizes set
// before; an own size can be set only for an existing column or row ("Grid index out of
// range"); a size asked for a column or row past the count is the default. The grid keeps the
// cells outside its current row and column counts. Cells are addressed column first.
#include "ui/TCanvas.h"
#include "ui/TGridRowStrings.h"
#include "ui/TWinControl.h"

#include <QFlags>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QRect;

namespace ui {

enum TGridOption {
    goFixedVertLine = 0x0001,
    goFixedHorzLine = 0x0002,
    goVertLine = 0x0004,
    goHorzLine = 0x0008,
    goRangeSelect = 0x0010,
    goDrawFocusSelected = 0x0020,
    goRowSizing = 0x0040,
    goColSizing = 0x0080,
    goRowMoving = 0x0100,
    goColMoving = 0x0200,
    goEditing = 0x0400,
    goTabs = 0x0800,
    goRowSelect = 0x1000,
    goAlwaysShowEditor = 0x2000,
    goThumbTracking = 0x4000,
};
using TGridOptions = QFlags<TGridOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

enum TGridDrawStateFlag { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };
using TGridDrawState = QFlags<TGridDrawStateFlag>;

using TDrawCellEvent =
    std::function<void(TObject* sender, int col, int row, const TRect& rect, TGridDrawState state)>;

namespace detail {
class StringGridView;
class StringGridModel;
} // namespace detail

class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TWinControl* parent);
    ~TStringGrid() override;

    int RowCount() const { return m_rowCount; }
    // Below 1 becomes 1; fixed rows are cut to fit.
    void SetRowCount(int count);
    int ColCount() const { return m_colCount; }
    void SetColCount(int count);
    int FixedRows() const { return m_fixedRows; }
    // "Fixed row count must be less then row count"
    void SetFixedRows(int count);
    int FixedCols() const { return m_fixedCols; }
    // "Fixed column count must be less then column count"
    void SetFixedCols(int count);

    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height);
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);

    QString CellText(int col, int row) const;
    void SetCellText(int col, int row, const QString& text);
    // Not owned; a cell forgets an object that is destroyed.
    TObject* CellObject(int col, int row) const;
    void SetCellObject(int col, int row, TObject* object);
    TGridRowStrings RowStrings(int row) { return TGridRowStrings(*this, row); }

    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions options);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle scrollBars);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    // Off: only OnDrawCell paints the cells.
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool on);
    int GridLineWidth() const;

    int CurrentColumn() const { return m_col; }
    int CurrentRow() const { return m_row; }
    void SetCurrentColumn(int col) { SetCurrentCell(col, m_row); }
    void SetCurrentRow(int row) { SetCurrentCell(m_col, row); }
    void SetCurrentCell(int col, int row);
    int TopRow() const;
    void SetTopRow(int row);

    // The area inside the border and the scroll bars.
    int ClientWidth() const override;
    int ClientHeight() const override;
    // The heights of the fixed rows and of the rows from the top visible row to the last, each
    // with its grid line, cut to the client height.
    int DrawnRowsHeight() const;
    // The cell's rectangle in the grid's client coordinates (empty when it is not in view).
    TRect CellRect(int col, int row) const;

    // Only while OnDrawCell runs.
    TCanvas& Canvas();

    TDrawCellEvent OnDrawCell;

protected:
    void BoundsChanged() override;
    void FontChanged() override;
    bool ClicksOnMouseRelease() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TGridRowStrings;
    friend class detail::StringGridView;
    friend class detail::StringGridModel;

    struct Cell {
        QString Text;
        QPointer<TObject> Object;
    };
    static quint64 Key(int col, int row) { return (quint64(quint32(row)) << 32) | quint32(col); }
    void CheckIndex(int index) const;
    int HeaderRows() const { return m_fixedRows > 0 ? 1 : 0; }
    int HeaderCols() const { return m_fixedCols > 0 ? 1 : 0; }
    void Reshape();
    void ResizeRowHeights();
    long long RowsTotalHeight() const;
    void ApplySizes();
    void ApplyScrollBars();
    void ShowCurrentCell();
    void CellChanged(int col, int row);
    void PaintCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state);
    void UserMovedTo(int col, int row);

    detail::StringGridView* m_view;
    detail::StringGridModel* m_model;
    QHash<quint64, Cell> m_cells;
    std::vector<int> m_colWidths; // own sizes, -1 = the default
    std::vector<int> m_rowHeights;
    // The own row heights set, and their sum, so the grid's height is known without a walk.
    int m_ownRowHeightCount = 0;
    long long m_ownRowHeightSum = 0;
    int m_rowCount = 5;
    int m_colCount = 5;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    int m_col = 1;
    int m_row = 1;
    TGridOptions m_options =
        TGridOptions(goFixedVertLine) | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    TScrollStyle m_scrollBars = ssBoth;
    TBorderStyle m_borderStyle = bsSingle;
    bool m_defaultDrawing = true;
    bool m_settingCurrent = false;
    TCanvas* m_canvas = nullptr;
};

} // namespace ui
