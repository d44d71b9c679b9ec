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

// A save refuses the record while the field is empty.
inline const TFieldDesign Required{.required = true};
// Data-aware controls do not let the user change the field.
inline const TFieldDesign ReadOnly{.readOnly = true};
// Not visible: data-aware grids leave it out.
inline const TFieldDesign Hidden{.hidden = true};
// Not stored: OnCalcFields fills it.
inline const TFieldDesign Calculated{.calculated = true};

inline TFieldDesign DisplayWidth(int characters)
{
    return TFieldDesign{.displayWidth = characters};
}

inline TFieldDesign DisplayLabel(const QString& label)
{
    return TFieldDesign{.displayLabel = label};
}

} // namespace db
