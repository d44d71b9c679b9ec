/*
 * Paints the program's pictures in code with QPainter. DrawBuiltInPicture sends the two large
 * scenes to functions of their own and everything else to Glyph, which draws on a transparent 16
 * by 16 canvas. The scenes are painted in full colour at 312 by 360 and then reduced to a palette.
 * Shapes are laid from back to front, so the order of the drawing calls decides what covers what.
 * No image is kept here: each call paints a new one.
 */
#include "ui/detail/BuiltInPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace ui::detail {

namespace {

// The fill is needed because a new QImage holds uninitialised pixels; whatever a glyph does not
// paint stays see-through.
QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A white church with its steeple under a blue sky, on a green lawn.
QImage Church()
{
    // Painted in RGB32 because QPainter cannot draw on an indexed image. No initial fill is
    // needed: sky (290 rows) and lawn (70 rows) together cover all 360.
    QImage image(312, 360, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at 280 while the sky runs to 290, so the last ten rows keep the end
    // colour.
    QLinearGradient sky(0, 0, 0, 280);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(190, 220, 245));
    p.fillRect(0, 0, 312, 290, sky);
    p.fillRect(0, 290, 312, 70, QColor(70, 140, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 50));
    // Both ellipses start above the lawn's edge at 290 and run past the picture's sides, where
    // they are clipped, so they read as low hills.
    p.drawEllipse(QRect(-60, 270, 220, 60));
    p.drawEllipse(QRect(180, 275, 200, 50));
    // Nave and roof.
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(245, 242, 235));
    p.drawRect(70, 190, 200, 110);
    p.setBrush(QColor(150, 40, 35));
    // The roof's base spans 60 to 280, ten pixels beyond the nave's walls on either side.
    p.drawPolygon(QPolygon({QPoint(60, 195), QPoint(170, 130), QPoint(280, 195)}));
    // Tower, spire and cross.
    p.setBrush(QColor(245, 242, 235));
    // Drawn after the nave to cover its left end: the nave starts at x 70, the tower reaches to
    // 100.
    p.drawRect(40, 140, 60, 160);
    p.setBrush(QColor(150, 40, 35));
    p.drawPolygon(QPolygon({QPoint(32, 145), QPoint(70, 40), QPoint(108, 145)}));
    p.setPen(QPen(QColor(200, 170, 60), 5, Qt::SolidLine, Qt::RoundCap));
    // Starts at the spire's tip (70, 40), so the two must move together.
    p.drawLine(70, 40, 70, 8);
    p.drawLine(58, 20, 82, 20);
    // Door and windows with round tops.
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(120, 70, 35));
    QPainterPath door;
    door.moveTo(55, 300);
    door.lineTo(55, 250);
    // The arc starts at the left of its box (180 degrees), level with the line's end at y 250, and
    // the negative sweep takes it clockwise over the top to (85, 250). A positive sweep would sag
    // downwards.
    door.arcTo(QRectF(55, 235, 30, 30), 180, -180);
    door.lineTo(85, 300);
    // The path is left open: the brush still fills it, but no outline is drawn along the
    // threshold.
    p.drawPath(door);
    p.setPen(QPen(QColor(60, 60, 90), 2));
    p.setBrush(QColor(90, 150, 210));
    for (int x : {120, 170, 220}) {
        QPainterPath window;
        window.moveTo(x, 275);
        window.lineTo(x, 232);
        window.arcTo(QRectF(x, 220, 24, 24), 180, -180);
        window.lineTo(x + 24, 275);
        // Closing the path draws the sill, which the door goes without.
        window.closeSubpath();
        p.drawPath(window);
    }
    p.drawEllipse(QRect(58, 165, 24, 24));
    p.end();
    // Indexed8 holds at most 256 colours. ThresholdDither takes the nearest one for each pixel, so
    // the sky may show bands but no speckle.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// A blue diskette with its label and shutter, and a green arrow down into a yellow folder.
QImage InstallDisk()
{
    QImage image(312, 360, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 360);
    back.setColorAt(0, QColor(235, 240, 250));
    back.setColorAt(1, QColor(180, 195, 225));
    p.fillRect(0, 0, 312, 360, back);
    // The diskette, its corner cut.
    p.setPen(QPen(QColor(20, 30, 70), 3));
    p.setBrush(QColor(40, 70, 160));
    p.drawPolygon(QPolygon(
        {QPoint(46, 20), QPoint(246, 20), QPoint(266, 40), QPoint(266, 190), QPoint(46, 190)}));
    p.setBrush(QColor(190, 195, 205));
    p.drawRect(106, 20, 100, 52);
    p.setBrush(QColor(40, 70, 160));
    // Painted in the diskette's own blue, so it looks like a hole through the shutter.
    p.drawRect(176, 28, 18, 36);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(76, 100, 160, 84);
    p.setPen(QPen(QColor(150, 40, 35), 3));
    for (int y : {122, 142, 162})
        p.drawLine(92, y, 220, y);
    // The arrow.
    p.setPen(QPen(QColor(30, 90, 30), 3));
    p.setBrush(QColor(70, 160, 60));
    // The tip at (156, 290) is centred in the width of 312 and stops five pixels above the
    // folder's body, whose edge there is at 295.
    p.drawPolygon(QPolygon({QPoint(136, 200), QPoint(176, 200), QPoint(176, 244), QPoint(204, 244),
                            QPoint(156, 290), QPoint(108, 244), QPoint(136, 244)}));
    // The folder.
    p.setPen(QPen(QColor(120, 90, 20), 3));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygon({QPoint(40, 280), QPoint(110, 280), QPoint(125, 295), QPoint(272, 295),
                            QPoint(272, 348), QPoint(40, 348)}));
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// Draws a sheet with its top right corner cut by four pixels. The outline includes left + width
// and top + height, so on a 16-pixel glyph both sums must stay at 15 or less. The black pen and
// white brush remain set for the caller.
void Page(QPainter& p, int left, int top, int width, int height)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygon({QPoint(left, top), QPoint(left + width - 4, top), QPoint(left + width, top + 4),
                  QPoint(left + width, top + height), QPoint(left, top + height)}));
}

// One painter serves every case, and a one-pixel pen makes drawRect cover one pixel more than its
// width and height: 13 from x 1 reaches x 14.
QImage Glyph(TBuiltInPicture picture)
{
    QImage image = Canvas(16, 16);
    QPainter p(&image);
    switch (picture) {
    case TBuiltInPicture::NewChurch:
        Page(p, 3, 1, 10, 14);
        p.setPen(QColor(200, 160, 0));
        p.drawLine(11, 2, 15, 6);
        p.drawLine(15, 2, 11, 6);
        break;
    case TBuiltInPicture::OpenChurch:
        p.setPen(Qt::black);
        p.setBrush(QColor(230, 190, 60));
        p.drawRect(1, 4, 12, 10);
        p.setBrush(QColor(250, 220, 110));
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
        break;
    case TBuiltInPicture::SaveChurch:
        p.setPen(Qt::black);
        p.setBrush(QColor(40, 40, 120));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(4, 9, 7, 5);
        break;
    case TBuiltInPicture::ReturnAddressLabels:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(1, 3, 13, 9);
        // The flap's lines end side by side at x 7 and 8 because the envelope, 14 pixels wide with
        // its outline, has no single middle column.
        p.drawLine(1, 3, 7, 8);
        p.drawLine(14, 3, 8, 8);
        p.fillRect(11, 4, 2, 2, Qt::red);
        break;
    case TBuiltInPicture::MailingLabels:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        // Each label covers four rows with its outline, so steps of five leave one clear row
        // between them and the last ends at row 14.
        for (int y : {1, 6, 11}) {
            p.drawRect(2, y, 11, 3);
            p.drawLine(4, y + 2, 10, y + 2);
        }
        break;
    case TBuiltInPicture::PhoneList:
        Page(p, 2, 1, 11, 14);
        // Gives three lines, at 4, 7 and 10; the next would be 13. They use the black pen that
        // Page left set.
        for (int y = 4; y <= 12; y += 3)
            p.drawLine(4, y, 11, y);
        break;
    case TBuiltInPicture::Find:
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRect(2, 2, 8, 8));
        p.drawLine(9, 9, 14, 14);
        break;
    case TBuiltInPicture::Dial:
        p.setPen(Qt::black);
        p.setBrush(QColor(40, 40, 40));
        p.drawRoundedRect(QRect(1, 2, 14, 5), 2, 2);
        p.drawRect(4, 7, 8, 7);
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(6, 8, 4, 4));
        break;
    case TBuiltInPicture::Image:
        p.setPen(Qt::black);
        p.setBrush(QColor(150, 200, 250));
        p.drawRect(1, 2, 13, 11);
        p.setBrush(QColor(60, 140, 60));
        p.drawPolygon(
            QPolygon({QPoint(2, 12), QPoint(6, 6), QPoint(9, 10), QPoint(11, 8), QPoint(13, 12)}));
        p.setBrush(Qt::yellow);
        p.drawEllipse(QRect(9, 3, 3, 3));
        break;
    case TBuiltInPicture::Print:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(QColor(190, 190, 190));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        // Drawn last so that the sheet coming out lies over the printer's body.
        p.drawRect(4, 10, 8, 5);
        break;
    case TBuiltInPicture::Exit:
        p.setPen(Qt::black);
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(2, 1, 8, 14);
        p.setPen(QPen(QColor(0, 120, 0), 2));
        // The shaft begins inside the door, whose right edge is at x 10, and ends outside it at
        // 15.
        p.drawLine(8, 8, 15, 8);
        p.drawLine(12, 5, 15, 8);
        p.drawLine(12, 11, 15, 8);
        break;
    case TBuiltInPicture::Ok:
    case TBuiltInPicture::Yes:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 130, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(2, 8), QPoint(6, 12), QPoint(14, 3)}));
        break;
    case TBuiltInPicture::Cancel:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(3, 3, 13, 13);
        p.drawLine(13, 3, 3, 13);
        break;
    case TBuiltInPicture::No:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawEllipse(QRect(2, 2, 12, 12));
        p.drawLine(4, 12, 12, 4);
        break;
    // DrawBuiltInPicture handles these two before calling Glyph; here they would give an empty
    // canvas.
    case TBuiltInPicture::Church:
    case TBuiltInPicture::InstallDisk:
        break;
    }
    return image;
}

} // namespace

QImage DrawBuiltInPicture(TBuiltInPicture picture)
{
    if (picture == TBuiltInPicture::Church)
        return Church();
    if (picture == TBuiltInPicture::InstallDisk)
        return InstallDisk();
    return Glyph(picture);
}

} // namespace ui::detail
