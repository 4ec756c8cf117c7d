// The small battle of the impact tests: a battle window without a round, drawn by hand.
#include "impact_fixture.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace impacttest {

// The remainder makes neighbouring rows differ where the slower channels repeat: row 300 gives
// (16, 115, 157) and row 301 gives (10, 115, 157). Rows sharing a green value span only four,
// fewer than the seven remainders, so no two rows match.
std::int32_t skyAt(int y) { return platform::rgb(10 + y % 7, 40 + y / 4, 120 + y / 8); }

QImage spritePicture(std::int32_t body, int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    // White marks the pixels that placePlayer later fills with the field behind the sprite, so a
    // body colour must not be white.
    img.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = kBodyLeft; x <= kBodyRight && x < width; ++x)
            img.setPixel(x, y, platform::Surface::toQRgb(body));
    return img;
}

Later::Later(int ms, std::function<void()> action)
    : m_timer(std::make_unique<platform::Timer>())
{
    // The handler lives inside the timer, so it holds a plain pointer. Destroying the Later
    // destroys the timer too, so the object has to outlive the wait.
    platform::Timer* t = m_timer.get();
    t->setHandler([t, action] {
        // Switched off before the action runs, because an action that pumps past another interval
        // could otherwise be entered again.
        t->setEnabled(false);
        action();
    });
    t->setInterval(ms);
    t->setEnabled(true);
}

namespace {

// Fills an empty slot through the reference and leaves an existing control alone; the parent
// widget owns what is made here.
template <class T>
T* ensure(T*& slot, QWidget* parent)
{
    if (!slot)
        slot = new T(parent);
    return slot;
}

void ensureLabels(frmBrontix& f)
{
    for (QLabel** l : {&f.lblPoint, &f.lbl1, &f.lbl2, &f.lbl3, &f.lbl4, &f.lbl5, &f.lbl6, &f.lbl7, &f.lbl8})
        ensure(*l, f.picBld)->hide();
    for (int i = 0; i < 4; ++i)
        for (QLabel** l : {&f.lblFrags[i], &f.lblPoints[i], &f.lblAccuracy[i], &f.lblName[i]})
            ensure(*l, f.picBld)->hide();
    // The points label is centred on a sprite by half this width: for a sprite at left 60, 60 +
    // 17.5 - 28 = 49.5, rounded to even 50.
    if (f.lblPoint->width() != 56)
        f.lblPoint->resize(56, 18);
    for (QLabel** l : {&f.lblLeft, &f.lblRight, &f.lblcRound})
        ensure(*l, &f);
}

// Only what the impact routines touch is made here when the window's own layout has not made it.
void ensureControls(frmBrontix& f)
{
    // Both pictures come first, since the sprites and most labels below take picBld as their
    // parent.
    ensure(f.picBg, &f)->setGeometry(0, 0, frmBrontix::kFieldWidth, frmBrontix::kFieldHeight);
    ensure(f.picBld, &f)->setGeometry(0, 0, frmBrontix::kFieldWidth, frmBrontix::kFieldHeight);
    f.picBld->setFillStyle(platform::FillStyle::Solid);
    for (auto& p : f.Player) {
        ensure(p, f.picBld)->setAutoSize(true);
        p->show();
    }
    ensure(f.imgProjectile, f.picBld);
    ensure(f.picArrow, f.picBld)->show();
    ensure(f.picPlayerpoints, f.picBld)->show();
    ensureLabels(f);
}

void writeBitmap(const QString& path, const QImage& img) { img.save(path, "BMP"); }

} // namespace

void ImpactTest::SetUp()
{
    BrontixTest::SetUp();
    ASSERT_TRUE(media.isValid());
    const QString root = media.path();
    QDir(root).mkpath(QStringLiteral("characters"));
    QDir(root).mkpath(QStringLiteral("sounds"));
    // Each pose has its own body colour, so reading one body pixel tells which pose is showing.
    writeBitmap(root + "/characters/Testy.bmp", spritePicture(kBody));
    writeBitmap(root + "/characters/Testy1.bmp", spritePicture(kPose1));
    writeBitmap(root + "/characters/Testy2.bmp", spritePicture(kPose2));
    QFile::copy(QStringLiteral(BRONTIX_MEDIA_DIR) + "/pIndication.bmp", root + "/pIndication.bmp");
    platform::setProgramDirectory(root);

    modMain::MatchSettings settings; // a still day
    settings.intTimeOfDay = modMain::kDay;
    settings.intWindExtremity = 0;
    settings.blnWindGusts = false;
    settings.blnMusic = false;
    modMain::ApplySettings(settings);
    for (int i = 0; i < 4; ++i) {
        modMain::strPlayerName[i] = QStringLiteral("P%1").arg(i);
        modMain::strPlayerCharacter[i] = QString::fromLatin1(kCharacter);
    }
    // No window exists yet, so this sets only the globals; the takeSettings call below hands them
    // to the new window.
    setGame(1);

    f = new frmBrontix;
    f->takeSettings();
    ensureControls(*f);
    f->tmrCollision.setHandler([this] { f->tmrCollision_Timer(); });
    f->tmrCollision.setInterval(flight::kCollisionMs);

    QImage sky(frmBrontix::kFieldWidth, frmBrontix::kFieldHeight, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            sky.setPixel(x, y, platform::Surface::toQRgb(skyAt(y)));
    f->picBg->setPicture(sky);
    // The skyline starts as an exact copy of the sky, which is what isFree compares against.
    f->picBld->setPicture(f->picBg->image());
    f->intRound = 1;
    f->intRoundsWon.fill(0);
    f->ShowRounds();
    f->intTimeDivisor = flight::kTimeDivisor;
    // Players stand at lefts 60, 230, 400 and 570, all four even in "1 vs 1". This follows the
    // pictures because placePlayer samples picBld.
    for (int i = 0; i < 4; ++i)
        placePlayer(i, 60 + 170 * i, 300);
    placeProjectile(0, 0);
    f->show();
    // Drops whatever the setup played, so a test sees only its own sounds.
    platform::clearAudioLog();
}

void ImpactTest::TearDown()
{
    f = nullptr; // closed and destroyed with every other window
    BrontixTest::TearDown();
}

void ImpactTest::setGame(int gameType)
{
    modMain::intGameType = static_cast<std::int16_t>(gameType);
    modMain::intPlayers = static_cast<std::int16_t>(2 * gameType);
    if (f)
        f->takeSettings();
}

void ImpactTest::drawBuilding(int left, int right, int top)
{
    for (int y = top; y < frmBrontix::kFieldHeight; ++y)
        f->picBld->line(left, y, right, y, kGrey);
}

// Draw buildings before calling this: the background is sampled once, and later changes to picBld
// do not reach the sprite. A fresh picture each time also undoes earlier damage.
void ImpactTest::placePlayer(int i, int left, int top, std::int32_t body)
{
    platform::PictureBox& p = *f->Player[i];
    p.setPicture(spritePicture(body));
    f->movePlayer(i, left, top);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (p.point(x, y) == platform::kWhite)
                p.pset(x, y, f->picBld->point(left + x, top + y));
}

void ImpactTest::placeProjectile(int left, int top)
{
    f->battle.moveProjectile(left, top); // every frame of the banana in hand is 10 x 10
}

void ImpactTest::startFlight(bool flying) { f->battle.setTicking(flying, true); }

// Sky red never exceeds 16, so the grey of a building cannot pass for free sky.
bool ImpactTest::isFree(int x, int y) const { return f->picBld->point(x, y) == f->picBg->point(x, y); }

} // namespace impacttest
