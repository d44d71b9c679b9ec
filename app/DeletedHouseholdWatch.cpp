/*
 * Finds out which household went by comparing the record count and current key with those
 * remembered from the last look. Dataset notifications lead to Look, while RecordChanged gathers
 * the key typed during an insert. The result waits in m_removed until TakeRemoved collects it or a
 * later change replaces it.
 */
#include "DeletedHouseholdWatch.h"

#include "db/TDataset.h"
#include "db/TField.h"

#include <utility>

DeletedHouseholdWatch::DeletedHouseholdWatch(db::TDataSource& households,
                                             const db::TField& lastName,
                                             const db::TField& nameIndex)
    : m_lastName(lastName), m_nameIndex(nameIndex)
{
    SetDataSource(&households);
}

std::optional<HouseholdKey> DeletedHouseholdWatch::TakeRemoved()
{
    return std::exchange(m_removed, std::nullopt);
}

HouseholdKey DeletedHouseholdWatch::CurrentKey() const
{
    return {m_lastName.StringValue(), int(m_nameIndex.IntegerValue())};
}

void DeletedHouseholdWatch::ActiveChanged()
{
    // Another opening is another view: nothing went.
    m_known = false;
    m_removed.reset();
    m_adding.reset();
    Look();
}

void DeletedHouseholdWatch::RecordChanged(db::TField* field)
{
    Q_UNUSED(field);
    const db::TDataset* households = DataSet();
    if (households && households->State() == db::dsInsert)
        m_adding = CurrentKey();
}

void DeletedHouseholdWatch::Look()
{
    db::TDataset* households = DataSet();
    if (!households || !households->Active())
        return;
    if (households->Editing()) {
        // A record being edited or added is not in the file as shown.
        if (households->State() != db::dsInsert)
            m_adding.reset();
        return;
    }
    const int count = households->RecordCount();
    std::optional<HouseholdKey> shown;
    if (count > 0)
        shown = CurrentKey();

    // An addition ends saved (one household more) or dropped (as many as before).
    const std::optional<HouseholdKey> added = std::exchange(m_adding, std::nullopt);
    // With 12 households before and still 12 after the insert ends, the new one was dropped, so
    // its typed key counts as removed. Without a last name there is no key to report.
    if (added && m_known && count == m_count && !added->LastName.isEmpty()) {
        m_removed = added;
        m_shown = shown;
        return;
    }

    // A repeated notification must return here, or it would clear a removal not yet collected.
    if (m_known && count == m_count && shown == m_shown)
        return;
    // From 12 to 11, the household that was shown before the change is the one that went.
    if (m_known && count == m_count - 1)
        m_removed = m_shown;
    else
        m_removed.reset();
    m_known = true;
    m_count = count;
    m_shown = shown;
}
