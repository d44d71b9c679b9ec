#pragma once
// A bitmap picture: loaded from a BMP file, or one of the pictures built into the program.
#include <QString>

#include <functional>
#include <memory>

class QImage;

namespace ui {

class TBitmap;

namespace detail {
const QImage& ImageOf(const TBitmap& bitmap);
void SetImage(TBitmap& bitmap, const QImage& image);
} // namespace detail

// Pictures of our own: the church shown before a church's picture is loaded and the
// installer's disk (both 312 by 360, 256 colours), and small glyphs for buttons.
enum class TBuiltInPicture {
    Church,
    InstallDisk,
    NewChurch,
    OpenChurch,
    SaveChurch,
    ReturnAddressLabels,
    MailingLabels,
    PhoneList,
    Find,
    Dial,
    Image,
    Print,
    Exit,
    Ok,
    Cancel,
    Yes,
    No,
};

class TBitmap {
public:
    TBitmap();
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    static TBitmap BuiltIn(TBuiltInPicture picture);

    int Width() const;
    int Height() const;
    bool Empty() const;
    void Clear();

    // Loads a BMP file by its DOS name. Raises rtl::EInOutError "Cannot open file %s" when it
    // cannot be read and rtl::EInvalidGraphic "Bitmap image is not valid" for other content;
    // the bitmap is unchanged then.
    void LoadFromFile(const QString& fileName);
    // The same from a BMP file's bytes.
    void LoadFromBytes(const QByteArray& bytes);

    // Set by the picture that holds the bitmap, so a change shows at once.
    std::function<void()> OnChange;

private:
    friend const QImage& detail::ImageOf(const TBitmap& bitmap);
    friend void detail::SetImage(TBitmap& bitmap, const QImage& image);
    void Changed();

    std::unique_ptr<QImage> m_image;
};

} // namespace ui
