#include "db/MasterLink.h"

#include "db/TTable.h"

namespace db {

void MasterLink::ActiveChanged()
{
    // The master's fields may have been made afresh.
    m_detail.ForgetMasterFields();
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
