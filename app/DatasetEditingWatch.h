#pragma once
// Whether a dataset is editing or inserting, as its data sources are told. Inside OnCalcFields
// the dataset's own state reads dsCalcFields, so a handler that must know asks this instead.
#include "db/TDataLink.h"
#include "db/TDataset.h"

#include <functional>

class DatasetEditingWatch : public db::TDataLink {
public:
    explicit DatasetEditingWatch(db::TDataSource& source) { SetDataSource(&source); }
    bool Editing() const { return m_editing; }

    // Runs when an edit or insert has ended (saved or dropped), with the record then current;
    // the argument says which of the two it was.
    std::function<void(db::TDataSetState)> OnEditEnded;

protected:
    void ActiveChanged() override
    {
        m_editing = false;
        m_state = db::dsBrowse;
    }
    void StateChanged() override
    {
        const db::TDataset* data = DataSet();
        if (!data || data->State() == db::dsCalcFields)
            return;
        const bool ended = m_editing && !data->Editing();
        const db::TDataSetState was = m_state;
        m_editing = data->Editing();
        m_state = data->State();
        if (ended && OnEditEnded)
            OnEditEnded(was);
    }

private:
    bool m_editing = false;
    db::TDataSetState m_state = db::dsBrowse;
};
