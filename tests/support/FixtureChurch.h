#pragma once
// Small churches for tests, built through the table engine: the seven tables of a church with
// the church's standard fields (app/ChurchFields) and the indexes the program relies on, the
// date holder table, and church files of a chosen number of lines.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace testsupport {

// The fields and indexes of table k of a church (1 to 7) in dosDir, under tableName.
void BuildChurchTable(const QString& dosDir, int k, const QString& tableName);
// Tables 1 to 7 named prefix1 to prefix7.
void BuildChurchTables(const QString& dosDir, const QString& prefix);
// TEMPDATE.DB with its one field "TempDate" and the given records.
void BuildDateHolder(const QString& dosDir, int records = 1);

using FieldValues = std::vector<std::pair<QString, QVariant>>;
// Appends one record, each value set through its field's text (dates as QDate).
void AppendRecord(const QString& dosDir, const QString& tableName, const FieldValues& values);
// The number of records in a table.
int RecordCountOf(const QString& dosDir, const QString& tableName);

// A church file's lines, tables named prefix1 to prefix7, cut to lineCount lines (10 for the
// older form, 15 in full).
QStringList ChurchLines(const QString& prefix, const QString& churchName,
                        const QString& picture = QString(), int lineCount = 15);
// Writes the lines with CR LF after each.
void WriteChurchFile(const QString& dosPath, const QStringList& lines);
// The file's lines as they stand on disk (split at CR LF).
QStringList ReadChurchFile(const QString& dosPath);

} // namespace testsupport
