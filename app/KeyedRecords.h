#pragma once
// The records of one household key ("LAST NAME" and "NAME INDEX", the last name compared
// exactly) in the households, the people or the positions table, reached through a table
// component of their own on the same file. So neither the index, the master link, the range
// of the program's own table component nor whether it is open decides which records are
// reached.
#include "HouseholdKey.h"

#include "db/TTable.h"

class KeyedRecords {
public:
    // Opens the file that `table` names now (it may be closed); the records of that key only.
    KeyedRecords(const db::TTable& table, HouseholdKey key);
    KeyedRecords(const KeyedRecords&) = delete;
    KeyedRecords& operator=(const KeyedRecords&) = delete;

    int Count();
    // Gives every record the number newIndex, each in its own save; returns how many.
    int Renumber(int newIndex);
    // Gives every record the key `to` (last name and number), each in its own save.
    int MoveTo(const HouseholdKey& to);
    // Returns how many went.
    int DeleteAll();
    // Positions: every record of the key (and of that first name, when one is given) loses
    // its holder, so the position shows vacant. Returns how many.
    int Vacate(const QString& firstName = QString());
    // Positions: the records of the key held by `from` are held by `to` of the same household.
    int MoveHolder(const QString& from, const QString& to);

private:
    // Makes current the next record of the key from the current one on; false at the end.
    bool SeekMatch();

    const HouseholdKey m_key;
    db::TTable m_table;
};
