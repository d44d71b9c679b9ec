#pragma once
// Knows the first name a person had when put into editing; when the edit is saved under
// another first name, OnRenamed runs with the household key and both names, so the positions
// the person holds can follow.
#include "HouseholdKey.h"

#include "db/TDataLink.h"

#include <functional>
#include <optional>

namespace db {
class TField;
}

class RenamedPersonWatch : public db::TDataLink {
public:
    RenamedPersonWatch(db::TDataSource& people, const db::TField& lastName,
                       const db::TField& nameIndex, const db::TField& firstName);

    std::function<void(const HouseholdKey& household, const QString& from, const QString& to)>
        OnRenamed;

protected:
    void ActiveChanged() override;
    void StateChanged() override;
    void RecordChanged(db::TField* field) override;

private:
    struct Person {
        HouseholdKey Household;
        QString First;
    };
    Person Current() const;

    const db::TField& m_lastName;
    const db::TField& m_nameIndex;
    const db::TField& m_firstName;
    bool m_editing = false;
    std::optional<Person> m_from;
    std::optional<Person> m_to;
};
