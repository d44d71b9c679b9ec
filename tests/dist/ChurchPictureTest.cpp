/*
 * Checks the generated bitmap in two ways. The first test reads header fields at their fixed
 * offsets through two little-endian helpers and works out the exact file size from headers,
 * palette and padded rows. The second has Qt decode the same bytes and samples the pixels, which
 * catches a well-formed file with a blank or upside-down picture.
 */
#include "dist/ChurchPicture.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Takes the highest byte first, so 36 04 00 00 gives 0x436, or 1078. The cast to unsigned keeps a
// byte of 0x80 or more from spreading its sign over the rest. The caller must make sure that
// offset + 3 is inside the array.
std::uint32_t U32At(const QByteArray& bytes, int offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

std::uint16_t U16At(const QByteArray& bytes, int offset)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset])
                                      | static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

} // namespace

TEST(ChurchPicture, IsAnUncompressed256ColourWindowsBitmap)
{
    const QByteArray bmp = dist::ChurchPictureBmp();
    // An ASSERT, because the reads below go as far as byte 49 without a length check.
    ASSERT_GE(bmp.size(), 54 + 1024);
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(U32At(bmp, 2), static_cast<std::uint32_t>(bmp.size())) << "file size field";
    EXPECT_EQ(U32At(bmp, 10), 54u + 1024u) << "pixels follow the palette";
    EXPECT_EQ(U32At(bmp, 14), 40u) << "BITMAPINFOHEADER, which every reader knows";
    EXPECT_EQ(U32At(bmp, 18), static_cast<std::uint32_t>(dist::ChurchPictureWidth));
    EXPECT_EQ(U32At(bmp, 22), static_cast<std::uint32_t>(dist::ChurchPictureHeight));
    EXPECT_EQ(U16At(bmp, 26), 1);
    EXPECT_EQ(U16At(bmp, 28), 8) << "8 bits a pixel";
    EXPECT_EQ(U32At(bmp, 30), 0u) << "no compression";
    EXPECT_EQ(U32At(bmp, 46), 256u) << "256 palette entries";
    // Each row is padded to a multiple of 4 bytes: a width of 301 would take 304.
    const int stride = (dist::ChurchPictureWidth + 3) & ~3;
    EXPECT_EQ(bmp.size(), 54 + 1024 + stride * dist::ChurchPictureHeight);
}

TEST(ChurchPicture, LoadsAsAPictureWithManyColoursAndTheSameBytesEveryTime)
{
    const QByteArray bmp = dist::ChurchPictureBmp();
    EXPECT_EQ(bmp, dist::ChurchPictureBmp());
    QImage image;
    ASSERT_TRUE(image.loadFromData(bmp, "BMP"));
    EXPECT_EQ(image.width(), dist::ChurchPictureWidth);
    EXPECT_EQ(image.height(), dist::ChurchPictureHeight);
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 40) << "a picture, not a blank";
    // Bottom-up rows: the sky is at the top of the picture, the grass at the bottom.
    const QColor top = image.pixelColor(5, 5);
    const QColor bottom = image.pixelColor(5, image.height() - 5);
    EXPECT_GT(top.blue(), top.green());
    EXPECT_GT(bottom.green(), bottom.blue());
}
