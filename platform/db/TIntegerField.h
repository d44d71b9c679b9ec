/*
 * Fixes the data type to ftInteger with size 0; TField does the conversions.
 */
#pragma once
#include "db/TField.h"

namespace db {

// A 32-bit integer.
class TIntegerField : public TField {
public:
    TIntegerField(TDataset& owner, QString fieldName, const TFieldDesign& design = {})
        : TField(owner, std::move(fieldName), ftInteger, 0, design)
    {
    }
};

} // namespace db
