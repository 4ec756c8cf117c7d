// Pixel surfaces (a picture with a persistent drawn image over it, drawn on scan lines) and image
// sprites with pure white transparent.
#include "platform/picturebox.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr QImage::Format kSurfaceFormat = QImage::Format_RGB32;
constexpr int kFrameWidth = 2; // the sunken frame of a bordered surface, in pixels

// Qt's readers refuse a picture above QImageReader's allocation limit (in MB; 0 for none): the
// cleared image made before reading must not get round that bound.
bool withinAllocationLimit(QSize size, QImage::Format format)
{
    const int limitMb = QImageReader::allocationLimit();
    // In floating point: a header may ask for more bytes than 64 bits can count.
    const double bytes = double(size.width()) * size.height() * QImage::toPixelFormat(format).bitsPerPixel() / 8;
    return limitMb == 0 || bytes <= double(limitMb) * 1024 * 1024;
}

} // namespace

QImage loadPicture(const QString& path)
{
    // Qt's readers leave the rows a truncated file lacks unwritten, so they would show whatever the
    // heap held before. Reading into an image of the header's size and format, cleared first, makes
    // those rows black every time (the reader fills a matching image in place).
    QImageReader reader(path);
    QImage image;
    QSize size = reader.size();
    if (size.height() < 0 && size.height() > std::numeric_limits<int>::min())
        size.setHeight(-size.height()); // a top-down BMP reports its height negative
    const QImage::Format format = reader.imageFormat();
    if (size.isValid() && format != QImage::Format_Invalid && withinAllocationLimit(size, format)) {
        image = QImage(size, format);
        if (!image.isNull())
            std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
    }
    if (!reader.read(&image) || image.isNull())
        return {};
    return image.convertToFormat(kSurfaceFormat);
}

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

// ---- PictureBox

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    rebuildImage();
}

void PictureBox::refreshBits()
{
    m_wbits = m_image.bits(); // detaches: the surface never shares its pixels with a copy
    m_bits = m_image.constBits();
    m_stride = m_image.bytesPerLine();
    m_w = m_image.width();
    m_h = m_image.height();
}

namespace {

// Makes dst hold w x h pixels of kSurfaceFormat. Its own buffer is used again when it has the size
// and nothing shares it: a new one for the field would be fresh memory, each of its pages faulted
// in at the first write.
void prepareBuffer(QImage& dst, QSize size)
{
    if (dst.size() != size || dst.format() != kSurfaceFormat || !dst.isDetached())
        dst = QImage(size, kSurfaceFormat);
}

} // namespace

void PictureBox::rebuildImage()
{
    m_builtFor = size();
    const QSize inner(std::max(0, width() - 2 * m_border), std::max(0, height() - 2 * m_border));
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
    m_dirty = false;
    markDirty();
}

void PictureBox::setPicture(const QImage& picture)
{
    // Shared, not copied: another surface's image stays its own because every write to a surface
    // first gives it pixels of its own (beginWrite) when a copy of its image is still about. The
    // field's sky is thus held once, by picBg and as picBld's picture, until picBg is redrawn.
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(kSurfaceFormat);
    fitToPicture();
    rebuildImage();
}

void PictureBox::fitToPicture()
{
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.width() + 2 * m_border, m_picture.height() + 2 * m_border);
}

bool PictureBox::loadPictureFile(const QString& path)
{
    const QImage image = loadPicture(path);
    setPicture(image);
    return !image.isNull();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToPicture(); // what was drawn stays, top left
    syncSize();
}

void PictureBox::setBackColor(std::int32_t colour)
{
    // Like erasing the surface: the new colour shows wherever no picture is.
    m_backColor = colour;
    rebuildImage();
}

void PictureBox::setBorderWidth(int pixels)
{
    m_border = std::max(0, pixels);
    fitToPicture();
    rebuildImage();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    syncSize();
}

void PictureBox::adoptSize()
{
    // A resized surface keeps what was drawn where it still fits, anchored top left.
    const QImage old = m_image;
    rebuildImage();
    const int w = std::min(old.width(), m_w);
    const int h = std::min(old.height(), m_h);
    for (int y = 0; y < h; ++y)
        std::memcpy(m_wbits + y * m_stride, old.constScanLine(y), static_cast<size_t>(w) * sizeof(QRgb));
}

// What adoptSize will make of pixel (x, y): the old drawing where it still fits, then the picture,
// then the background colour; -1 outside the new drawing area.
std::int32_t PictureBox::pointAfterResize(int x, int y) const
{
    const int w = std::max(0, width() - 2 * m_border);
    const int h = std::max(0, height() - 2 * m_border);
    if (x < 0 || y < 0 || x >= w || y >= h)
        return kNoColour;
    if (inside(x, y))
        return fromQRgb(reinterpret_cast<const QRgb*>(m_bits + y * m_stride)[x]);
    if (x < m_picture.width() && y < m_picture.height())
        return fromQRgb(reinterpret_cast<const QRgb*>(m_picture.constScanLine(y))[x]);
    return fromQRgb(toQRgb(m_backColor));
}

void PictureBox::slantedLine(int x1, int y1, int x2, int y2, std::int32_t colour)
{
    syncSize();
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

void PictureBox::circle(int cx, int cy, int radius, std::int32_t outlineColour)
{
    if (radius < 0)
        return;
    syncSize();
    beginWrite();
    const QRgb outline = toQRgb(outlineColour);
    const QRgb fill = toQRgb(m_fillColor);
    const bool solid = m_fillStyle == FillStyle::Solid;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int w = discHalfWidth(radius, dy);
        if (w < 0)
            continue;
        const int y = cy + dy;
        if (solid)
            hline(cx - w, cx + w, y, fill);
        // The outline ring: the disc less the disc one pixel smaller.
        const int wi = radius >= 1 ? discHalfWidth(radius - 1, dy) : -1;
        if (wi < 0) {
            hline(cx - w, cx + w, y, outline);
        } else {
            hline(cx - w, cx - wi - 1, y, outline);
            hline(cx + wi + 1, cx + w, y, outline);
        }
    }
    markDirty();
}

void PictureBox::cls()
{
    rebuildImage();
    currentX = 0;
    currentY = 0;
}

int PictureBox::textWidth(const QString& text) const { return QFontMetrics(m_font).horizontalAdvance(text); }

int PictureBox::textHeight(const QString& text) const
{
    (void)text; // one line of text is as high as the font's line
    return QFontMetrics(m_font).height();
}

void PictureBox::drawText(int x, int y, const QString& text, std::int32_t colour)
{
    syncSize();
    if (m_image.isNull() || text.isEmpty())
        return;
    beginWrite();
    {
        QPainter p(&m_image);
        p.setFont(m_font);
        p.setPen(QColor(toQRgb(colour)));
        p.drawText(x, y + QFontMetrics(m_font).ascent(), text);
    }
    refreshBits();
    markDirty();
}

void PictureBox::print(const QString& text)
{
    drawText(static_cast<int>(std::lround(currentX)), static_cast<int>(std::lround(currentY)), text,
             m_foreColor);
    currentX = 0;
    currentY += textHeight(text);
}

void PictureBox::copyFrom(const PictureBox& src, int sx, int sy, int w, int h, int dx, int dy)
{
    syncSize();
    src.syncSize();
    // Clip against the source, then against this surface.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, src.m_image.width() - sx, m_image.width() - dx});
    h = std::min({h, src.m_image.height() - sy, m_image.height() - dy});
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

void PictureBox::fillWhiteFrom(const PictureBox& src, int x0, int y0, int x1, int y1, int dx, int dy)
{
    syncSize();
    src.syncSize();
    if (&src == this) {
        const QImage before = m_image.copy();
        fillWhiteRows(before.constBits(), before.bytesPerLine(), before.width(), before.height(), x0, y0, x1, y1,
                      dx, dy);
        return;
    }
    fillWhiteRows(src.m_bits, src.m_stride, src.m_w, src.m_h, x0, y0, x1, y1, dx, dy);
}

void PictureBox::fillWhiteRows(const uchar* srcBits, qsizetype srcStride, int srcW, int srcH, int x0, int y0,
                               int x1, int y1, int dx, int dy)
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

void PictureBox::paintEvent(QPaintEvent* event)
{
    (void)event;
    syncSize();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (m_border > 0) {
        // A sunken frame: dark on the top and left, light on the bottom and right.
        const QRect r = rect();
        const QColor dark = palette().color(QPalette::Dark);
        const QColor shadow = palette().color(QPalette::Shadow);
        const QColor light = palette().color(QPalette::Light);
        const QColor mid = palette().color(QPalette::Button);
        p.fillRect(r, mid);
        for (int i = 0; i < std::min(m_border, kFrameWidth); ++i) {
            const QRect f = r.adjusted(i, i, -i - 1, -i - 1);
            p.setPen(i == 0 ? dark : shadow);
            p.drawLine(f.topLeft(), f.topRight());
            p.drawLine(f.topLeft(), f.bottomLeft());
            p.setPen(i == 0 ? light : mid);
            p.drawLine(f.bottomLeft(), f.bottomRight());
            p.drawLine(f.topRight(), f.bottomRight());
        }
    }
    p.drawImage(QRect(m_border, m_border, m_image.width(), m_image.height()), m_image);
    m_dirty = false;
}

// ---- ImageSprite

ImageSprite::ImageSprite(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Pure white only becomes transparent: near-white stays opaque.
const QImage& ImageSprite::converted(const QImage& picture)
{
    const qint64 key = picture.cacheKey();
    for (const Converted& c : m_cache)
        if (c.key == key && !c.shown.isNull())
            return c.shown;
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    shown.detach();
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < shown.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        std::replace(row, row + shown.width(), white, QRgb(0));
    }
    Converted& slot = m_cache[static_cast<std::size_t>(m_nextSlot)];
    m_nextSlot = (m_nextSlot + 1) % kCachedFrames;
    slot.key = key;
    slot.shown = std::move(shown);
    return slot.shown;
}

void ImageSprite::setPicture(const QImage& picture)
{
    if (picture.isNull()) {
        m_picture = QImage();
        m_shown = QImage();
        update();
        return;
    }
    if (!m_picture.isNull() && picture.cacheKey() == m_picture.cacheKey())
        return; // the same pixels: nothing to show anew
    m_picture = picture;
    m_shown = converted(picture);
    resize(m_shown.size());
    update();
}

void ImageSprite::paintEvent(QPaintEvent* event)
{
    (void)event;
    if (m_shown.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(QPoint(0, 0), m_shown.size()), m_shown);
}

} // namespace platform
