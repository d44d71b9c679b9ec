/*
 * Compares a person's name at the start of an edit with the name shown once the table is browsing
 * again, and reports a changed first name through OnRenamed. RecordChanged keeps the latest typed
 * name in between, and closing or inserting forgets both.
 */
#include "RenamedPersonWatch.h"

#include "db/TDataset.h"
#include "db/TField.h"

RenamedPersonWatch::RenamedPersonWatch(db::TDataSource& people, const db::TField& lastName,
                                       const db::TField& nameIndex, const db::TField& firstName)
    : m_lastName(lastName), m_nameIndex(nameIndex), m_firstName(firstName)
{
    SetDataSource(&people);
}

RenamedPersonWatch::Person RenamedPersonWatch::Current() const
{
    return {{m_lastName.StringValue(), int(m_nameIndex.IntegerValue())}, m_firstName.StringValue()};
}

void RenamedPersonWatch::ActiveChanged()
{
    m_editing = false;
    m_from.reset();
    m_to.reset();
}

void RenamedPersonWatch::StateChanged()
{
    const db::TDataset* people = DataSet();
    // Calculating fields is only a passing state. Letting it clear m_editing would make the return
    // to dsEdit look like a new edit and lose the old name.
    if (!people || people->State() == db::dsCalcFields)
        return;
    const db::TDataSetState state = people->State();
    if (state == db::dsEdit && !m_editing) {
        // Put into editing: the fields hold what the file holds.
        m_from = m_to = Current();
    } else if (state == db::dsInsert) {
        m_from.reset();
        m_to.reset();
    } else if (state == db::dsBrowse && m_editing && m_from && m_to) {
        // Copied and cleared before the call, so notifications set off by OnRenamed find no rename
        // waiting.
        const Person from = *m_from;
        const Person to = *m_to;
        m_from.reset();
        m_to.reset();
        // Saved under the new name (a dropped edit shows the old one again).
        const Person shown = people->IsEmpty() ? Person{} : Current();
        // Ann changed to Anna: after a save Anna is shown and OnRenamed runs, after a dropped edit
        // Ann is shown and it does not. A changed household key is not reported here either.
        if (from.Household == to.Household && from.First != to.First && shown.First == to.First
            && shown.Household == to.Household && OnRenamed)
            OnRenamed(to.Household, from.First, to.First);
    }
    m_editing = state == db::dsEdit;
}

void RenamedPersonWatch::RecordChanged(db::TField* field)
{
    Q_UNUSED(field);
    if (m_editing && m_to)
        m_to = Current();
}
