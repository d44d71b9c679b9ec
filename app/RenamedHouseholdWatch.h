#pragma once
// Knows the key a household had when it was put into editing and the key it was saved with,
// so that a household whose last name was corrected can take its people along. The save
// itself may leave another household current (its key can take it out of a page's view), so
// the saved key is the one the edit last held.
#include "HouseholdKey.h"

#include "db/TDataLink.h"

#include <optional>

namespace db {
class TField;
}

class RenamedHouseholdWatch : public db::TDataLink {
public:
    struct Change {
        HouseholdKey from;
        HouseholdKey to;
    };

    RenamedHouseholdWatch(db::TDataSource& households, const db::TField& lastName,
                          const db::TField& nameIndex);

    // The keys of the latest edit of a household, handed out once; nothing after an addition.
    std::optional<Change> TakeChange();

protected:
    void ActiveChanged() override;
    void StateChanged() override;
    void RecordChanged(db::TField* field) override;

private:
    HouseholdKey CurrentKey() const;

    const db::TField& m_lastName;
    const db::TField& m_nameIndex;
    bool m_editing = false;
    std::optional<Change> m_change;
};
