#include "ChurchIndexes.h"

namespace church {

db::TIndexDefs StandardIndexes(int k)
{
    using db::ixCaseInsensitive;
    using db::ixPrimary;
    using db::ixUnique;
    db::TIndexDefs defs;
    switch (k) {
    case 1:
        // Households in last-name order everywhere; the Prospects and Members pages take one
        // group in the same order.
        defs.Add(QString(), QStringLiteral("LAST NAME;NAME INDEX"), ixPrimary | ixUnique);
        defs.Add(QStringLiteral("GroupName"), QStringLiteral("GROUP;LAST NAME;NAME INDEX"));
        break;
    case 2:
        // A household's people in SORT INDEX order. A primary index is unique, and two people
        // typed in before their sort index is given must not clash, so the table has none.
        defs.Add(QStringLiteral("Family"), QStringLiteral("LAST NAME;NAME INDEX;SORT INDEX"));
        defs.Add(QStringLiteral("MemberNo"), QStringLiteral("Member No"));
        break;
    case 3:
        defs.Add(QString(), QStringLiteral("Date"), ixPrimary | ixUnique);
        break;
    case 4:
        // The outline numbering is the tree's identity, so Node is unique; a member's positions
        // come in outline order.
        defs.Add(QString(), QStringLiteral("Node"), ixPrimary | ixUnique);
        defs.Add(QStringLiteral("Holder"), QStringLiteral("Last Name;Name Index;First Name;Node"));
        break;
    case 5:
        // The find dialog of the Sermons page does not match case, so neither do its two indexes.
        defs.Add(QString(), QStringLiteral("Number;Date;Title;Scripture"), ixPrimary | ixUnique);
        defs.Add(QStringLiteral("Date"), QStringLiteral("Date"));
        defs.Add(QStringLiteral("Title"), QStringLiteral("Title"), ixCaseInsensitive);
        defs.Add(QStringLiteral("Scripture"), QStringLiteral("Scripture"), ixCaseInsensitive);
        break;
    case 6:
        defs.Add(QString(), QStringLiteral("Account"), ixPrimary | ixUnique);
        break;
    case 7:
        // One date's gifts in the order they were entered: equal keys keep the order stored.
        // Many gifts share a date, so the index is a secondary one (a primary index is unique).
        defs.Add(QStringLiteral("Date"), QStringLiteral("Date"));
        break;
    default:
        break;
    }
    return defs;
}

} // namespace church
