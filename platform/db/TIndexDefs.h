#pragma once
// The index definitions of a table, primary and secondary. A value: copying copies the list.
#include "db/TIndexDef.h"

#include <vector>

namespace db {

class TIndexDefs {
public:
    int Count() const { return static_cast<int>(m_defs.size()); }
    bool IsEmpty() const { return m_defs.empty(); }
    const TIndexDef& At(int index) const { return m_defs.at(static_cast<size_t>(index)); }

    void Add(const QString& name, const QString& fields, TIndexOptions options = {});
    void Add(const TIndexDef& def) { m_defs.push_back(def); }
    void Clear() { m_defs.clear(); }
    void CopyFrom(const TIndexDefs& other) { m_defs = other.m_defs; }

    // The index of that name, compared without regard to case; nullptr when none.
    const TIndexDef* FindByName(const QString& name) const;
    // The index chosen by field names: the one whose field list equals the names (compared
    // without regard to case), else the first whose field list begins with them; nullptr when
    // none does.
    const TIndexDef* FindForFields(const QString& fieldNames) const;
    // The primary index; nullptr when the table has none.
    const TIndexDef* Primary() const;

    auto begin() const { return m_defs.begin(); }
    auto end() const { return m_defs.end(); }

    friend bool operator==(const TIndexDefs&, const TIndexDefs&) = default;

private:
    std::vector<TIndexDef> m_defs;
};

} // namespace db
