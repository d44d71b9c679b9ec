// Message and error boxes as they show on screen: as wide as their text, inside the screen,
// a long path broken at its backslashes with its file name shown.
#include "support/UiTest.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

struct ShownBox {
    QRect Geometry;
    QString Text;
    int TextWidth = 0;
    int LineHeight = 0;
    int TextHeight = 0;
};

class MessageBoxSizeTest : public testsupport::UiTest {
protected:
    // Shows an error box of the real dialogs and reads it while it is open.
    ShownBox ShowErrorBox(const QString& text)
    {
        ShownBox shown;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue;
                shown.Text = label->text();
                shown.TextWidth = label->width();
                shown.TextHeight = label->heightForWidth(label->width());
                shown.LineHeight = label->fontMetrics().height();
            }
            shown.Geometry = box->frameGeometry();
            static_cast<QDialog*>(box)->reject();
        });
        RealDialogs.ErrorBox(QStringLiteral("Vestrio"), text);
        return shown;
    }
};

TEST_F(MessageBoxSizeTest, ShortMessagesShowOnOneLine)
{
    for (const QString& text : {QStringLiteral("Field 'LAST NAME' must have a value."),
                                QStringLiteral("Invalid argument to date encode.")}) {
        const ShownBox box = ShowErrorBox(text);
        EXPECT_EQ(box.Text, text);
        EXPECT_LT(box.TextHeight, 2 * box.LineHeight) << text.toStdString();
    }
}

TEST_F(MessageBoxSizeTest, LongPathBreaksAtBackslashesInsideTheScreen)
{
    QString path = QStringLiteral("C:");
    for (int i = 0; i < 12; ++i)
        path += QStringLiteral("\\a-rather-long-folder-name-%1").arg(i);
    path += QStringLiteral("\\SAMPLE.VTR");
    const ShownBox box = ShowErrorBox(QStringLiteral("Cannot open file %1").arg(path));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.Geometry.width(), screen.width());
    EXPECT_GT(box.TextHeight, box.LineHeight) << "broken over lines";
    QString plain = box.Text;
    plain.remove(QChar(0x200B));
    EXPECT_EQ(plain, QStringLiteral("Cannot open file %1").arg(path));
}

} // namespace
