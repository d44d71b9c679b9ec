/*
 * Works on the records of one household key through a private table component limited to that key.
 * The operations start at the first record and let SeekMatch find the next match. Where a save or
 * a delete takes the record out of the range, the loop has no GoToNext, since the next record has
 * already become current; an extra step would skip one.
 */
#include "KeyedRecords.h"

#include "db/TField.h"

#include <QVariantList>

#include <utility>

namespace {
const QString KeyFields = QStringLiteral("LAST NAME;NAME INDEX");
}

// The key fields lead an index in each of the three tables it serves: the households' primary
// index, Family and Holder. The range is set after opening, with the same values as both bounds,
// so only equal keys remain.
KeyedRecords::KeyedRecords(const db::TTable& table, HouseholdKey key) : m_key(std::move(key))
{
    m_table.SetDatabaseName(table.DatabaseName());
    m_table.SetTableName(table.TableName());
    m_table.SetTableType(table.TableType());
    m_table.SetIndexFieldNames(KeyFields);
    m_table.OpenDataset();
    const QVariantList values{m_key.LastName, m_key.NameIndex};
    m_table.LimitToRange(values, values);
}

// Tests the current record before moving, so a caller that leaves a matching record in place must
// step on itself, as Count does.
bool KeyedRecords::SeekMatch()
{
    // A case-insensitive index would also let "SMITH" into the range of "Smith".
    const db::TField& lastName = m_table.FieldByName(QStringLiteral("LAST NAME"));
    while (!m_table.AtEnd() && m_table.RecordCount() > 0) {
        if (lastName.StringValue() == m_key.LastName)
            return true;
        m_table.GoToNext();
    }
    return false;
}

int KeyedRecords::Count()
{
    int count = 0;
    for (m_table.GoToFirst(); SeekMatch(); m_table.GoToNext())
        ++count;
    return count;
}

int KeyedRecords::Renumber(int newIndex)
{
    return MoveTo({m_key.LastName, newIndex});
}

int KeyedRecords::MoveTo(const HouseholdKey& to)
{
    // With an unchanged key the saved records would stay in the range and the loop below would
    // never end.
    if (to == m_key)
        return Count();
    db::TField& lastName = m_table.FieldByName(QStringLiteral("LAST NAME"));
    db::TField& nameIndex = m_table.FieldByName(QStringLiteral("NAME INDEX"));
    int moved = 0;
    // Each saved record leaves the range, and the next one becomes current.
    for (m_table.GoToFirst(); SeekMatch(); ++moved) {
        m_table.StartEdit();
        if (to.LastName != m_key.LastName)
            lastName.SetStringValue(to.LastName);
        nameIndex.SetIntegerValue(to.NameIndex);
        m_table.SaveRecord();
    }
    return moved;
}

int KeyedRecords::DeleteAll()
{
    int deleted = 0;
    for (m_table.GoToFirst(); SeekMatch(); ++deleted)
        m_table.DeleteCurrentRecord();
    return deleted;
}

int KeyedRecords::Vacate(const QString& firstName)
{
    db::TField& lastName = m_table.FieldByName(QStringLiteral("LAST NAME"));
    db::TField& nameIndex = m_table.FieldByName(QStringLiteral("NAME INDEX"));
    db::TField& first = m_table.FieldByName(QStringLiteral("FIRST NAME"));
    int vacated = 0;
    for (m_table.GoToFirst(); SeekMatch();) {
        // A null name means every holder, while an empty one that is not null matches only records
        // whose first name is empty.
        if (!firstName.isNull() && first.StringValue() != firstName) {
            m_table.GoToNext();
            if (m_table.AtEnd())
                break;
            continue;
        }
        // The saved record leaves the range; the next one becomes current.
        m_table.StartEdit();
        lastName.SetStringValue(QString());
        nameIndex.SetIntegerValue(0);
        first.SetStringValue(QString());
        m_table.SaveRecord();
        ++vacated;
    }
    return vacated;
}

int KeyedRecords::MoveHolder(const QString& from, const QString& to)
{
    // Equal names would make seekHolder find the record just saved again and again.
    if (from == to)
        return 0;
    db::TField& first = m_table.FieldByName(QStringLiteral("FIRST NAME"));
    // A saved record takes another place among the key's records: look from the first again.
    const auto seekHolder = [&] {
        for (m_table.GoToFirst(); SeekMatch(); m_table.GoToNext()) {
            if (first.StringValue() == from)
                return true;
            if (m_table.AtEnd())
                break;
        }
        return false;
    };
    int moved = 0;
    while (seekHolder()) {
        m_table.StartEdit();
        first.SetStringValue(to);
        m_table.SaveRecord();
        ++moved;
    }
    return moved;
}
