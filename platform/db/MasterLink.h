#pragma once
// A detail table's link to its master's data source: every change of the master's record
// (a move, a new view, a change of a linked field, opening or closing) reaches the detail.
#include "db/TDataLink.h"

namespace db {

class TTable;

class MasterLink : public TDataLink {
public:
    explicit MasterLink(TTable& detail) : m_detail(detail) {}

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void RecordMoved() override;
    void RecordChanged(TField* field) override;

private:
    TTable& m_detail;
};

} // namespace db
