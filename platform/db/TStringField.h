#pragma once
#include "db/TField.h"

namespace db {

// Text of up to size characters.
class TStringField : public TField {
public:
    TStringField(TDataset& owner, QString fieldName, int size, const TFieldDesign& design = {})
        : TField(owner, std::move(fieldName), ftString, size, design)
    {
    }
};

} // namespace db
