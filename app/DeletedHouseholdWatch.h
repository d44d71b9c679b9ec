#pragma once
// Knows which household a delete took away. The navigator deletes first and runs its OnClick
// afterwards, when the household is no longer in the table; this link keeps the key of the
// household shown and, when a change shows one household fewer, the key of the one that went.
// A household still being added that is dropped counts as taken away too: people typed for it
// were already saved under its key.
#include "HouseholdKey.h"
#include "db/TDataLink.h"

#include <optional>

namespace db {
class TField;
}

class DeletedHouseholdWatch : public db::TDataLink {
public:
    DeletedHouseholdWatch(db::TDataSource& households, const db::TField& lastName,
                          const db::TField& nameIndex);

    // The household that the latest change took away, handed out once.
    std::optional<HouseholdKey> TakeRemoved();

protected:
    void ActiveChanged() override;
    void DataSetChanged() override { Look(); }
    void RecordMoved() override { Look(); }
    void StateChanged() override { Look(); }
    void RecordChanged(db::TField* field) override;

private:
    void Look();
    HouseholdKey CurrentKey() const;

    const db::TField& m_lastName;
    const db::TField& m_nameIndex;
    bool m_known = false;
    int m_count = 0;
    std::optional<HouseholdKey> m_shown;
    std::optional<HouseholdKey> m_removed;
    // The key of the household being added, as far as it has been typed.
    std::optional<HouseholdKey> m_adding;
};
