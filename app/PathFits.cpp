/*
 * Checks a path's length alone and tells the user itself when it refuses.
 */
#include "PathFits.h"

#include "rtl/ShortString.h"
#include "ui/MessageDialogs.h"

bool PathFits(const QString& path)
{
    // Counts UTF-16 units; exactly ShortStringMax still passes, as does an empty path.
    if (path.size() <= rtl::ShortStringMax)
        return true;
    ui::ShowPlainMessage(
        QStringLiteral("The path %1 is longer than %2 characters. Please choose a shorter one.")
            .arg(path, QString::number(rtl::ShortStringMax)));
    return false;
}
