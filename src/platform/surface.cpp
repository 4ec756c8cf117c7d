// Pixel surfaces: a picture with a persistent drawn image over it, drawn on scan lines.
#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr QImage::Format kSurfaceFormat = QImage::Format_RGB32;

// Makes dst hold w x h pixels of kSurfaceFormat. Its own buffer is used again when it has the size
// and nothing shares it: a new one for the field would be fresh memory, each of its pages faulted
// in at the first write.
void prepareBuffer(QImage& dst, QSize size)
{
    if (dst.size() != size || dst.format() != kSurfaceFormat || !dst.isDetached())
        dst = QImage(size, kSurfaceFormat);
}

} // namespace

int discHalfWidth(int radius, int dy)
{
    // Pixels with dx * dx + dy * dy < (radius + 0.5)^2, i.e. dx * dx <= radius^2 + radius - dy^2
    // in whole numbers; -1 when the row misses the disc.
    if (radius < 0)
        return -1;
    const long long room = static_cast<long long>(radius) * radius + radius - static_cast<long long>(dy) * dy;
    if (room < 0)
        return -1;
    long long w = static_cast<long long>(std::sqrt(static_cast<double>(room)));
    while (w * w > room)
        --w;
    while ((w + 1) * (w + 1) <= room)
        ++w;
    return static_cast<int>(w);
}

Surface::Surface(QSize size, std::int32_t backColour)
    : m_backColor(backColour)
{
    reset(QImage(), size);
}

Surface::Surface(const Surface& other)
    : m_picture(other.m_picture)
    , m_image(other.m_image)
    , m_bits(m_image.constBits())
    , m_stride(other.m_stride)
    , m_w(other.m_w)
    , m_h(other.m_h)
    , m_maybeShared(true)
    , m_backColor(other.m_backColor)
{
    other.m_maybeShared = true;
}

Surface& Surface::operator=(const Surface& other)
{
    if (this == &other)
        return *this;
    m_picture = other.m_picture;
    m_image = other.m_image;
    m_bits = m_image.constBits();
    m_wbits = nullptr;
    m_stride = other.m_stride;
    m_w = other.m_w;
    m_h = other.m_h;
    m_maybeShared = true;
    other.m_maybeShared = true;
    m_backColor = other.m_backColor;
    markDirty(); // the viewer stays, and shows the new pixels
    return *this;
}

void Surface::refreshBits()
{
    m_wbits = m_image.bits(); // detaches: the surface never shares its pixels with a copy
    m_bits = m_image.constBits();
    m_stride = m_image.bytesPerLine();
    m_w = m_image.width();
    m_h = m_image.height();
}

void Surface::markDirty()
{
    if (!m_dirty) {
        m_dirty = true;
        if (m_repaint)
            m_repaint();
    }
}

void Surface::reset(const QImage& picture, QSize size)
{
    // Shared, not copied: another surface's image stays its own because every write to a surface
    // first gives it pixels of its own (beginWrite) when a copy of its image is still about. The
    // field's sky is thus held once, by the sky and as the skyline's picture, until the sky is redrawn.
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(kSurfaceFormat);
    prepareBuffer(m_image, size.expandedTo(QSize(0, 0)));
    rebuild();
}

void Surface::rebuild()
{
    const QSize inner = m_image.size();
    prepareBuffer(m_image, inner);
    // The picture at the top left (both are 32-bit RGB: a plain copy), the background colour elsewhere.
    const QRgb back = toQRgb(m_backColor);
    const int pw = m_picture.isNull() ? 0 : std::min(m_picture.width(), inner.width());
    const int ph = m_picture.isNull() ? 0 : std::min(m_picture.height(), inner.height());
    uchar* bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    for (int y = 0; y < inner.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        int x = 0;
        if (y < ph) {
            std::memcpy(row, m_picture.constScanLine(y), static_cast<size_t>(pw) * sizeof(QRgb));
            x = pw;
        }
        std::fill(row + x, row + inner.width(), back);
    }
    refreshBits();
    m_maybeShared = false;
    markDirty();
}

void Surface::resize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (size == this->size())
        return;
    const QImage old = m_image;
    m_image = QImage(size, kSurfaceFormat);
    rebuild();
    const int w = std::min(old.width(), m_w);
    const int h = std::min(old.height(), m_h);
    for (int y = 0; y < h; ++y)
        std::memcpy(m_wbits + y * m_stride, old.constScanLine(y), static_cast<size_t>(w) * sizeof(QRgb));
}

std::int32_t Surface::pointAfterResize(QSize newSize, int x, int y) const
{
    if (x < 0 || y < 0 || x >= newSize.width() || y >= newSize.height())
        return kNoColour;
    if (inside(x, y))
        return fromQRgb(reinterpret_cast<const QRgb*>(m_bits + y * m_stride)[x]);
    if (x < m_picture.width() && y < m_picture.height())
        return fromQRgb(reinterpret_cast<const QRgb*>(m_picture.constScanLine(y))[x]);
    return fromQRgb(toQRgb(m_backColor));
}

void Surface::setBackColor(std::int32_t colour)
{
    m_backColor = colour;
    rebuild();
}

void Surface::slantedLine(int x1, int y1, int x2, int y2, std::int32_t colour)
{
    beginWrite();
    const QRgb c = toQRgb(colour);
    if (x1 == x2) {
        if (x1 < 0 || x1 >= m_w)
            return;
        const int top = std::max(y1 < y2 ? y1 : y2 + 1, 0);
        const int bottom = std::min(y1 < y2 ? y2 - 1 : y1, m_h - 1);
        for (int y = top; y <= bottom; ++y)
            reinterpret_cast<QRgb*>(m_wbits + y * m_stride)[x1] = c;
    } else {
        // Bresenham from the start point, stopping before the end point.
        const int dx = std::abs(x2 - x1);
        const int dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1;
        const int sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        int x = x1;
        int y = y1;
        const int w = m_w;
        const int h = m_h;
        while (x != x2 || y != y2) {
            if (x >= 0 && y >= 0 && x < w && y < h)
                reinterpret_cast<QRgb*>(m_wbits + y * m_stride)[x] = c;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    markDirty();
}

void Surface::circle(int cx, int cy, int radius, std::int32_t outline, std::optional<std::int32_t> fill)
{
    if (radius < 0)
        return;
    beginWrite();
    const QRgb ring = toQRgb(outline);
    const QRgb inside = fill ? toQRgb(*fill) : 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int w = discHalfWidth(radius, dy);
        if (w < 0)
            continue;
        const int y = cy + dy;
        if (fill)
            hline(cx - w, cx + w, y, inside);
        // The outline ring: the disc less the disc one pixel smaller.
        const int wi = radius >= 1 ? discHalfWidth(radius - 1, dy) : -1;
        if (wi < 0) {
            hline(cx - w, cx + w, y, ring);
        } else {
            hline(cx - w, cx - wi - 1, y, ring);
            hline(cx + wi + 1, cx + w, y, ring);
        }
    }
    markDirty();
}

void Surface::drawText(int x, int y, const QString& text, std::int32_t colour, const QFont& font)
{
    if (m_image.isNull() || text.isEmpty())
        return;
    beginWrite();
    {
        QPainter p(&m_image);
        p.setFont(font);
        p.setPen(QColor(toQRgb(colour)));
        p.drawText(x, y + QFontMetrics(font).ascent(), text);
    }
    refreshBits();
    markDirty();
}

void Surface::paint(QPainter& painter, QPoint at) const
{
    painter.drawImage(QRect(at, m_image.size()), m_image);
}

void Surface::copyFrom(const Surface& src, int sx, int sy, int w, int h, int dx, int dy)
{
    // Clip against the source, then against this surface.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, src.m_w - sx, m_w - dx});
    h = std::min({h, src.m_h - sy, m_h - dy});
    if (w <= 0 || h <= 0)
        return;
    beginWrite();
    const size_t bytes = static_cast<size_t>(w) * sizeof(QRgb);
    // Within one surface the rows may overlap: copy in the order that reads each row before it is written.
    const bool upward = &src == this && dy > sy;
    for (int i = 0; i < h; ++i) {
        const int row = upward ? h - 1 - i : i;
        std::memmove(m_wbits + (dy + row) * m_stride + dx * sizeof(QRgb),
                     src.m_bits + (sy + row) * src.m_stride + sx * sizeof(QRgb), bytes);
    }
    markDirty();
}

void Surface::fillWhiteFrom(const Surface& src, int x0, int y0, int x1, int y1, int dx, int dy)
{
    if (&src == this) {
        const QImage before = m_image.copy();
        fillWhiteRows(before.constBits(), before.bytesPerLine(), before.width(), before.height(), x0, y0, x1, y1,
                      dx, dy);
        return;
    }
    fillWhiteRows(src.m_bits, src.m_stride, src.m_w, src.m_h, x0, y0, x1, y1, dx, dy);
}

void Surface::fillWhiteRows(const uchar* srcBits, qsizetype srcStride, int srcW, int srcH, int x0, int y0, int x1,
                            int y1, int dx, int dy)
{
    // Outside the source a pixel would take -1, which is white again: only the overlap changes.
    x0 = std::max({x0, 0, -dx});
    y0 = std::max({y0, 0, -dy});
    x1 = std::min({x1, m_w - 1, srcW - 1 - dx});
    y1 = std::min({y1, m_h - 1, srcH - 1 - dy});
    if (x0 > x1 || y0 > y1)
        return;
    beginWrite();
    constexpr QRgb kColourBits = 0x00FFFFFF;
    constexpr QRgb kOpaque = 0xFF000000;
    bool changed = false;
    for (int y = y0; y <= y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_wbits + y * m_stride);
        const QRgb* from = reinterpret_cast<const QRgb*>(srcBits + (y + dy) * srcStride) + dx;
        for (int x = x0; x <= x1; ++x) {
            if ((row[x] & kColourBits) == kColourBits) {
                row[x] = from[x] | kOpaque;
                changed = true;
            }
        }
    }
    if (changed)
        markDirty();
}

} // namespace platform
