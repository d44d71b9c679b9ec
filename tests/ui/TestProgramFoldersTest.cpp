// The widget test programs keep Qt's settings and caches in folders of their own, never in the
// user's home.
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(TestProgramFolders, QtSettingsAndCachesLieOutsideTheUsersHome)
{
    const QString home = QDir::homePath() + u'/';
    const QSettings qtDialogs(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_FALSE(qtDialogs.fileName().startsWith(home)) << qtDialogs.fileName().toStdString();
    for (const auto location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
          QStandardPaths::GenericCacheLocation}) {
        const QString path = QStandardPaths::writableLocation(location);
        EXPECT_FALSE(path.startsWith(home)) << path.toStdString();
    }
}
