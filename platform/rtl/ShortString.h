#pragma once
#include <QString>

namespace rtl {

// The program keeps its texts as length-counted strings of at most 255 characters.
inline constexpr qsizetype ShortStringMax = 255;

// Cuts a text to what a short string holds.
inline QString ShortString(const QString& text)
{
    return text.size() <= ShortStringMax ? text : text.left(ShortStringMax);
}

} // namespace rtl
