#pragma once
// A drawing surface: a cell of an owner-drawn grid, or a printer page. Text is written at its
// top-left corner on the brush colour; the font takes its size in points at the canvas's pixels
// per inch, so a screen font prints at the same point size.
#include "ui/TBitmap.h"
#include "ui/TBrush.h"
#include "ui/TCanvasOperation.h"
#include "ui/TFont.h"
#include "ui/Types.h"

#include <functional>

class QPainter;

namespace ui {

class TCanvas {
public:
    // Draws on a painter that the caller owns, at the given pixels per inch.
    TCanvas(QPainter& painter, int pixelsPerInch);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The canvas's font, at the canvas's pixels per inch.
    TFont& Font() { return m_font; }
    // Takes the font's look and its size in points: a screen font prints at the same size.
    void SetFont(const TFont& font);
    TBrush& Brush() { return m_brush; }
    int PixelsPerInch() const { return m_pixelsPerInch; }

    void FillRectangle(const TRect& rect);
    void WriteText(int x, int y, const QString& text);
    int MeasureTextWidth(const QString& text);
    int MeasureTextHeight(const QString& text);
    void DrawStretched(const TRect& rect, const TBitmap& bitmap);

    // Told of each operation (a recording printer keeps them).
    void SetObserver(std::function<void(const TCanvasOperation&)> observer)
    {
        m_observer = std::move(observer);
    }

private:
    void ApplyFont();

    QPainter& m_painter;
    int m_pixelsPerInch;
    TFont m_font;
    TBrush m_brush;
    std::function<void(const TCanvasOperation&)> m_observer;
};

} // namespace ui
