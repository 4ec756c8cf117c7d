// The drop-out window, laid out as the pause dialog is: a caption, one line below, a button.
#include "online/frmDropout.h"

#include "platform/system.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr int kCountdownMs = 250; // often enough that the seconds never lag by a whole one
constexpr int kMsPerSecond = 1000;

// The raised edge the pause dialog has: light above and to the left, dark below and to the right.
void frameLine(QWidget* parent, QPalette::ColorRole role, int left, int top, int width, int height)
{
    auto* line = new QWidget(parent);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, parent->palette().color(role));
    line->setPalette(p);
    line->setGeometry(left, top, width, height);
}

} // namespace

QString keptText(qint64 msLeft)
{
    const qint64 seconds = msLeft <= 0 ? 0 : (msLeft + kMsPerSecond - 1) / kMsPerSecond;
    return frmDropout::tr("Kept for %1 s").arg(seconds);
}

frmDropout::frmDropout(const QString& strName, std::function<qint64()> msLeft, std::function<void()> takeOver)
    : m_msLeft(std::move(msLeft)), m_takeOver(std::move(takeOver))
{
    setWindowTitle(tr("Dropped Out"));
    platform::makeBorderless(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    setFont(platform::tahoma(8.25));
    lblCaption = new QLabel(this);
    lblCaption->setTextFormat(Qt::PlainText); // a name as its player typed it
    lblCaption->setText(tr("%1's computer has dropped out.").arg(strName));
    lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblCaption->setWordWrap(true);
    lblCaption->setGeometry(8, 8, kClientWidth - 16, 30);
    lblCountdown = new QLabel(this);
    lblCountdown->setAlignment(Qt::AlignHCenter);
    lblCountdown->setGeometry(8, 40, kClientWidth - 16, 16);
    cmdComputer = new QPushButton(tr("Let the Computer Play"), this);
    cmdComputer->setGeometry(48, 62, kClientWidth - 96, 24);
    cmdComputer->setVisible(static_cast<bool>(m_takeOver));
    connect(cmdComputer, &QPushButton::clicked, this, [this] { cmdComputer_Click(); });
    frameLine(this, QPalette::Light, 0, 0, kClientWidth, 1);
    frameLine(this, QPalette::Light, 0, 0, 1, kClientHeight);
    frameLine(this, QPalette::Dark, 0, kClientHeight - 1, kClientWidth, 1);
    frameLine(this, QPalette::Dark, kClientWidth - 1, 0, 1, kClientHeight);
    tmrCountdown.setHandler([this] { tmrCountdown_Timer(); });
    tmrCountdown.setInterval(kCountdownMs);
    registerTimer(&tmrCountdown);
    tmrCountdown_Timer();
    tmrCountdown.setEnabled(true);
}

void frmDropout::tmrCountdown_Timer() { lblCountdown->setText(keptText(m_msLeft ? m_msLeft() : 0)); }

void frmDropout::cmdComputer_Click()
{
    if (m_takeOver)
        m_takeOver(); // closes this window (the seat is no longer waiting)
}
