// The real main window, drawn: opened on a church, saved as a PNG file in a temporary folder and
// read back, with a few pixels whose colour is known checked in the file.
#include "MainWindowTestBase.h"

#include "support/UiDriver.h"
#include "ui/TDBMemo.h"
#include "ui/TImage.h"
#include "ui/TPanel.h"
#include "ui/detail/WidgetOf.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using apptest::Dir;
using apptest::File;

class MainWindowScreenshotTest : public apptest::MainWindowTest {
protected:
    MainWindowScreenshotTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        // A picture of one colour: stretched into its frame, every pixel of the frame has it.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(PictureColour);
        picture.save(Home.DriveC() + "/vestrio/GREEN.BMP", "BMP");
        MakeChurch(Dir, File, 15, QStringLiteral("Grace Chapel"), Dir + "\\GREEN.BMP");
        WriteWinIni(Dir, File);
    }

    // Where a point of a control lies in the window's picture.
    QPoint InWindow(ui::TControl& control, QPoint at) const
    {
        return ui::detail::WidgetOf(control)->mapTo(ui::detail::WidgetOf(*Window), at);
    }
    QPoint CentreOf(ui::TControl& control) const
    {
        return InWindow(control, ui::detail::WidgetOf(control)->rect().center());
    }

    static constexpr QRgb PictureColour = 0xFF008000;
};

TEST_F(MainWindowScreenshotTest, TheWindowSavedAsAPngShowsThePictureTheRemindersAndTheToolBar)
{
    Start();
    ASSERT_EQ(Window->Caption(), "Vestrio - Grace Chapel");
    const QImage shot = testsupport::Snapshot(*Window);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("main-window.png"));
    ASSERT_TRUE(shot.save(file, "PNG"));

    const QImage saved(file);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), ui::detail::WidgetOf(*Window)->size());
    const QPalette palette = QApplication::palette();
    // The church's picture, stretched over its frame.
    EXPECT_EQ(QColor(saved.pixel(CentreOf(*Window->Image1))), QColor(PictureColour));
    // The reminders memo: its lower right holds no text.
    QWidget* memo = ui::detail::WidgetOf(*Window->DBMemo1);
    const QPoint blank = InWindow(*Window->DBMemo1, QPoint(memo->width() / 2, memo->height() - 8));
    EXPECT_EQ(QColor(saved.pixel(blank)), palette.color(QPalette::Base));
    // The tool bar between the last speed button and the notice.
    QWidget* toolBar = ui::detail::WidgetOf(*Window->PanelSB);
    const QPoint bar =
        InWindow(*Window->PanelSB, QPoint(toolBar->width() / 3, toolBar->height() / 2));
    EXPECT_EQ(QColor(saved.pixel(bar)), palette.color(QPalette::Button));
}

} // namespace
