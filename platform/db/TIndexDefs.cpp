/*
 * Keeps a table's index definitions and finds one by name, by fields or by its primary option.
 * Field lists are split into names once, when a definition is built, and searches compare those
 * names in order. The pointers returned lead into the list, so changing it can invalidate them.
 */
#include "db/TIndexDefs.h"

namespace db {

QStringList SplitFieldNames(const QString& fields)
{
    QStringList names;
    for (const QString& part : fields.split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

TIndexDef::TIndexDef(QString name, QString fields, TIndexOptions options)
    : m_name(std::move(name)), m_fieldNames(SplitFieldNames(fields)), m_options(options)
{
    // Joined back from the split names, so "A; B" and "A;B" give equal definitions.
    m_fields = m_fieldNames.join(u';');
}

void TIndexDefs::Add(const QString& name, const QString& fields, TIndexOptions options)
{
    m_defs.emplace_back(name, fields, options);
}

const TIndexDef* TIndexDefs::FindByName(const QString& name) const
{
    for (const TIndexDef& def : m_defs) {
        if (def.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &def;
    }
    return nullptr;
}

namespace {

// True when the index's fields begin with the names (all of them when whole).
bool Covers(const TIndexDef& def, const QStringList& names, bool whole)
{
    const QStringList& fields = def.FieldNames();
    if (fields.size() < names.size() || (whole && fields.size() != names.size()))
        return false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (fields[i].compare(names[i], Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

} // namespace

const TIndexDef* TIndexDefs::FindForFields(const QString& fieldNames) const
{
    const QStringList names = SplitFieldNames(fieldNames);
    // Without this, an empty list would match the first index, as Covers would have no name to
    // compare.
    if (names.isEmpty())
        return nullptr;
    for (const TIndexDef& def : m_defs) {
        if (Covers(def, names, true))
            return &def;
    }
    // Runs only after no exact match was found: for "A", an index on "A" beats an earlier one on
    // "A;B".
    for (const TIndexDef& def : m_defs) {
        if (Covers(def, names, false))
            return &def;
    }
    return nullptr;
}

const TIndexDef* TIndexDefs::Primary() const
{
    for (const TIndexDef& def : m_defs) {
        if (def.Options().testFlag(ixPrimary))
            return &def;
    }
    return nullptr;
}

} // namespace db
