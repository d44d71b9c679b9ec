/*
 * Loads bitmap files into an image control by their DOS names and checks what the picture holds
 * afterwards. Files are first written to drive C of the temporary home, then read back through the
 * picture. A refused load must throw with an exact message and leave the earlier picture in place.
 * The built-in church picture plays that earlier picture: it is 312 pixels wide and the test
 * images 40, so the width alone tells which one is held.
 */
#include "os/DosFiles.h"
#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "support/TempHome.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TForm.h"
#include "ui/TImage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

using testsupport::UiTest;

// Encodes a 40 by 48 image of a single colour in memory, so the tests have real file content
// without keeping sample files.
QByteArray ImageBytes(const char* format, QColor color)
{
    QImage image(40, 48, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class PictureTest : public UiTest {
protected:
    PictureTest()
    {
        App.InstantiateForm(Form);
        Image = new ui::TImage(Form);
        Image->SetBounds(220, 6, 36, 44);
        Image->SetStretch(true);
    }
    testsupport::TempHome Home;
    ui::TForm* Form = nullptr;
    ui::TImage* Image = nullptr;
};

TEST_F(PictureTest, LoadsABitmapFileByItsDosName)
{
    os::MakeDirectory(QStringLiteral("C:\\VESTRIO"));
    os::WriteWholeFile(QStringLiteral("C:\\VESTRIO\\CHURCH.BMP"), ImageBytes("BMP", Qt::red));
    // Written in upper case, loaded in lower case: DOS names must match whatever their case.
    Image->Picture().LoadFromFile(QStringLiteral("c:\\vestrio\\church.bmp"));
    EXPECT_EQ(Image->Picture().Width(), 40);
    EXPECT_EQ(Image->Picture().Height(), 48);
    Form->ShowForm();
    const QImage shown = testsupport::Snapshot(*Image);
    // The middle of the 36 by 44 control.
    EXPECT_EQ(QColor(shown.pixel(18, 22)), QColor(Qt::red)) << "stretched over the whole control";
}

TEST_F(PictureTest, OtherContentOrAMissingFileIsRefusedAndThePictureStays)
{
    Image->Picture().SetBitmap(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Church));
    // PNG content under a .BMP name: the content has to decide, not the extension.
    os::WriteWholeFile(QStringLiteral("C:\\PHOTO.BMP"), ImageBytes("PNG", Qt::blue));
    // Has the two signature letters of a bitmap but ends long before its header is complete.
    os::WriteWholeFile(QStringLiteral("C:\\SHORT.BMP"), QByteArray("BM\x01\x02", 4));
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"C:\\PHOTO.BMP", "Bitmap image is not valid"},
        {"C:\\SHORT.BMP", "Bitmap image is not valid"},
        {"C:\\NOPE.BMP", "Cannot open file C:\\NOPE.BMP"},
        {"Q:\\CHURCH.BMP", "Cannot open file Q:\\CHURCH.BMP"},
    };
    for (const Case& c : cases) {
        try {
            Image->Picture().LoadFromFile(QString::fromLatin1(c.file));
            ADD_FAILURE() << c.file << " was taken";
        } catch (const rtl::Exception& error) {
            EXPECT_EQ(error.Message(), QString::fromLatin1(c.message)) << c.file;
        }
        // Runs after every refusal, so a failed load that cleared or half replaced the picture
        // shows up with its file name.
        EXPECT_EQ(Image->Picture().Width(), 312) << c.file;
    }
}

TEST_F(PictureTest, ABitmapOverTheReadLimitIsSaidToBeTooLarge)
{
    Image->Picture().SetBitmap(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Church));
    QFile file(Home.DriveC() + QStringLiteral("/HUGE.BMP"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid bitmap at the front leaves the size, one byte over 64 MB, as the only reason to
    // refuse the file.
    file.write(ImageBytes("BMP", Qt::red));
    // Sparse: no 64 MB written.
    ASSERT_TRUE(file.resize(64 * 1024 * 1024 + 1));
    file.close();
    try {
        Image->Picture().LoadFromFile(QStringLiteral("C:\\HUGE.BMP"));
        ADD_FAILURE() << "taken";
    } catch (const rtl::EInOutError& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Cannot open file C:\\HUGE.BMP: it is larger than 64 MB"));
    }
    EXPECT_EQ(Image->Picture().Width(), 312);
}

TEST_F(PictureTest, TheBuiltInChurchIs312By360In256Colours)
{
    const ui::TBitmap church = ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Church);
    EXPECT_EQ(church.Width(), 312);
    EXPECT_EQ(church.Height(), 360);
    // This format keeps one byte per pixel as an index into a colour table, hence at most 256
    // colours.
    EXPECT_EQ(ui::detail::ImageOf(church).format(), QImage::Format_Indexed8);
    EXPECT_LE(ui::detail::ImageOf(church).colorCount(), 256);
}

} // namespace
