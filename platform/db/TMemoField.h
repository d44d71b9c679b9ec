#pragma once
#include "db/TField.h"

namespace db {

// Text of any length; size is what the record itself holds of it.
class TMemoField : public TField {
public:
    TMemoField(TDataset& owner, QString fieldName, int size = 240, const TFieldDesign& design = {})
        : TField(owner, std::move(fieldName), ftMemo, size, design)
    {
    }
};

} // namespace db
