/*
 * Shows a TPicture through a Qt widget that paints it on demand. The widget reads picture and
 * flags straight from its TImage, so a change needs only a repaint.
 */
#include "ui/TImage.h"

#include "ui/TWinControl.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace ui {

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent) : QWidget(parent) {}
    const TImage* Image = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!Image || Image->m_picture.Empty())
            return;
        const QImage& picture = detail::ImageOf(Image->m_picture.AsBitmap());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretching wins over centring when both are on.
        if (Image->m_stretch) {
            painter.drawImage(rect(), picture);
        } else if (Image->m_center) {
            // A picture larger than the control gets a negative offset: 205 wide in 105 starts at
            // -50 and loses 50 on either side.
            painter.drawImage(
                QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2),
                picture);
        } else {
            painter.drawImage(QPoint(0, 0), picture);
        }
    }
};

TImage::TImage(TWinControl* parent) : TControl(parent, new ImageWidget(detail::ContainerOf(parent)))
{
    // Set here because the base initializer creates the widget before m_picture exists.
    static_cast<ImageWidget*>(Widget())->Image = this;
    m_picture.OnChange = [this] { Repaint(); };
    SetBounds(0, 0, 105, 105);
}

void TImage::SetStretch(bool stretch)
{
    m_stretch = stretch;
    Repaint();
}

void TImage::SetCenter(bool center)
{
    m_center = center;
    Repaint();
}

} // namespace ui
