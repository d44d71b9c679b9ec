/*
 * Holds a picture as a QImage behind a pointer, so the header can do with a forward declaration of
 * the Qt type. Each constructor creates the image object and later code replaces only its content,
 * so the pointer is used without a null check. Assigning, clearing, loading and SetImage end in
 * Changed, which notifies the holder.
 */
#include "ui/TBitmap.h"

#include "os/DosFiles.h"
#include "rtl/Exceptions.h"
#include "ui/detail/BuiltInPictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace ui {

namespace detail {

const QImage& ImageOf(const TBitmap& bitmap)
{
    return *bitmap.m_image;
}

void SetImage(TBitmap& bitmap, const QImage& image)
{
    *bitmap.m_image = image;
    bitmap.Changed();
}

} // namespace detail

TBitmap::TBitmap() : m_image(std::make_unique<QImage>()) {}

// OnChange is not copied: the listener stays with the bitmap it was set on.
TBitmap::TBitmap(const TBitmap& other) : m_image(std::make_unique<QImage>(*other.m_image)) {}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other) {
        *m_image = *other.m_image;
        Changed();
    }
    return *this;
}

// Defined here because deleting the image needs the complete QImage type.
TBitmap::~TBitmap() = default;

TBitmap TBitmap::BuiltIn(TBuiltInPicture picture)
{
    TBitmap bitmap;
    *bitmap.m_image = detail::DrawBuiltInPicture(picture);
    return bitmap;
}

int TBitmap::Width() const
{
    return m_image->width();
}

int TBitmap::Height() const
{
    return m_image->height();
}

bool TBitmap::Empty() const
{
    return m_image->isNull();
}

void TBitmap::Clear()
{
    *m_image = QImage();
    Changed();
}

void TBitmap::LoadFromFile(const QString& fileName)
{
    LoadFromBytes(os::ReadWholeFile(fileName));
}

void TBitmap::LoadFromBytes(const QByteArray& bytes)
{
    // A BMP file starts with "BM" and a 14-byte header; anything else is not a bitmap.
    const auto invalid = [] {
        return rtl::EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    };
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        throw invalid();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    // With detection off, the BMP reader alone decides, whatever other formats Qt supports.
    reader.setDecideFormatFromContent(false);
    // Decoding into a local keeps the old picture when reading fails.
    QImage image = reader.read();
    if (image.isNull())
        throw invalid();
    *m_image = std::move(image);
    Changed();
}

void TBitmap::Changed()
{
    if (OnChange)
        OnChange();
}

} // namespace ui
