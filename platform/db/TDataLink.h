#pragma once
// The link of a data-aware control (or of a detail table) to a data source. A control derives
// from it and overrides the callbacks it needs; the dataset calls them as things happen.
// Exceptions thrown by a callback reach the operation that caused it.
#include "db/Types.h"

namespace db {

class TDataSource;
class TDataset;
class TField;

class TDataLink {
public:
    TDataLink() = default;
    // A derived class does not hear this first ActiveChanged (it is not constructed yet); it
    // calls SetDataSource itself when it wants to.
    explicit TDataLink(TDataSource* source) { SetDataSource(source); }
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return m_source; }
    // Calls ActiveChanged when the dataset shown changes.
    void SetDataSource(TDataSource* source);
    // The data source's dataset; nullptr when there is none.
    TDataset* DataSet() const;
    // The dataset is there and open.
    bool Active() const;
    // The dataset is editing or inserting.
    bool Editing() const;
    // For a control the user starts typing into: puts the dataset into editing (StartEdit)
    // unless it is already; returns whether it now is. False without an open dataset.
    bool StartEditing();

protected:
    friend class TDataSource;
    friend class TDataset;

    // The dataset was opened or closed, or the link now shows another dataset.
    virtual void ActiveChanged() {}
    // The records of the view may all differ: opened, saved, deleted, cancelled, a new record
    // started, another index, range or master record.
    virtual void DataSetChanged() {}
    // Only the current record changed (a move within the same view). Calls DataSetChanged
    // unless overridden.
    virtual void RecordMoved() { DataSetChanged(); }
    // A field of the current record changed; nullptr: any of them may have.
    virtual void RecordChanged(TField* field) { (void)field; }
    // Browse, edit or insert changed.
    virtual void StateChanged() {}
    // A field's Visible, DisplayWidth or DisplayLabel changed, or the fields were made afresh.
    virtual void LayoutChanged() {}
    // Before a save, or a move that ends an edit: write what the control holds (when the user
    // changed it) into its field.
    virtual void UpdateData() {}

private:
    TDataSource* m_source = nullptr;
};

} // namespace db
