/*
 * Builds the list of field definitions and searches it by name in list order, so the first match
 * wins.
 */
#include "db/TFieldDefs.h"

namespace db {

void TFieldDefs::Add(const QString& name, TFieldType dataType, int size, bool required)
{
    m_defs.emplace_back(name, dataType, size, required);
}

int TFieldDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_defs.size(); ++i) {
        if (m_defs[i].Name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

const TFieldDef* TFieldDefs::Find(const QString& name) const
{
    const int index = IndexOf(name);
    // Points into the vector, so adding or clearing definitions can invalidate it.
    return index < 0 ? nullptr : &m_defs[size_t(index)];
}

} // namespace db
