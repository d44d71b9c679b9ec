#pragma once
// One row of a string grid as a list of strings: one entry per column, texts and objects.
// CopyFrom copies another row's texts and objects position by position, as far as both rows
// have columns; RemoveAll empties the row's cells.
#include "rtl/TStrings.h"

namespace ui {

class TObject;
class TStringGrid;

class TGridRowStrings : public rtl::TStrings {
public:
    TGridRowStrings(TStringGrid& grid, int row) : m_grid(&grid), m_row(row) {}
    TGridRowStrings(const TGridRowStrings& other)
        : rtl::TStrings(other), m_grid(other.m_grid), m_row(other.m_row)
    {
    }
    TGridRowStrings& operator=(const TGridRowStrings&) = delete;

    int StringCount() const override;
    QString StringAt(int index) const override;
    void SetStringAt(int index, const QString& text) override;
    // Puts the text into the row's first empty cell.
    void InsertString(int index, const QString& text) override;
    // Empties the cell.
    void DeleteString(int index) override;
    void RemoveAll() override;

    TObject* ObjectAt(int index) const;
    void SetObjectAt(int index, TObject* object);

    void CopyFrom(const TGridRowStrings& other);

private:
    TStringGrid* m_grid;
    int m_row;
};

} // namespace ui
