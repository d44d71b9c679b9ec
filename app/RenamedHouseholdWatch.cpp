/*
 * Follows a household's edit through the notifications of its data source. StateChanged notes the
 * key when editing begins, RecordChanged keeps the second key up to date while it lasts, and
 * TakeChange hands out the pair and clears it.
 */
#include "RenamedHouseholdWatch.h"

#include "db/TDataset.h"
#include "db/TField.h"

#include <utility>

RenamedHouseholdWatch::RenamedHouseholdWatch(db::TDataSource& households,
                                             const db::TField& lastName,
                                             const db::TField& nameIndex)
    : m_lastName(lastName), m_nameIndex(nameIndex)
{
    SetDataSource(&households);
}

std::optional<RenamedHouseholdWatch::Change> RenamedHouseholdWatch::TakeChange()
{
    return std::exchange(m_change, std::nullopt);
}

HouseholdKey RenamedHouseholdWatch::CurrentKey() const
{
    return {m_lastName.StringValue(), int(m_nameIndex.IntegerValue())};
}

void RenamedHouseholdWatch::ActiveChanged()
{
    m_editing = false;
    m_change.reset();
}

void RenamedHouseholdWatch::StateChanged()
{
    const db::TDataset* households = DataSet();
    const db::TDataSetState state = households ? households->State() : db::dsInactive;
    // Only the step into editing counts; a repeated notice during the edit would otherwise replace
    // the old key with one already typed over.
    if (state == db::dsEdit && !m_editing) {
        // Put into editing: the fields hold what the file holds.
        const HouseholdKey key = CurrentKey();
        m_change = Change{key, key};
    } else if (state == db::dsInsert) {
        m_change.reset();
    }
    // Leaving the edit stops the updates but keeps m_change, so it can still be taken after the
    // save.
    m_editing = state == db::dsEdit;
}

void RenamedHouseholdWatch::RecordChanged(db::TField* field)
{
    Q_UNUSED(field);
    if (m_editing && m_change)
        m_change->to = CurrentKey();
}
