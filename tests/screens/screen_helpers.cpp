// Helpers of the front-end tests.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTest>

namespace screentest {

// Supplies what the screen tests need around them: bitmaps in a temporary folder that becomes the
// program directory, clicks and timed key presses, and a match written straight to the shared
// values. A MediaFolder must exist before a screen scans for characters, and the match must be set
// before the battle is shown, which startBattle does in that order. A failed ASSERT in a helper
// leaves that helper alone; the calling test goes on.
QImage spriteImage(int width, int height, QColor block)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Whole-number division places the block: 35 x 45 gives a start at 8, 11 and a size of 17 x
    // 22, with white left on every side.
    p.fillRect(width / 4, height / 4, width / 2, height / 2, block);
    return image;
}

void writeBitmap(const QString& path, int width, int height, QColor block)
{
    ASSERT_TRUE(spriteImage(width, height, block).save(path, "BMP")) << path.toStdString();
}

MediaFolder::MediaFolder()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("characters"));
    QDir(m_dir.path()).mkpath(QStringLiteral("sounds"));
    platform::setProgramDirectory(m_dir.path());
}

void MediaFolder::addBitmap(const QString& fileName, int width, int height)
{
    writeBitmap(file(QStringLiteral("characters/") + fileName), width, height);
}

void MediaFolder::addCharacter(const QString& name, int width, int height)
{
    for (const char* suffix : {".bmp", "1.bmp", "2.bmp"})
        addBitmap(name + QLatin1String(suffix), width, height);
}

void MediaFolder::addText(const QString& relative, const QByteArray& bytes)
{
    QFile f(file(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

bool shown(const QWidget* window) { return window && window->isVisible(); }

void setUpMatch(int gameType, bool music)
{
    modMain::MatchSettings settings;
    settings.intGameType = static_cast<std::int16_t>(gameType);
    settings.intTimeOfDay = modMain::kDay;
    settings.intWindExtremity = 0; // still air: flights are the same whatever the roll
    settings.blnWindGusts = false;
    settings.blnMusic = music;
    modMain::ApplySettings(settings);
    const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
    // Each side has gameType players: 1 fills slots 0 and 1, 2 fills slots 0 to 3. A larger type
    // would run past the four names.
    for (int i = 0; i < 2 * gameType; ++i) {
        modMain::strPlayerName[static_cast<std::size_t>(i)] = QLatin1String(names[i]);
        modMain::strPlayerCharacter[static_cast<std::size_t>(i)] = QStringLiteral("Classic Brontix");
    }
}

void startBattle(int gameType, bool music)
{
    setUpMatch(gameType, music);
    frmBrontix::get()->show();
}

void tapKey(int virtualKey)
{
    platform::keyDown(virtualKey);
    // The clock must run between press and release, or code that polls the keyboard would never
    // see the key down.
    platform::runFor(20);
    platform::keyUp(virtualKey);
}

} // namespace screentest
