// Pixel surfaces and image sprites: persistent backing images with the drawing rules the game relies on.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

// Colours are whole numbers red + 256 * green + 65536 * blue.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int redOf(std::int32_t c) { return c & 0xFF; }
constexpr int greenOf(std::int32_t c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(std::int32_t c) { return (c >> 16) & 0xFF; }
constexpr std::int32_t kWhite = rgb(255, 255, 255);
constexpr std::int32_t kNoColour = -1; // what a point outside a surface reads as

// Loads a BMP or GIF (or any format Qt reads) as a 32-bit RGB image; a null image when the file is
// missing or unreadable.
QImage loadPicture(const QString& path);

enum class FillStyle { Solid, Transparent };

// A persistent pixel surface. It shows a picture (loaded or set) with a drawn image over it:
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
    bool loadPictureFile(const QString& path); // false (and no picture) when the file cannot be read
    const QImage& picture() const { return m_picture; }
    // The persistent image: the picture with everything drawn over it (what the surface shows).
    // A copy taken from it is a snapshot: later drawing does not change it.
    const QImage& image() const
    {
        syncSize();
        m_maybeShared = true;
        return m_image;
    }
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }

    // Setting the background colour erases the drawing; the picture shows again over it.
    void setBackColor(std::int32_t colour);
    std::int32_t backColor() const { return m_backColor; }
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
        return m_w;
    }
    int scaleHeight() const
    {
        syncSize();
        return m_h;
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
            return pointAfterResize(x, y);
        if (!inside(x, y))
            return kNoColour;
        return fromQRgb(reinterpret_cast<const QRgb*>(m_bits + y * m_stride)[x]);
    }
    // Colours one pixel; outside the surface nothing happens.
    void pset(int x, int y, std::int32_t colour)
    {
        syncSize();
        if (!inside(x, y))
            return;
        beginWrite();
        reinterpret_cast<QRgb*>(m_wbits + y * m_stride)[x] = toQRgb(colour);
        markDirty();
    }
    // A line from (x1, y1) to (x2, y2) in one colour; the end point is not drawn. Horizontal lines
    // (every row of a gradient: some ten thousand a round) are filled here, inline.
    void line(int x1, int y1, int x2, int y2, std::int32_t colour)
    {
        if (y1 != y2) {
            slantedLine(x1, y1, x2, y2, colour);
            return;
        }
        syncSize();
        beginWrite();
        if (x1 < x2)
            hline(x1, x2 - 1, y1, toQRgb(colour));
        else if (x1 > x2)
            hline(x2 + 1, x1, y1, toQRgb(colour));
        markDirty();
    }
    // A circle of the given radius around (cx, cy): filled with the fill colour when the fill style is
    // solid, outlined in outlineColour. Rasterised into the scan lines (a midpoint disc).
    void circle(int cx, int cy, int radius, std::int32_t outlineColour);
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
    void drawText(int x, int y, const QString& text, std::int32_t colour);

    // Block copy: pixels (sx, sy, w, h) of src onto this surface at (dx, dy), replacing them;
    // what falls outside either surface is clipped.
    void copyFrom(const PictureBox& src, int sx, int sy, int w, int h, int dx, int dy);

    // Every pure white pixel of columns x0 .. x1 and rows y0 .. y1 (both inclusive, clipped to this
    // surface) takes the colour of src at (x + dx, y + dy), as point() and pset() would do it pixel by
    // pixel; where that lies outside src the pixel stays white. Another surface's pixels are read as
    // they are; this surface's own are read as they were before the call.
    void fillWhiteFrom(const PictureBox& src, int x0, int y0, int x1, int y1, int dx, int dy);

    static QRgb toQRgb(std::int32_t c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
    // 0xAARRGGBB to 0x00BBGGRR: one byte swap.
    static std::int32_t fromQRgb(QRgb q) { return static_cast<std::int32_t>(__builtin_bswap32(q) >> 8); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void markDirty()
    {
        if (!m_dirty) {
            m_dirty = true;
            update();
        }
    }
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
    void adoptSize();
    // Negative coordinates wrap round to huge unsigned ones: one comparison per axis.
    bool inside(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_w) && static_cast<unsigned>(y) < static_cast<unsigned>(m_h);
    }
    // point() of a surface whose widget was resized while hidden, without adopting the size.
    [[gnu::pure]] std::int32_t pointAfterResize(int x, int y) const;
    // Writing into pixels that a copy of image() still shares first gives the surface its own.
    void beginWrite()
    {
        if (m_maybeShared) {
            m_maybeShared = false;
            if (!m_image.isDetached())
                refreshBits();
        }
    }
    void rebuildImage();
    void fitToPicture();
    void refreshBits();
    // Columns x1 .. x2 inclusive of row y, clipped.
    void hline(int x1, int x2, int y, QRgb colour)
    {
        if (static_cast<unsigned>(y) >= static_cast<unsigned>(m_h))
            return;
        x1 = std::max(x1, 0);
        x2 = std::min(x2, m_w - 1);
        if (x1 > x2)
            return;
        QRgb* row = reinterpret_cast<QRgb*>(m_wbits + y * m_stride);
        std::fill(row + x1, row + x2 + 1, colour);
    }
    void slantedLine(int x1, int y1, int x2, int y2, std::int32_t colour); // vertical or slanted
    void fillWhiteRows(const uchar* srcBits, qsizetype srcStride, int srcW, int srcH, int x0, int y0, int x1,
                       int y1, int dx, int dy);

    QImage m_picture;
    QImage m_image;
    const uchar* m_bits = nullptr;
    uchar* m_wbits = nullptr;
    qsizetype m_stride = 0;
    int m_w = 0; // m_image's size, cached for point() and pset()
    int m_h = 0;
    QSize m_builtFor; // the widget size m_image was built for
    mutable bool m_maybeShared = false; // image() was handed out since the last write
    std::int32_t m_backColor = rgb(255, 255, 255);
    std::int32_t m_foreColor = 0;
    std::int32_t m_fillColor = 0;
    FillStyle m_fillStyle = FillStyle::Transparent;
    QFont m_font;
    int m_border = 0;
    bool m_autoSize = false;
    bool m_dirty = false;
};

// The half width of row dy of the midpoint disc of a radius: the pixels with
// dx * dx + dy * dy < (radius + 0.5)^2 are those with |dx| <= the result; -1 when the row misses.
int discHalfWidth(int radius, int dy);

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
