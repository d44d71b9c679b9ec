/*
 * Forwards changes of its bitmap to whichever OnChange handler is then set.
 */
#include "ui/TPicture.h"

namespace ui {

TPicture::TPicture()
{
    m_bitmap.OnChange = [this] {
        if (OnChange)
            OnChange();
    };
}

void TPicture::SetBitmap(const TBitmap& bitmap)
{
    m_bitmap = bitmap;
}

} // namespace ui
