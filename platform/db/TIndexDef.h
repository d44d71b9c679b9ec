#pragma once
// One index of a table file: its name (empty for the primary index), its fields in order and
// its options. Each is a real SQLite index in the file.
#include "db/Types.h"

#include <QString>
#include <QStringList>

namespace db {

class TIndexDef {
public:
    // fields: the field names parted by ";" ("LAST NAME;NAME INDEX").
    TIndexDef(QString name, QString fields, TIndexOptions options = {});

    const QString& Name() const { return m_name; }
    const QString& Fields() const { return m_fields; }
    const QStringList& FieldNames() const { return m_fieldNames; }
    TIndexOptions Options() const { return m_options; }

    friend bool operator==(const TIndexDef& a, const TIndexDef& b)
    {
        return a.m_name == b.m_name && a.m_fields == b.m_fields && a.m_options == b.m_options;
    }

private:
    QString m_name;
    QString m_fields;
    QStringList m_fieldNames;
    TIndexOptions m_options;
};

// "A; B" -> {"A", "B"}: split at ";", blanks around each name dropped, empty names left out.
QStringList SplitFieldNames(const QString& fields);

} // namespace db
