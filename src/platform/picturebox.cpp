// Pixel surfaces (a picture with a persistent drawn image over it, drawn on scan lines) and image
// sprites with pure white transparent.
#include "platform/picturebox.h"

#include "platform/media_file.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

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

namespace {

// A header's size, made positive for a top-down BMP, which reports its height negative.
QSize declaredSize(QImageReader& reader)
{
    QSize size = reader.size();
    if (size.width() > 0 && size.height() < 0 && size.height() > std::numeric_limits<int>::min())
        size.setHeight(-size.height());
    return size;
}

bool fitsWithin(QSize size, QSize maxSize)
{
    return !maxSize.isValid() || (size.width() <= maxSize.width() && size.height() <= maxSize.height());
}

} // namespace

QImage loadPicture(const QString& path, QSize maxSize)
{
    std::optional<QByteArray> bytes = readMediaFile(path, kMaxPictureFileBytes);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's readers leave the rows a truncated file lacks unwritten, so they would show whatever the
    // heap held before. Reading into an image of the header's size and format, cleared first, makes
    // those rows black every time (the reader fills a matching image in place).
    QImageReader reader(&buffer);
    QImage image;
    const QSize size = declaredSize(reader);
    if (size.isValid() && !fitsWithin(size, maxSize))
        return {};
    const QImage::Format format = reader.imageFormat();
    if (size.isValid() && format != QImage::Format_Invalid && withinAllocationLimit(size, format)) {
        image = QImage(size, format);
        if (!image.isNull())
            std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
    }
    if (!reader.read(&image) || image.isNull() || !fitsWithin(image.size(), maxSize))
        return {};
    return image.convertToFormat(kSurfaceFormat);
}

QSize pictureFileSize(const QString& path)
{
    constexpr std::int64_t kHeaderBytes = 4096; // every header Qt's readers parse for the size
    std::optional<QByteArray> head = readMediaHead(path, kHeaderBytes, kMaxPictureFileBytes);
    if (!head)
        return {};
    QBuffer buffer(&*head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return declaredSize(reader);
}

// ---- PictureBox

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_own.setViewer([this] { update(); });
    rebuildImage();
}

void PictureBox::showSurface(Surface* surface)
{
    Surface* next = surface ? surface : &m_own;
    if (next == m_view)
        return;
    m_view->setViewer(nullptr);
    m_view = next;
    m_view->setViewer([this] { update(); });
    adoptSize();
    update();
}

void PictureBox::rebuildImage()
{
    m_builtFor = size();
    m_view->reset(m_view->picture(), innerSize());
}

void PictureBox::setPicture(const QImage& picture)
{
    // The widget takes the picture's size first, so the surface is built once, at its final size.
    if (m_autoSize && !picture.isNull())
        resize(picture.width() + 2 * m_border, picture.height() + 2 * m_border);
    m_builtFor = size();
    m_view->reset(picture, innerSize());
}

void PictureBox::fitToPicture()
{
    const QImage& picture = m_view->picture();
    if (m_autoSize && !picture.isNull())
        resize(picture.width() + 2 * m_border, picture.height() + 2 * m_border);
}

bool PictureBox::loadPictureFile(const QString& path, QSize maxSize)
{
    const QImage image = loadPicture(path, maxSize);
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
    syncSize();
    m_view->setBackColor(colour);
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
    m_builtFor = size();
    m_view->resize(innerSize());
}

void PictureBox::cls()
{
    syncSize();
    m_view->cls();
    currentX = 0;
    currentY = 0;
}

int PictureBox::textWidth(const QString& text) const { return QFontMetrics(m_font).horizontalAdvance(text); }

int PictureBox::textHeight(const QString& text) const
{
    (void)text; // one line of text is as high as the font's line
    return QFontMetrics(m_font).height();
}

void PictureBox::print(const QString& text)
{
    drawText(static_cast<int>(std::lround(currentX)), static_cast<int>(std::lround(currentY)), text,
             m_foreColor);
    currentX = 0;
    currentY += textHeight(text);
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
    m_view->paint(p, QPoint(m_border, m_border));
    m_view->painted();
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
