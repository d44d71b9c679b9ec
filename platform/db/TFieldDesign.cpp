/*
 * Merges two designs: a flag set on either side stays set, and a width or label given on the right
 * replaces the left one.
 */
#include "db/TFieldDesign.h"

namespace db {

TFieldDesign operator|(TFieldDesign a, const TFieldDesign& b)
{
    a.required = a.required || b.required;
    a.readOnly = a.readOnly || b.readOnly;
    a.hidden = a.hidden || b.hidden;
    a.calculated = a.calculated || b.calculated;
    if (b.displayWidth)
        a.displayWidth = b.displayWidth;
    if (b.displayLabel)
        a.displayLabel = b.displayLabel;
    return a;
}

} // namespace db
