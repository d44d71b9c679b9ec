#pragma once
#include "db/TField.h"

namespace db {

// An amount of money, shown in the currency format.
class TCurrencyField : public TField {
public:
    TCurrencyField(TDataset& owner, QString fieldName, const TFieldDesign& design = {})
        : TField(owner, std::move(fieldName), ftCurrency, 0, design)
    {
    }
};

} // namespace db
