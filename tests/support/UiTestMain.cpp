// main() of the widget test programs: one offscreen Qt application for all their tests.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform warns about every raise(); that says nothing about the program.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}
// Qt's own dialogs keep their settings (QtProject.conf) and caches under the user's folders; a
// test program gets folders of its own, so no test writes into the user's home.
void UseFoldersOfOurOwn(const QTemporaryDir& folder)
{
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = folder.filePath(QString::fromLatin1(variable).toLower());
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
}
} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    UseFoldersOfOurOwn(folder);
    g_previousHandler = qInstallMessageHandler(FilterMessages);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
