#pragma once
// The small enumerations of the table engine, named as the program uses them.
#include <QFlags>

namespace db {

// What a field holds: text of up to Size characters, 16- and 32-bit integers, a date (whole
// days), an amount of money, and a memo of any length.
enum TFieldType { ftString, ftSmallint, ftInteger, ftDate, ftCurrency, ftMemo };

// dsCalcFields is the state while OnCalcFields runs.
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };

// Both make a table file with ".DB" added to a name without extension.
enum TTableType { ttDefault, ttParadox };

enum TBatchMode { batAppend };

// Descending and case-insensitive apply to every field of the index.
enum TIndexOption {
    ixPrimary = 0x1,
    ixUnique = 0x2,
    ixDescending = 0x4,
    ixCaseInsensitive = 0x8,
};
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)

} // namespace db

Q_DECLARE_OPERATORS_FOR_FLAGS(db::TIndexOptions)
