#pragma once
// The fields of a church's tables: names, types, sizes and which must have a value. Whatever
// builds a church's tables (the distribution disk's sample church, test fixtures, benchmarks)
// takes them from here, beside the standard indexes.
#include "db/TFieldDefs.h"

namespace church {

// The field definitions of table k of a church (1 to 7); empty for any other k.
db::TFieldDefs StandardFields(int k);
// The date holder table TEMPDATE.DB: its one date field.
db::TFieldDefs DateHolderFields();

} // namespace church
