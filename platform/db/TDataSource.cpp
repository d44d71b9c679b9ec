/*
 * Stands between one dataset and its links, registered with the dataset so that notices can reach
 * them. The pointers are plain and own nothing, so each side clears the other's when it is
 * destroyed.
 */
#include "db/TDataSource.h"

#include "db/TDataLink.h"
#include "db/TDataset.h"

#include <algorithm>

namespace db {

TDataSource::~TDataSource()
{
    if (m_dataSet)
        m_dataSet->DetachSource(this);
    for (TDataLink* link : m_links)
        link->m_source = nullptr;
}

void TDataSource::SetDataSet(TDataset* dataSet)
{
    if (dataSet == m_dataSet)
        return;
    if (m_dataSet)
        m_dataSet->DetachSource(this);
    m_dataSet = dataSet;
    if (m_dataSet)
        m_dataSet->AttachSource(this);
    // ActiveChanged may add or remove links, so a copy is walked and a link removed meanwhile is
    // skipped.
    const std::vector<TDataLink*> links = m_links;
    for (TDataLink* link : links) {
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end())
            link->ActiveChanged();
    }
}

TDataSetState TDataSource::State() const
{
    return m_dataSet ? m_dataSet->State() : dsInactive;
}

void TDataSource::AddLink(TDataLink* link)
{
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) noexcept
{
    std::erase(m_links, link);
}

void TDataSource::DataSetGone() noexcept
{
    m_dataSet = nullptr;
}

} // namespace db
