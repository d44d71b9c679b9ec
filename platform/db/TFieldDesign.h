#pragma once
// The design flags of a persistent field, combined with "|":
//   db::TStringField Table1LASTNAME{Table1, "LAST NAME", 16, db::Required | db::DisplayWidth(11)};
#include <QString>

#include <optional>

namespace db {

struct TFieldDesign {
    bool required = false;
    bool readOnly = false;
    bool hidden = false;
    bool calculated = false;
    std::optional<int> displayWidth;
    std::optional<QString> displayLabel;
};

TFieldDesign operator|(TFieldDesign a, const TFieldDesign& b);

namespace detail {
inline TFieldDesign Flag(bool TFieldDesign::*flag)
{
    TFieldDesign design;
    design.*flag = true;
    return design;
}
} // namespace detail

// A save refuses the record while the field is empty.
inline const TFieldDesign Required = detail::Flag(&TFieldDesign::required);
// Data-aware controls do not let the user change the field.
inline const TFieldDesign ReadOnly = detail::Flag(&TFieldDesign::readOnly);
// Not visible: data-aware grids leave it out.
inline const TFieldDesign Hidden = detail::Flag(&TFieldDesign::hidden);
// Not stored: OnCalcFields fills it.
inline const TFieldDesign Calculated = detail::Flag(&TFieldDesign::calculated);

inline TFieldDesign DisplayWidth(int characters)
{
    TFieldDesign design;
    design.displayWidth = characters;
    return design;
}

inline TFieldDesign DisplayLabel(const QString& label)
{
    TFieldDesign design;
    design.displayLabel = label;
    return design;
}

} // namespace db
