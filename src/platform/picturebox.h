// Pixel surfaces on screen and image sprites: persistent backing images with the drawing rules the
// game relies on.
#pragma once

#include "platform/surface.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

namespace platform {

// Loads a BMP or GIF (or any format Qt reads) as a 32-bit RGB image; a null image when the file is
// missing or unreadable, is not a regular file, is larger than kMaxPictureFileBytes, or (with a
// valid maxSize) is wider or taller than maxSize.
QImage loadPicture(const QString& path, QSize maxSize = QSize());
// The size a picture file declares in its header, read without decoding the picture (top-down
// bitmaps included); an invalid size for the files loadPicture refuses before decoding.
QSize pictureFileSize(const QString& path);

enum class FillStyle { Solid, Transparent };

// A persistent pixel surface (a Surface) on screen. It shows a picture (loaded or set) with a drawn image over it:
// point/pset/line/circle/print draw into the image, cls() erases the drawing and shows the picture
// again. Without a picture the surface shows its background colour. Paints itself scaled with
// nearest-neighbour, so pixel art stays crisp on high-DPI screens.
// Geometry (x, y, width, height) is the widget's, in the parent's pixels; drawing coordinates are
// the surface's own pixels inside its border, (0, 0) top left, y downward.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Picture. An auto-sized surface takes the picture's size (plus its border). A null image means
    // no picture. setPicture resets the drawn image to the picture.
    void setPicture(const QImage& picture);
    // False (and no picture) when the file cannot be read; maxSize as for loadPicture.
    bool loadPictureFile(const QString& path, QSize maxSize = QSize());
    const QImage& picture() const { return m_view->picture(); }
    // The persistent image: the picture with everything drawn over it (what the surface shows).
    // A copy taken from it is a snapshot: later drawing does not change it.
    const QImage& image() const
    {
        syncSize();
        return m_view->image();
    }
    // The pixels themselves, at the widget's size.
    const Surface& surface() const
    {
        syncSize();
        return *m_view;
    }
    // ... to draw on directly, as the box's own drawing calls do.
    platform::Surface& drawingSurface()
    {
        syncSize();
        return *m_view;
    }
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }
    // Shows a surface owned outside the box instead of its own, a view and not a copy: everything
    // drawn on the box is drawn on that surface, and whatever its owner draws on it shows here. It
    // takes the box's drawing size at once, as the box's own would. Null: the box's own surface
    // again. A surface shown must outlive the box or be released (null) before it goes.
    void showSurface(Surface* surface);

    // Setting the background colour erases the drawing; the picture shows again over it.
    void setBackColor(std::int32_t colour);
    std::int32_t backColor() const { return m_view->backColor(); }
    void setForeColor(std::int32_t colour) { m_foreColor = colour; }
    std::int32_t foreColor() const { return m_foreColor; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillColor(std::int32_t colour) { m_fillColor = colour; }
    std::int32_t fillColor() const { return m_fillColor; }

    // A frame drawn around the drawing area (0 by default); the inner size shrinks by twice it.
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_border; }
    // The drawing area's size, in the surface's pixels.
    int scaleWidth() const
    {
        syncSize();
        return m_view->width();
    }
    int scaleHeight() const
    {
        syncSize();
        return m_view->height();
    }

    // Position helpers in the parent's pixels.
    int left() const { return x(); }
    int top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }

    // The colour at (x, y), or kNoColour (-1) outside the surface.
    // Reading changes nothing, not even after a resize the surface has not followed yet: then the
    // colour is worked out as the resized surface will show it. So a loop of reads has nothing in
    // it that could change the surface, and the compiler may lift the size check out of it.
    std::int32_t point(int x, int y) const
    {
        if (Q_UNLIKELY(!sizeFollowed()))
            return m_view->pointAfterResize(innerSize(), x, y);
        return m_view->point(x, y);
    }
    // Colours one pixel; outside the surface nothing happens.
    void pset(int x, int y, std::int32_t colour)
    {
        syncSize();
        m_view->pset(x, y, colour);
    }
    // A line from (x1, y1) to (x2, y2) in one colour; the end point is not drawn.
    void line(int x1, int y1, int x2, int y2, std::int32_t colour)
    {
        syncSize();
        m_view->line(x1, y1, x2, y2, colour);
    }
    // A circle of the given radius around (cx, cy): filled with the fill colour when the fill style is
    // solid, outlined in outlineColour. Rasterised into the scan lines (a midpoint disc).
    void circle(int cx, int cy, int radius, std::int32_t outlineColour)
    {
        syncSize();
        m_view->circle(cx, cy, radius, outlineColour,
                         m_fillStyle == FillStyle::Solid ? std::optional<std::int32_t>(m_fillColor) : std::nullopt);
    }
    // Erases what was drawn; the picture (or the background colour) shows again. Resets the text
    // position to (0, 0).
    void cls();

    // Text: drawn at the current position in the surface's font and fore colour; print moves the
    // position to the start of the next line.
    void setTextFont(const QFont& font) { m_font = font; }
    const QFont& textFont() const { return m_font; }
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;
    double currentX = 0;
    double currentY = 0;
    void print(const QString& text);
    void drawText(int x, int y, const QString& text, std::int32_t colour)
    {
        syncSize();
        m_view->drawText(x, y, text, colour, m_font);
    }

    // Block copy: pixels (sx, sy, w, h) of src onto this surface at (dx, dy), replacing them;
    // what falls outside either surface is clipped.
    void copyFrom(const PictureBox& src, int sx, int sy, int w, int h, int dx, int dy)
    {
        syncSize();
        m_view->copyFrom(src.surface(), sx, sy, w, h, dx, dy);
    }

    // Every pure white pixel of columns x0 .. x1 and rows y0 .. y1 (both inclusive, clipped to this
    // surface) takes the colour of src at (x + dx, y + dy), as point() and pset() would do it pixel by
    // pixel; where that lies outside src the pixel stays white. Another surface's pixels are read as
    // they are; this surface's own are read as they were before the call.
    void fillWhiteFrom(const PictureBox& src, int x0, int y0, int x1, int y1, int dx, int dy)
    {
        syncSize();
        m_view->fillWhiteFrom(src.surface(), x0, y0, x1, y1, dx, dy);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A hidden widget is resized without a resize event: the image follows the widget's size at the
    // next use (keeping what was drawn, top left).
    void syncSize() const
    {
        if (Q_UNLIKELY(!sizeFollowed()))
            const_cast<PictureBox*>(this)->adoptSize();
    }
    // One test of both sides, which the compiler lifts out of a loop of reads as a whole.
    bool sizeFollowed() const
    {
        const QSize now = size();
        return ((now.width() ^ m_builtFor.width()) | (now.height() ^ m_builtFor.height())) == 0;
    }
    QSize innerSize() const { return {std::max(0, width() - 2 * m_border), std::max(0, height() - 2 * m_border)}; }
    void adoptSize();
    void rebuildImage(); // the picture again, at the widget's size
    void fitToPicture();

    Surface m_own;
    Surface* m_view = &m_own; // the surface shown: its own, or one owned outside the box
    QSize m_builtFor; // the widget size *m_view was built for
    std::int32_t m_foreColor = 0;
    std::int32_t m_fillColor = 0;
    FillStyle m_fillStyle = FillStyle::Transparent;
    QFont m_font;
    int m_border = 0;
    bool m_autoSize = false;
};

// An image sprite: shows its picture over whatever lies behind it, pure white transparent.
// Sizes itself to its picture. The transparent form of the last few pictures is kept (by
// QImage::cacheKey, which changes whenever a picture's pixels do), so an animation that switches
// among a handful of frames converts each only once.
class ImageSprite : public QWidget {
    Q_OBJECT
public:
    explicit ImageSprite(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    int left() const { return x(); }
    int top() const { return y(); }
    void setLeft(int left) { move(left, y()); }
    void setTop(int top) { move(x(), top); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kCachedFrames = 8; // four frames of a projectile, with room for a second type
    struct Converted {
        qint64 key = 0;
        QImage shown;
    };
    const QImage& converted(const QImage& picture);

    QImage m_picture; // as set
    QImage m_shown;   // white made transparent
    std::array<Converted, kCachedFrames> m_cache{};
    int m_nextSlot = 0; // the slot the next new picture replaces (oldest first)
};

} // namespace platform
