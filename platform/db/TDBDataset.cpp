/*
 * Lets the directory change only while the dataset is closed, storing it before
 * DatabaseNameChanged runs.
 */
#include "db/TDBDataset.h"

namespace db {

void TDBDataset::SetDatabaseName(const QString& directory)
{
    CheckInactive();
    if (directory == m_databaseName)
        return;
    m_databaseName = directory;
    DatabaseNameChanged();
}

} // namespace db
