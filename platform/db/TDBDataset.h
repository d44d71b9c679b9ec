#pragma once
// A dataset whose records lie in a database directory (a DOS path, "C:\VESTRIO" or "C:").
#include "db/TDataset.h"

namespace db {

class TDBDataset : public TDataset {
public:
    const QString& DatabaseName() const { return m_databaseName; }
    // Only while closed ("Cannot perform this operation on an open dataset").
    void SetDatabaseName(const QString& directory);

protected:
    TDBDataset() = default;
    // A change of directory makes the index definitions be read again at the next look-up.
    virtual void DatabaseNameChanged() {}

private:
    QString m_databaseName;
};

} // namespace db
