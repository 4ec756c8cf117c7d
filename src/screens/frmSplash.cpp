// The title screen: plays the intro, lines the six built-in characters up on one baseline and lets
// them dance by swapping their two frames every 150 ms; Start opens the options, Join the window that
// joins a network game, Replays the recorded matches, Exit ends the game.
#include "screens/frmSplash.h"

#include "platform/system.h"
#include "screens/frmReplays.h"
#include "screens/frmSetup.h"
#include "screens/network_windows.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace {

const char* const kSplashCharacters[frmSplash::kCharacters] = {
    "Classic Brontix", "Rapper Brontix", "Robo Brontix", "Sorcerer Brontix", "Space Brontix", "Suit Brontix"};

constexpr int kFirstColumnLeft = 24; // columns at 24, 72, 120, 168, 216, 264
constexpr int kColumnStep = 48;
constexpr int kBaseline = 70;        // a 40-pixel frame stands at this top
constexpr int kBaseHeight = 40;

} // namespace

int splashFrameTop(double frameHeight)
{
    return kBaseline - static_cast<int>(num::roundEven(frameHeight - kBaseHeight));
}

DanceFrame::DanceFrame(QWidget* parent)
    : platform::PictureBox(parent)
{
    // Hidden, it no longer covers what lies behind it, so it never promises to paint all of itself.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DanceFrame::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
}

void DanceFrame::paintEvent(QPaintEvent* event)
{
    if (m_shown)
        platform::PictureBox::paintEvent(event);
}

DanceRow::DanceRow(QWidget* parent, std::vector<const DanceFrame*> frames, QColor background)
    : QWidget(parent)
    , m_frames(std::move(frames))
    , m_background(background)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followFrames();
}

void DanceRow::followFrames()
{
    QRect area;
    for (const DanceFrame* frame : m_frames)
        area |= frame->geometry();
    setGeometry(area & parentWidget()->rect());
    // Opaque, the row paints all of itself, so the window paints neither its background there nor
    // the frames beneath; over another control it leaves the window to paint that control first.
    setAttribute(Qt::WA_OpaquePaintEvent, !coversOtherControls());
    update();
}

bool DanceRow::coversOtherControls() const
{
    for (const QObject* child : parentWidget()->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (control == nullptr || control == this || control->isWindow() ||
            std::find(m_frames.begin(), m_frames.end(), control) != m_frames.end())
            continue;
        if (control->geometry().intersects(geometry()))
            return true;
    }
    return false;
}

void DanceRow::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    if (testAttribute(Qt::WA_OpaquePaintEvent))
        painter.fillRect(rect(), m_background);
    // The frames have no border: each one's pixels start at its top left corner.
    for (const DanceFrame* frame : m_frames)
        if (frame->isShown())
            frame->surface().paint(painter, frame->pos() - pos());
}

frmSplash* frmSplash::s_instance = nullptr;
frmSplash* frmSplash::get() { return platform::loadForm(s_instance); }
frmSplash* frmSplash::current() { return s_instance; }

frmSplash::frmSplash()
    : tmrDance([this] { tmrDance_Timer(); }, kDanceIntervalMs)
{
    setWindowTitle(tr("Brontix 2 - The Return"));
    platform::makeToolWindow(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    // The style's window colour stands for the menu background, for the window and its frames alike.
    m_background = QApplication::palette().color(QPalette::Window);
    screens::setWindowColour(this, m_background);

    lblTitle = screens::place(new QLabel(tr("Brontix 2 - The Return"), this), 16, 8, 273, 27);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(platform::tahoma(14.25, true));

    for (int k = 0; k < 2 * kCharacters; ++k) {
        auto* box = new DanceFrame(this);
        box->setAutoSize(true);
        box->setBackColor(screens::colourValue(m_background));
        box->move(kFirstColumnLeft + kColumnStep * (k % kCharacters), kBaseline);
        imgSplash[static_cast<std::size_t>(k)] = box;
    }
    picDance = new DanceRow(this, {imgSplash.begin(), imgSplash.end()}, m_background);

    cmdExit = screens::place(new QPushButton(tr("Exit"), this), 9, 152, 57, 21);
    cmdStart = screens::place(new QPushButton(tr("Start"), this), 258, 152, 57, 21);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    // Between the two, where the row had room: Exit and Start stay where players know them.
    cmdJoin = screens::place(new QPushButton(tr("Join"), this), 133, 152, 57, 21);
    connect(cmdJoin, &QPushButton::clicked, this, [this] { cmdJoin_Click(); });
    // The recorded matches, in the gap between Join and Start: the row's five places stand 62
    // pixels apart (9, 71, 133, 195, 258), and the three of the others stay where they were.
    cmdReplays = screens::place(new QPushButton(tr("Replays"), this), 195, 152, 57, 21);
    connect(cmdReplays, &QPushButton::clicked, this, [this] { cmdReplays_Click(); });
    setTabOrder(cmdExit, cmdJoin);
    setTabOrder(cmdJoin, cmdReplays);
    setTabOrder(cmdReplays, cmdStart);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_J), QKeySequence(Qt::ALT | Qt::Key_J)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { cmdJoin_Click(); });
    for (const QKeySequence& key : {QKeySequence(Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { cmdReplays_Click(); });
    screens::nameControls({{this, "frmSplash"}, {lblTitle, "lblTitle"}, {cmdExit, "cmdExit"}, {cmdStart, "cmdStart"},
                           {cmdJoin, "cmdJoin"}, {cmdReplays, "cmdReplays"}});
    // Enter and Space press the focused button: on a fresh title that must be Start, not Exit.
    cmdStart->setFocus();
    registerTimer(&tmrDance);
    platform::centreClientOnScreen(this);
}

void frmSplash::Form_Load()
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/brontix2intro.wav")));
}

void frmSplash::showEvent(QShowEvent* event)
{
    platform::Form::showEvent(event);
    // A window shown offscreen (or without a window manager) may never be activated: every show
    // runs the activation steps too, so the dance starts whenever the screen appears.
    Form_Activate();
}

void frmSplash::Form_Activate()
{
    if (isUnloaded())
        return;
    for (int k = 0; k < 2 * kCharacters; ++k) {
        const QString frame = (k < kCharacters) ? QStringLiteral("1.bmp") : QStringLiteral("2.bmp");
        imgSplash[static_cast<std::size_t>(k)]->loadPictureFile(modMain::MediaPath(
            QStringLiteral("characters/") + QLatin1String(kSplashCharacters[k % kCharacters]) + frame),
            modMain::kMaxBitmapSize);
    }
    for (platform::PictureBox* box : imgSplash) {
        MakeTransparent(*box, 0, 0, box->width(), box->height());
        box->setTop(splashFrameTop(box->height()));
    }
    picDance->followFrames();
    tmrDance.setEnabled(true);
}

void frmSplash::tmrDance_Timer()
{
    intDanceFrame = static_cast<std::int16_t>(intDanceFrame + 1);
    if (intDanceFrame == 2)
        intDanceFrame = 0;
    const bool firstShown = intDanceFrame == 1;
    for (int k = 0; k < 2 * kCharacters; ++k)
        imgSplash[static_cast<std::size_t>(k)]->setShown((k < kCharacters) == firstShown);
    picDance->update();
}

void frmSplash::cmdStart_Click()
{
    frmSetup::get()->show();
    unload();
}

void frmSplash::cmdExit_Click() { platform::endProgram(); }

void frmSplash::cmdJoin_Click()
{
    QString why;
    const screens::NetworkWindows* windows = screens::networkWindows(why);
    if (!windows) {
        platform::messageBox(this, why, tr("Brontix 2")); // the title stays
        return;
    }
    windows->showJoin();
    unload();
}

void frmSplash::cmdReplays_Click()
{
    frmReplays::get()->show();
    unload();
}

void frmSplash::MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY)
{
    screens::paintWhite(pic, StartX, StartY, EndX, EndY, screens::colourValue(m_background));
}
