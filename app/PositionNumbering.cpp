/*
 * Shifts, reassigns and looks up the outline numbers through a table component separate from the
 * caller's. Changed numbers are written by Store alone, and MakeRoom, CloseGap and Renumber each
 * walk the records in an order that frees a number before another record takes it. Each of these
 * leaves the component on whatever row it reached last, so callers should not count on a position.
 */
#include "PositionNumbering.h"

#include "db/TField.h"

// Name, type and index order must be set before the open, and the fields are looked up after it. A
// later change of table name in `positions` is not followed.
PositionNumbering::PositionNumbering(const db::TTable& positions)
{
    m_table.SetDatabaseName(positions.DatabaseName());
    m_table.SetTableName(positions.TableName());
    m_table.SetTableType(positions.TableType());
    m_table.SetIndexFieldNames(QStringLiteral("Node"));
    m_table.OpenDataset();
    m_node = &m_table.FieldByName(QStringLiteral("Node"));
    m_parent = &m_table.FieldByName(QStringLiteral("Parent"));
}

void PositionNumbering::Store(int node, int parent)
{
    // Records whose numbers stay the same are not written at all.
    if (m_node->IntegerValue() == node && m_parent->IntegerValue() == parent)
        return;
    m_table.StartEdit();
    m_node->SetIntegerValue(node);
    m_parent->SetIntegerValue(parent);
    m_table.SaveRecord();
}

// With Nodes 1 to 5 and k = 3, 5 becomes 6, 4 becomes 5 and 3 becomes 4, leaving 3 free. Starting
// at the front, 3 would run into the old 4.
void PositionNumbering::MakeRoom(int k)
{
    if (m_table.IsEmpty())
        return;
    m_table.GoToLast();
    for (;;) {
        const int node = int(m_node->IntegerValue());
        const int parent = int(m_parent->IntegerValue());
        Store(node >= k ? node + 1 : node, parent >= k ? parent + 1 : parent);
        // Row 0 has been stored by now, so the test comes before the step back.
        if (m_table.CurrentRow() == 0)
            break;
        m_table.GoToPrior();
    }
}

// With k = 3, 4 becomes 3 and then 5 becomes 4. Record 3 must be deleted first, or 4 would collide
// with it.
void PositionNumbering::CloseGap(int k)
{
    for (m_table.GoToFirst(); !m_table.AtEnd(); m_table.GoToNext()) {
        const int node = int(m_node->IntegerValue());
        const int parent = int(m_parent->IntegerValue());
        Store(node > k ? node - 1 : node, parent > k ? parent - 1 : parent);
    }
}

bool PositionNumbering::HasSubItems(int node)
{
    for (m_table.GoToFirst(); !m_table.AtEnd(); m_table.GoToNext())
        if (m_parent->IntegerValue() == node)
            return true;
    return false;
}

// Leaves a gap in the numbering, which CloseGap can then close.
bool PositionNumbering::DeleteNode(int node)
{
    if (!m_table.SeekExactKey({node}))
        return false;
    m_table.DeleteCurrentRecord();
    return true;
}

std::vector<PositionNumbering::Numbers> PositionNumbering::All()
{
    std::vector<Numbers> all;
    for (m_table.GoToFirst(); !m_table.AtEnd(); m_table.GoToNext())
        all.push_back({int(m_node->IntegerValue()), int(m_parent->IntegerValue())});
    return all;
}

int PositionNumbering::Renumber(const std::vector<Numbers>& numbers)
{
    // The new Nodes keep the records' order, so each record stays on its row. Records that go
    // down are moved lowest first and those that go up highest first: each one's new Node is
    // free by then.
    const std::vector<Numbers> old = All();
    // Surplus entries on either side are ignored.
    const int rows = int(std::min(old.size(), numbers.size()));
    int changed = 0;
    // Old Nodes 1, 2, 3, 6 given 2, 3, 4, 5: this pass moves 6 to 5, the next moves 3 to 4, 2 to 3
    // and 1 to 2, and the result is 4.
    for (int row = 0; row < rows; ++row) {
        // A record that keeps its Node but gets another Parent is also handled in this pass.
        if (numbers[size_t(row)].Node <= old[size_t(row)].Node
            && !(numbers[size_t(row)] == old[size_t(row)])) {
            m_table.MoveToRow(row);
            Store(numbers[size_t(row)].Node, numbers[size_t(row)].Parent);
            ++changed;
        }
    }
    for (int row = rows - 1; row >= 0; --row) {
        if (numbers[size_t(row)].Node > old[size_t(row)].Node) {
            m_table.MoveToRow(row);
            Store(numbers[size_t(row)].Node, numbers[size_t(row)].Parent);
            ++changed;
        }
    }
    return changed;
}
