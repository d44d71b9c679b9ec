#include "db/MasterLink.h"

#include "db/TTable.h"

namespace db {

void MasterLink::ActiveChanged()
{
    m_detail.MasterChanged();
}

void MasterLink::DataSetChanged()
{
    m_detail.MasterChanged();
}

void MasterLink::RecordMoved()
{
    m_detail.MasterChanged();
}

void MasterLink::RecordChanged(TField* field)
{
    // Cheap when the field is not a linked one: the values compare equal and nothing happens.
    (void)field;
    m_detail.MasterChanged();
}

} // namespace db
