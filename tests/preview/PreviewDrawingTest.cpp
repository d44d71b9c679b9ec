// Painting the report cells: texts greater than a blank on white, pictures at their own size on
// white (beyond their cell too), and nothing else, also after a partial repaint.
#include "PreviewTestBase.h"

#include "support/UiDriver.h"
#include "ui/TBitmap.h"
#include "ui/TImage.h"
#include "ui/detail/WidgetOf.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

using previewtest::PreviewTest;

class PreviewDrawing : public PreviewTest {
protected:
    PreviewDrawing()
    {
        TFPreview& p = *FPreview;
        p.BFilter->SetVisible(false);
        p.HeaderPanel->SetVisible(false);
        ui::TStringGrid& grid = *p.StringGrid;
        grid.SetRowCount(3);
        grid.SetColCount(6);
        grid.SetDefaultColWidth(60);
        grid.SetDefaultRowHeight(20);
        for (int r = 0; r < 3; ++r)
            grid.RowStrings(r).RemoveAll();
        // Silver ground, so what the cells paint white shows.
        grid.SetColor(ui::clSilver);
        const char* texts[] = {"", " ", " A", "  A", "\tA", " "};
        for (int c = 0; c < 6; ++c)
            grid.SetCellText(c, 0, QString::fromLatin1(texts[c]));
        Picture = new ui::TImage(p.PanelGrid);
        Picture->SetVisible(false);
        Picture->SetBounds(0, 0, 30, 55);
        QImage red(30, 55, QImage::Format_RGB32);
        red.fill(Qt::red);
        ui::TBitmap bitmap;
        ui::detail::SetImage(bitmap, red);
        Picture->Picture().SetBitmap(bitmap);
        grid.SetCellObject(5, 0, Picture);
    }

    // Whether the cell's middle right part (clear of the text) was painted white.
    static bool PaintedWhite(const QImage& image, int col, int row)
    {
        return QColor(image.pixel(col * 60 + 50, row * 20 + 10)) == QColor(Qt::white);
    }

    ui::TImage* Picture = nullptr;
};

TEST_F(PreviewDrawing, OnlyTextsAboveABlankAndPicturesArePainted)
{
    QImage image;
    ShowPreview([&](TFPreview& p) { image = testsupport::Snapshot(*p.StringGrid); });
    ASSERT_FALSE(image.isNull());
    const bool expected[] = {false, false, true, true, false};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(PaintedWhite(image, c, 0), expected[c]) << "column " << c;
    // The picture alone, at its own 30 by 55, reaching into the rows below.
    const int x = 5 * 60;
    EXPECT_EQ(QColor(image.pixel(x + 5, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(x + 5, 35)), QColor(Qt::red));
    EXPECT_NE(QColor(image.pixel(x + 45, 5)), QColor(Qt::red));
}

TEST_F(PreviewDrawing, APictureBeyondItsCellStaysAfterTheRowBelowIsRepainted)
{
    QImage onScreen;
    ShowPreview([&](TFPreview& p) {
        ProcessEvents();
        // Moving the selection from row 1 to row 2 repaints those rows only.
        testsupport::ClickGridCellThroughWindow(*p.StringGrid, 0, 1);
        ProcessEvents();
        testsupport::ClickGridCellThroughWindow(*p.StringGrid, 0, 2);
        ProcessEvents();
        QWidget* window = ui::detail::WidgetOf(p)->window();
        QWidget* grid = ui::detail::WidgetOf(*p.StringGrid);
        const QPoint at = grid->mapTo(window, QPoint(0, 0));
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window->winId());
        onScreen = shot.toImage().copy(at.x(), at.y(), grid->width(), grid->height());
    });
    ASSERT_FALSE(onScreen.isNull());
    EXPECT_EQ(QColor(onScreen.pixel(5 * 60 + 5, 35)), QColor(Qt::red));
    EXPECT_EQ(QColor(onScreen.pixel(5 * 60 + 5, 50)), QColor(Qt::red));
}

} // namespace
