#pragma once
// A value as the table engine keeps it: empty (NULL), an integer, a real number or a text.
// Field values hold dates as whole days (real); in the file they are ISO text.
#include <QString>

#include <cstdint>
#include <variant>

namespace db {

using Value = std::variant<std::monostate, qint64, double, QString>;

inline bool IsNullValue(const Value& v)
{
    return std::holds_alternative<std::monostate>(v);
}

} // namespace db
