/*
 * Ties a link to its source in both directions and asks the source for the dataset at each call,
 * so no stale dataset pointer is kept here.
 */
#include "db/TDataLink.h"

#include "db/TDataSource.h"
#include "db/TDataset.h"

namespace db {

TDataLink::~TDataLink()
{
    if (m_source)
        m_source->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == m_source)
        return;
    if (m_source)
        m_source->RemoveLink(this);
    m_source = source;
    if (m_source)
        m_source->AddLink(this);
    ActiveChanged();
}

TDataset* TDataLink::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

bool TDataLink::Active() const
{
    const TDataset* dataSet = DataSet();
    return dataSet && dataSet->Active();
}

bool TDataLink::Editing() const
{
    const TDataset* dataSet = DataSet();
    return dataSet && dataSet->Editing();
}

bool TDataLink::StartEditing()
{
    TDataset* dataSet = DataSet();
    if (!dataSet || !dataSet->Active())
        return false;
    // On an empty view StartEdit begins a new record instead, so the resulting state is asked for
    // afterwards.
    if (!dataSet->Editing())
        dataSet->StartEdit();
    return dataSet->Editing();
}

} // namespace db
