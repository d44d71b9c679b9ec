#pragma once
// The picture of an image control. Only bitmaps are kept: AsBitmap gives the bitmap (an empty
// one when the picture holds nothing).
#include "ui/TBitmap.h"

#include <functional>

namespace ui {

class TPicture {
public:
    TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TBitmap& AsBitmap() { return m_bitmap; }
    const TBitmap& AsBitmap() const { return m_bitmap; }
    void SetBitmap(const TBitmap& bitmap);
    void CopyFrom(const TPicture& other) { SetBitmap(other.m_bitmap); }

    // A bitmap file by its DOS name (see TBitmap::LoadFromFile).
    void LoadFromFile(const QString& fileName) { m_bitmap.LoadFromFile(fileName); }

    int Width() const { return m_bitmap.Width(); }
    int Height() const { return m_bitmap.Height(); }
    bool Empty() const { return m_bitmap.Empty(); }

    std::function<void()> OnChange;

private:
    TBitmap m_bitmap;
};

} // namespace ui
