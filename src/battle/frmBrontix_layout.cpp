// The battle window's controls at their pixel positions: the field (sky, skyline, sprites, wind
// box, scoreboard, indicator, hidden end-of-match table), the control strip, and the five timers.
#include "battle/frmBrontix.h"

#include "battle/battle_pictures.h"
#include "battle/flight_rules.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

constexpr double kLabelPt = 8.25;  // the window's labels and controls
constexpr double kTablePt = 14.25; // the end-of-match table
constexpr int kTrapMs = 20;
constexpr int kPindMs = 125;
constexpr int kMidiMs = 1000;
const QRect kFirstSprite(194, 414, 35, 45); // where the first sprite stands until a round places it

const QColor kTableWords(128, 128, 128);
const QColor kTableValues(255, 255, 255);

// The parent owns the label, and the geometry is in the parent's pixels, not the window's.
QLabel* makeLabel(QWidget* parent, const QString& text, QRect geometry,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // names typed by players are never markup
    label->setGeometry(geometry);
    label->setAlignment(align);
    label->setFont(platform::tahoma(kLabelPt));
    label->setAutoFillBackground(false); // transparent over the surface behind
    return label;
}

// Works on a copy of the label's palette and replaces only WindowText, the role a QLabel draws
// plain text with, so its other colours stay as they were.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// The one-pixel line is drawn inside the given rectangle, so an outline around an icon has to be
// two pixels wider and higher than the icon.
QFrame* makeOutline(QWidget* parent, QRect geometry)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    frame->setGeometry(geometry);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents); // the icon under the frame takes the click
    return frame;
}

platform::PictureBox* makeBox(QWidget* parent, QRect geometry)
{
    auto* box = new platform::PictureBox(parent);
    box->setGeometry(geometry);
    return box;
}

// A hidden store of a projectile's four animation frames.
void makeFrameStore(std::array<platform::PictureBox*, 4>& store, QWidget* parent, int type,
                    const std::array<int, 4>& lefts, int top)
{
    // These boxes are picture holders, never meant to be seen: framesOf picks a store by weapon,
    // and tmrMain_Timer copies the current frame's picture to imgProjectile.
    for (int f = 0; f < 4; ++f) {
        store[f] = makeBox(parent, QRect(lefts[f], top, 12, 12));
        store[f]->setPicture(battlepics::projectileFrame(type, f));
        store[f]->hide();
    }
}

// Callers pass only the horizontal alignment; the top alignment is added here. The font set by
// makeLabel is replaced by the larger table font. The explicit hide keeps the label out of sight
// when the window itself is shown.
QLabel* makeTableLabel(QWidget* parent, const QString& text, QRect geometry, Qt::Alignment align,
                       const QColor& colour)
{
    QLabel* label = makeLabel(parent, text, geometry, align | Qt::AlignTop);
    label->setFont(platform::tahoma(kTablePt, true));
    setTextColour(label, colour);
    label->hide();
    return label;
}

// Resting the pointer on a control of the strip or on the wind box says what it is; each text is
// whole, so that a translation can say it its own way.
void giveTooltips(frmBrontix& b)
{
    const QString angle = frmBrontix::tr("Angle of the throw, in degrees");
    const QString velocity = frmBrontix::tr("Speed of the throw");
    const QString windWay = frmBrontix::tr("Which way the wind blows");
    const QString windStrength = frmBrontix::tr("Strength of the wind");
    const QString fragLimit = frmBrontix::tr("Rounds a side must win to take the match");
    const QString round = frmBrontix::tr("The round being played");
    const QString score = frmBrontix::tr("Rounds won by the left side and by the right side");
    for (QWidget* w : {static_cast<QWidget*>(b.Label3), static_cast<QWidget*>(b.txtAngle)})
        w->setToolTip(angle);
    for (QWidget* w : {static_cast<QWidget*>(b.Label4), static_cast<QWidget*>(b.txtVel)})
        w->setToolTip(velocity);
    b.cmdThrow->setToolTip(frmBrontix::tr("Throw with this angle and velocity"));
    b.picArrow->setToolTip(windWay);
    b.lblWind->setToolTip(windStrength);
    for (QWidget* w : {b.Label2, b.lblFlimit})
        w->setToolTip(fragLimit);
    for (QWidget* w : {b.Label6, b.lblcRound})
        w->setToolTip(round);
    for (QWidget* w : {b.lblScore1, b.lblLeft, b.Label7, b.lblRight})
        w->setToolTip(score);
}

} // namespace

void frmBrontix::buildLayout()
{
    setWindowTitle(tr("Brontix"));
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    platform::centreClientOnScreen(this);
    setFont(platform::tahoma(kLabelPt));

    // ---- The field: the sky, and the skyline exactly over it.
    picBg = makeBox(this, QRect(0, 0, kFieldWidth, kFieldHeight));
    picBg->showSurface(&field.sky);
    makeFrameStore(Projectile, picBg, 0, {393, 411, 430, 449}, 445);
    picBld = makeBox(picBg, QRect(0, 0, kFieldWidth, kFieldHeight));
    picBld->showSurface(&field.skyline);
    picBld->setFillStyle(platform::FillStyle::Solid);
    picBld->setTextFont(platform::tahoma(kLabelPt));
    makeFrameStore(nuke, picBld, 1, {385, 410, 435, 459}, 356);
    makeFrameStore(mag, picBld, 3, {385, 410, 435, 459}, 382);
    makeFrameStore(war, picBld, 2, {385, 410, 435, 459}, 410);

    Player[0] = makeBox(picBld, kFirstSprite);
    Player[0]->showSurface(&field.players[0].pixels);
    field.place(0, kFirstSprite.left(), kFirstSprite.top());
    Player[0]->setBackColor(platform::kWhite);
    Player[0]->setAutoSize(true);

    imgProjectile = new platform::ImageSprite(picBld);
    imgProjectile->move(92, 392);
    imgProjectile->setPicture(Projectile[0]->picture());

    // ---- The wind box and the scoreboard panel.
    picArrow = makeBox(picBld, QRect(634, 5, 84, 30));
    picArrow->setBackColor(platform::kWhite);
    lblWind = makeLabel(picArrow, QString(), QRect(16, 14, 56, 15), Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(lblWind, QColor(224, 224, 224));

    picPlayerpoints = makeBox(picBld, QRect(6, 3, 181, 73));
    picPlayerpoints->setBackColor(platform::kWhite);
    for (int i = 0; i < 4; ++i) {
        lblPlayerPoints[i] = makeLabel(picPlayerpoints, QString(), QRect(4, 3 + 16 * i, 175, 15));
        setTextColour(lblPlayerPoints[i], Qt::white);
        lblPlayerPoints[i]->hide();
    }

    // ---- The turn indicator and the floating points label.
    imgPind = makeBox(picBld, QRect(157, 320, battlepics::kMarkerSize.width(), battlepics::kMarkerSize.height()));
    imgPind->setAutoSize(true);
    imgPind->setPicture(battlepics::pictureOrPlaceholder(modMain::MediaPath(QStringLiteral("pIndication.bmp")),
                                                          battlepics::kMarkerSize));
    imgPind->hide();
    lblPind = makeLabel(picBld, QStringLiteral("player name"), QRect(338, 307, 147, 15),
                        Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(lblPind, Qt::white);
    lblPind->hide();
    lblPoint = makeLabel(picBld, QStringLiteral("points"), QRect(378, 256, 56, 18),
                         Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(lblPoint, Qt::white);
    lblPoint->hide();

    // ---- The end-of-match table, hidden until the match ends.
    lbl1 = makeTableLabel(picBld, tr("Score:"), QRect(272, 40, 65, 25), Qt::AlignLeft, kTableWords);
    lbl2 = makeTableLabel(picBld, QStringLiteral("99"), QRect(344, 40, 25, 25), Qt::AlignHCenter, kTableValues);
    lbl3 = makeTableLabel(picBld, tr("to"), QRect(376, 40, 25, 25), Qt::AlignHCenter, kTableWords);
    lbl4 = makeTableLabel(picBld, QStringLiteral("99"), QRect(408, 40, 25, 25), Qt::AlignHCenter, kTableValues);
    lbl5 = makeTableLabel(picBld, tr("Frags"), QRect(104, 80, 121, 25), Qt::AlignHCenter, kTableWords);
    lbl6 = makeTableLabel(picBld, tr("Points"), QRect(232, 80, 121, 25), Qt::AlignHCenter, kTableWords);
    lbl7 = makeTableLabel(picBld, tr("Accuracy"), QRect(360, 80, 121, 25), Qt::AlignHCenter, kTableWords);
    lbl8 = makeTableLabel(picBld, tr("Name"), QRect(488, 80, 121, 25), Qt::AlignHCenter, kTableWords);
    for (int i = 0; i < 4; ++i) {
        const int top = 112 + 32 * i;
        lblFrags[i] = makeTableLabel(picBld, QString(), QRect(104, top, 121, 25), Qt::AlignHCenter, kTableValues);
        lblPoints[i] = makeTableLabel(picBld, QString(), QRect(232, top, 121, 25), Qt::AlignHCenter, kTableValues);
        lblAccuracy[i] = makeTableLabel(picBld, QString(), QRect(360, top, 121, 25), Qt::AlignHCenter, kTableValues);
        lblName[i] = makeTableLabel(picBld, QString(), QRect(520, top, 193, 25), Qt::AlignLeft, kTableValues);
    }

    // ---- The control strip, in the system's colours.
    picUI = makeBox(this, QRect(0, kFieldHeight, kClientWidth, kClientHeight - kFieldHeight));
    picUI->setBackColor(platform::Surface::fromQRgb(QApplication::palette().color(QPalette::Window).rgb()));
    constexpr int kIconLefts[] = {9, 28, 47, 67};
    for (int j = 0; j < 4; ++j) {
        picSelect[j] = makeBox(picUI, QRect(kIconLefts[j], 14, 14, 14));
        picSelect[j]->setBorderWidth(1);
        picSelect[j]->setPicture(battlepics::projectileIcon(j));
        picSelect[j]->setCursor(Qt::PointingHandCursor);
        if (j > 0)
            picSelect[j]->hide();
    }
    boxSelect = makeOutline(picUI, QRect(8, 13, 16, 16));

    Shape3 = makeOutline(picUI, QRect(103, 14, 71, 18));
    Label2 = makeLabel(picUI, tr(" Frag Limit"), QRect(104, 15, 51, 15));
    lblFlimit = makeLabel(picUI, QString(), QRect(155, 15, 17, 15));
    Shape1 = makeOutline(picUI, QRect(190, 14, 55, 18));
    Label6 = makeLabel(picUI, tr(" Round"), QRect(190, 15, 36, 15));
    lblcRound = makeLabel(picUI, QStringLiteral("1"), QRect(226, 15, 17, 15));
    Shape2 = makeOutline(picUI, QRect(261, 14, 84, 18));
    lblScore1 = makeLabel(picUI, tr(" Score:"), QRect(261, 15, 34, 15));
    lblLeft = makeLabel(picUI, QStringLiteral("0"), QRect(295, 15, 19, 15), Qt::AlignHCenter | Qt::AlignTop);
    Label7 = makeLabel(picUI, tr("to"), QRect(314, 15, 10, 15));
    lblRight = makeLabel(picUI, QStringLiteral("0"), QRect(324, 15, 19, 15), Qt::AlignHCenter | Qt::AlignTop);

    Label3 = makeLabel(picUI, tr("Angle"), QRect(376, 16, 32, 15));
    txtAngle = new QLineEdit(picUI);
    txtAngle->setGeometry(408, 14, 74, 18);
    Label4 = makeLabel(picUI, tr("Velocity"), QRect(497, 16, 43, 15));
    txtVel = new QLineEdit(picUI);
    txtVel->setGeometry(540, 13, 75, 18);
    cmdThrow = new QPushButton(tr("Throw"), picUI);
    cmdThrow->setGeometry(645, 11, 65, 21);
    for (QWidget* w : {static_cast<QWidget*>(txtAngle), static_cast<QWidget*>(txtVel),
                       static_cast<QWidget*>(cmdThrow)})
        w->setFont(platform::tahoma(kLabelPt));
    setTabOrder(txtAngle, txtVel);
    setTabOrder(txtVel, cmdThrow);
    giveTooltips(*this);
    // The names tests and tools find the controls by, whatever language their captions are in.
    const std::pair<QObject*, const char*> named[] = {
        {this, "frmBrontix"}, {lblWind, "lblWind"},     {lblPind, "lblPind"},     {lblPoint, "lblPoint"},
        {lbl1, "lbl1"},       {lbl2, "lbl2"},           {lbl3, "lbl3"},           {lbl4, "lbl4"},
        {lbl5, "lbl5"},       {lbl6, "lbl6"},           {lbl7, "lbl7"},           {lbl8, "lbl8"},
        {Label2, "Label2"},   {lblFlimit, "lblFlimit"}, {Label6, "Label6"},       {lblcRound, "lblcRound"},
        {lblScore1, "lblScore1"}, {lblLeft, "lblLeft"}, {Label7, "Label7"},       {lblRight, "lblRight"},
        {Label3, "Label3"},   {txtAngle, "txtAngle"},   {Label4, "Label4"},       {txtVel, "txtVel"},
        {cmdThrow, "cmdThrow"}};
    for (const auto& [control, name] : named)
        control->setObjectName(QLatin1String(name));
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i);
        lblPlayerPoints[i]->setObjectName(QStringLiteral("lblPlayerPoints") + n);
        lblFrags[i]->setObjectName(QStringLiteral("lblFrags") + n);
        lblPoints[i]->setObjectName(QStringLiteral("lblPoints") + n);
        lblAccuracy[i]->setObjectName(QStringLiteral("lblAccuracy") + n);
        lblName[i]->setObjectName(QStringLiteral("lblName") + n);
    }

    // ---- The other players' sprites, like the first, over everything else on the field.
    for (std::size_t i = 1; i < Player.size(); ++i) {
        Player[i] = makeBox(picBld, Player[0]->geometry());
        Player[i]->showSurface(&field.players[i].pixels);
        movePlayer(static_cast<int>(i), Player[0]->left(), Player[0]->top());
        Player[i]->setBackColor(Player[0]->backColor());
        Player[i]->setAutoSize(true);
        Player[i]->hide();
    }

    // ---- Timers: the window's own, stopped when it unloads.
    // The flight timers' ticks are steps of the match; a driven match takes its steps from its record.
    tmrMain.setHandler([this] {
        if (!isDriven())
            battle.step({model::StepKind::Flight});
    });
    tmrMain.setInterval(flight::kStepMs); // until the calibration retimes it
    tmrCollision.setHandler([this] {
        // A tick inside an impact's pumps does nothing (see tmrCollision_Timer): it is no step.
        if (!isDriven() && !battle.inCollision())
            battle.step({model::StepKind::Collision});
    });
    tmrCollision.setInterval(flight::kCollisionMs);
    tmrTrap.setHandler([this] { tmrTrap_Timer(); });
    tmrTrap.setInterval(kTrapMs);
    // The trap acts only on a key that is down at its tick, so with every key up its ticks would
    // do nothing: they are skipped, and an idle battle sleeps.
    // A playback reads the viewer's taps, which come and go between two ticks: it never sleeps.
    tmrTrap.setDormantWhile([this] { return !isDriven() && !platform::anyKeyDown(); });
    tmrPind.setHandler([this] { tmrPind_Timer(); });
    tmrPind.setInterval(kPindMs);
    tmrMIDI.setHandler([this] { tmrMIDI_Timer(); });
    tmrMIDI.setInterval(kMidiMs);
    tmrDeferredThrow.setHandler([this] { deferredThrow(); });
    tmrDeferredThrow.setInterval(1);
    tmrPlayback.setHandler([this] { tmrPlayback_Timer(); });
    for (platform::Timer* t : {&tmrMain, &tmrCollision, &tmrTrap, &tmrPind, &tmrMIDI, &tmrDeferredThrow, &tmrPlayback})
        registerTimer(t);
    tmrTrap.setEnabled(true);
}
