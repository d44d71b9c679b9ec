#include "db/ValueOrder.h"

#include <cmath>

namespace db {
namespace {

int Rank(const Value& v)
{
    switch (v.index()) {
    case 0:
        return 0; // NULL
    case 1:
    case 2:
        return 1; // numbers
    default:
        return 2; // text
    }
}

template <typename T>
int Sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareNumbers(const Value& a, const Value& b)
{
    const auto* ia = std::get_if<qint64>(&a);
    const auto* ib = std::get_if<qint64>(&b);
    if (ia && ib)
        return Sign(*ia, *ib);
    const double da = ia ? double(*ia) : std::get<double>(a);
    const double db = ib ? double(*ib) : std::get<double>(b);
    // SQLite puts NaN (which it stores as NULL) first; keep it total here too.
    if (std::isnan(da) || std::isnan(db))
        return Sign(std::isnan(da) ? 0 : 1, std::isnan(db) ? 0 : 1);
    return Sign(da, db);
}

// UTF-16 units compared so that the result is code point order, as UTF-8 bytes compare.
char32_t OrderUnit(char16_t u, bool fold)
{
    if (fold && u >= u'A' && u <= u'Z')
        return char32_t(u + (u'a' - u'A'));
    if (u >= 0xD800) // surrogates above U+E000..U+FFFF, those below them
        return u >= 0xE000 ? char32_t(u) - 0x800 : char32_t(u) + 0x2000;
    return u;
}

int CompareText(const QString& a, const QString& b, bool fold)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        const char32_t ua = OrderUnit(pa[i], fold);
        const char32_t ub = OrderUnit(pb[i], fold);
        if (ua != ub)
            return ua < ub ? -1 : 1;
    }
    return Sign(a.size(), b.size());
}

} // namespace

int CompareStored(const Value& a, const Value& b, bool caseInsensitive)
{
    const int ra = Rank(a);
    const int rb = Rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 1)
        return CompareNumbers(a, b);
    return CompareText(std::get<QString>(a), std::get<QString>(b), caseInsensitive);
}

} // namespace db
