#pragma once
// The texts of the distribution disk's files, as bytes: the church file, the sermons' outline
// and text files, and the file list.
#include "SampleChurch.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dist {

// The church file's 15 lines: "DBNames", the tables' design names, the picture, the church's
// name and address, and the names of tables 5 to 9.
QStringList ChurchFileLines(const SampleChurch& church);

// Lines with CR LF after each one (the church file and the file list).
QByteArray CrLfLines(const QStringList& lines);

// An outline file: one item a line, a TAB for each level below the main points.
QByteArray OutlineFileBytes(const SampleSermon& sermon);
// A sermon text file: the text as it stands.
QByteArray SermonTextBytes(const SampleSermon& sermon);

// The 8.3 name of a sermon's file on the disk ("PSALM23.OUT").
QString SermonFileName(const SampleSermon& sermon, const QString& extension);

} // namespace dist
