/*
 * Fixes the data type to ftSmallint, by which TField's typed setters choose the 16-bit range.
 */
#pragma once
#include "db/TField.h"

namespace db {

// A 16-bit integer.
class TSmallintField : public TField {
public:
    TSmallintField(TDataset& owner, QString fieldName, const TFieldDesign& design = {})
        : TField(owner, std::move(fieldName), ftSmallint, 0, design)
    {
    }
};

} // namespace db
