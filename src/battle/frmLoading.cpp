// The loading window: borderless, centred, a raised frame along its edges, a status line and a
// progress bar. The battle window and the calibration drive it; it has no behaviour of its own.
#include "battle/frmLoading.h"

#include "platform/system.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>

namespace {
constexpr int kClientWidth = 281;
constexpr int kClientHeight = 58;
const QColor kLightEdge(255, 255, 255);
const QColor kDarkEdge(128, 128, 128);
} // namespace

frmLoading* frmLoading::s_instance = nullptr;

frmLoading::frmLoading()
    : lblStatus(new QLabel(tr("Loading"), this))
    , ProgressBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmLoading"));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    platform::makeBorderless(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    platform::centreClientOnScreen(this);
    lblStatus->setGeometry(17, 6, 248, 17);
    lblStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setFont(platform::tahoma(8.25));
    ProgressBar->setGeometry(16, 26, 251, 20);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
}

frmLoading* frmLoading::get() { return platform::loadForm(s_instance); }
frmLoading* frmLoading::current() { return s_instance; }

void frmLoading::setStatus(const QString& text)
{
    if (s_instance)
        s_instance->lblStatus->setText(text);
}

void frmLoading::setProgress(int value)
{
    if (s_instance)
        s_instance->ProgressBar->setValue(value);
}

// Light along the top and left edge, dark along the right and bottom edge.
void frmLoading::paintEvent(QPaintEvent* event)
{
    platform::Form::paintEvent(event);
    QPainter p(this);
    const int r = width() - 1;
    const int b = height() - 1;
    p.setPen(kLightEdge);
    p.drawLine(0, 0, r, 0);
    p.drawLine(0, 0, 0, b);
    p.setPen(kDarkEdge);
    p.drawLine(r, 0, r, b);
    p.drawLine(0, b, r, b);
}
