// Pixel surfaces without a window: a picture with a persistent drawn image over it, read and drawn
// on scan lines. The battle's field and sprites are surfaces; a PictureBox shows one on screen.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

class QFont;
class QPainter;
class QPoint;

namespace platform {

// Colours are red + 256 * green + 65536 * blue.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int redOf(std::int32_t c) { return c & 0xFF; }
constexpr int greenOf(std::int32_t c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(std::int32_t c) { return (c >> 16) & 0xFF; }
constexpr std::int32_t kWhite = rgb(255, 255, 255);
constexpr std::int32_t kNoColour = -1; // what a point outside a surface reads as

// The half width of row dy of the midpoint disc of a radius: the pixels with
// dx * dx + dy * dy < (radius + 0.5)^2 are those with |dx| <= the result; -1 when the row misses.
int discHalfWidth(int radius, int dy);

// A surface of a fixed size (until resized) in 32-bit RGB. Where no picture covers it, it shows its
// background colour. Copies are cheap snapshots: the pixels are shared until either side draws.
// Drawing coordinates are the surface's own pixels, (0, 0) top left, y downward; whatever falls
// outside is clipped, and reads outside give kNoColour.
class Surface {
public:
    Surface() = default;
    explicit Surface(QSize size, std::int32_t backColour = kWhite);
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);

    int width() const { return m_w; }
    int height() const { return m_h; }
    QSize size() const { return {m_w, m_h}; }

    // The picture and the size at once: the drawing is reset to the picture at the top left, the
    // background colour elsewhere. A null image means no picture.
    void reset(const QImage& picture, QSize size);
    // A new size that keeps what was drawn where it still fits, anchored top left; new parts show
    // the picture, then the background colour.
    void resize(QSize size);
    const QImage& picture() const { return m_picture; }
    // What the surface shows. A copy taken from it is a snapshot: later drawing does not change it.
    const QImage& image() const
    {
        m_maybeShared = true;
        return m_image;
    }

    // Setting the background colour erases the drawing; the picture shows again over it.
    void setBackColor(std::int32_t colour);
    std::int32_t backColor() const { return m_backColor; }
    // Erases what was drawn; the picture (or the background colour) shows again.
    void cls() { rebuild(); }

    // The colour at (x, y), or kNoColour (-1) outside the surface.
    std::int32_t point(int x, int y) const
    {
        if (!inside(x, y))
            return kNoColour;
        return fromQRgb(reinterpret_cast<const QRgb*>(m_bits + y * m_stride)[x]);
    }
    // What point(x, y) would read after resize(newSize), without resizing.
    [[gnu::pure]] std::int32_t pointAfterResize(QSize newSize, int x, int y) const;
    void pset(int x, int y, std::int32_t colour)
    {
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
        beginWrite();
        if (x1 < x2)
            hline(x1, x2 - 1, y1, toQRgb(colour));
        else if (x1 > x2)
            hline(x2 + 1, x1, y1, toQRgb(colour));
        markDirty();
    }
    // A circle of the given radius around (cx, cy): filled with fill when there is one, outlined in
    // outline. Rasterised into the scan lines (a midpoint disc).
    void circle(int cx, int cy, int radius, std::int32_t outline, std::optional<std::int32_t> fill);
    // Text in a font and colour, its top at y.
    void drawText(int x, int y, const QString& text, std::int32_t colour, const QFont& font);

    // Block copy: pixels (sx, sy, w, h) of src onto this surface at (dx, dy), replacing them;
    // what falls outside either surface is clipped.
    void copyFrom(const Surface& src, int sx, int sy, int w, int h, int dx, int dy);
    // Every pure white pixel of columns x0 .. x1 and rows y0 .. y1 (both inclusive, clipped to this
    // surface) takes the colour of src at (x + dx, y + dy), as point() and pset() would do it pixel by
    // pixel; where that lies outside src the pixel stays white. Another surface's pixels are read as
    // they are; this surface's own are read as they were before the call.
    void fillWhiteFrom(const Surface& src, int x0, int y0, int x1, int y1, int dx, int dy);

    // Paints the pixels onto a widget at `at`, one to one.
    void paint(QPainter& painter, QPoint at) const;

    // Who shows this surface: asked to repaint at the first change after each painted(). A copy has
    // nobody (a snapshot is shown by no one until it is given a viewer of its own).
    void setViewer(std::function<void()> repaint) { m_repaint = std::move(repaint); }
    void painted() { m_dirty = false; }

    static QRgb toQRgb(std::int32_t c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
    // 0xAARRGGBB to 0x00BBGGRR: one byte swap.
    static std::int32_t fromQRgb(QRgb q) { return static_cast<std::int32_t>(__builtin_bswap32(q) >> 8); }

private:
    void rebuild();
    void refreshBits();
    void markDirty();
    // Writing into pixels that a copy still shares first gives the surface its own.
    void beginWrite()
    {
        if (m_maybeShared) {
            m_maybeShared = false;
            if (!m_wbits || !m_image.isDetached())
                refreshBits();
        }
    }
    // Negative coordinates wrap round to huge unsigned ones: one comparison per axis.
    bool inside(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(m_w) && static_cast<unsigned>(y) < static_cast<unsigned>(m_h);
    }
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
    uchar* m_wbits = nullptr; // null while the pixels may still be shared with a copy
    qsizetype m_stride = 0;
    int m_w = 0; // m_image's size, cached for point() and pset()
    int m_h = 0;
    mutable bool m_maybeShared = false; // image() was handed out, or a copy made, since the last write
    std::int32_t m_backColor = kWhite;
    std::function<void()> m_repaint;
    bool m_dirty = false;
};

} // namespace platform
