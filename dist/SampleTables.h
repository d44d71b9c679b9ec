#pragma once
// The sample church's seven tables and the date holder table, built through the table engine.
#include "SampleChurch.h"

#include <QString>
#include <QStringList>

namespace dist {

// Builds SAMPLE1.DB to SAMPLE7.DB and TEMPDATE.DB in the host folder and fills them; returns
// their file names in the order built.
QStringList BuildSampleTables(const QString& hostDir, const SampleChurch& church);

} // namespace dist
