#pragma once
// Links a dataset to its data-aware controls and to detail tables: it tells them of data
// changes, record moves and state changes, and asks them to hand over what they hold before a
// record is saved.
#include "db/Types.h"

#include <vector>

namespace db {

class TDataLink;
class TDataset;

class TDataSource {
public:
    TDataSource() = default;
    explicit TDataSource(TDataset* dataSet) { SetDataSet(dataSet); }
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataset* DataSet() const { return m_dataSet; }
    void SetDataSet(TDataset* dataSet);
    // dsInactive without a dataset.
    TDataSetState State() const;

private:
    friend class TDataset;
    friend class TDataLink;

    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link) noexcept;
    void DataSetGone() noexcept;

    TDataset* m_dataSet = nullptr;
    std::vector<TDataLink*> m_links;
};

} // namespace db
