/*
 * Keeps the lines in a QStringList and cuts each one to short-string length on the way in, so
 * reads need no cut. Calls that take an index check it first and raise before anything changes.
 */
#include "rtl/TStringList.h"

#include "rtl/Exceptions.h"
#include "rtl/ShortString.h"

namespace rtl {

void TStringList::CheckIndex(int index, int limit) const
{
    // limit is the highest index allowed: count - 1 for an existing line, which refuses every
    // index on an empty list, and count for an insert.
    if (index < 0 || index > limit)
        throw EStringListError(QStringLiteral("List index out of bounds"));
}

int TStringList::StringCount() const
{
    return static_cast<int>(m_lines.size());
}

QString TStringList::StringAt(int index) const
{
    CheckIndex(index, StringCount() - 1);
    return m_lines[index];
}

void TStringList::SetStringAt(int index, const QString& text)
{
    CheckIndex(index, StringCount() - 1);
    m_lines[index] = ShortString(text);
}

void TStringList::InsertString(int index, const QString& text)
{
    CheckIndex(index, StringCount());
    m_lines.insert(index, ShortString(text));
}

void TStringList::DeleteString(int index)
{
    CheckIndex(index, StringCount() - 1);
    m_lines.removeAt(index);
}

void TStringList::RemoveAll()
{
    m_lines.clear();
}

} // namespace rtl
