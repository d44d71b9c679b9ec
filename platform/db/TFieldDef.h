#pragma once
// One field of a table file: what BuildTable makes and what opening a table reads back.
#include "db/Types.h"

#include <QString>

namespace db {

class TFieldDef {
public:
    TFieldDef(QString name, TFieldType dataType, int size = 0, bool required = false)
        : m_name(std::move(name)), m_dataType(dataType), m_size(size), m_required(required)
    {
    }

    const QString& Name() const { return m_name; }
    TFieldType DataType() const { return m_dataType; }
    // Characters of a text field, the bytes a memo keeps in the record; 0 for the other types.
    int Size() const { return m_size; }
    bool Required() const { return m_required; }

    friend bool operator==(const TFieldDef&, const TFieldDef&) = default;

private:
    QString m_name;
    TFieldType m_dataType;
    int m_size;
    bool m_required;
};

} // namespace db
