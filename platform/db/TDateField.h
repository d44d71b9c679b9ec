#pragma once
#include "db/TField.h"

namespace db {

// A date, whole days; 0 reads for an empty one.
class TDateField : public TField {
public:
    TDateField(TDataset& owner, QString fieldName, const TFieldDesign& design = {})
        : TField(owner, std::move(fieldName), ftDate, 0, design)
    {
    }
};

} // namespace db
