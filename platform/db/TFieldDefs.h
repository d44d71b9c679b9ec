#pragma once
// The field definitions of a table, in field order. A value: copying copies the list.
#include "db/TFieldDef.h"

#include <vector>

namespace db {

class TFieldDefs {
public:
    int Count() const { return static_cast<int>(m_defs.size()); }
    bool IsEmpty() const { return m_defs.empty(); }
    const TFieldDef& At(int index) const { return m_defs.at(static_cast<size_t>(index)); }

    void Add(const QString& name, TFieldType dataType, int size = 0, bool required = false);
    void Add(const TFieldDef& def) { m_defs.push_back(def); }
    void Clear() { m_defs.clear(); }
    void Assign(const TFieldDefs& other) { m_defs = other.m_defs; }

    // The position of the field of that name, compared without regard to case; -1 when none.
    int IndexOf(const QString& name) const;
    const TFieldDef* Find(const QString& name) const;

    auto begin() const { return m_defs.begin(); }
    auto end() const { return m_defs.end(); }

    friend bool operator==(const TFieldDefs&, const TFieldDefs&) = default;

private:
    std::vector<TFieldDef> m_defs;
};

} // namespace db
