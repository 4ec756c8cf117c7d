// Helpers of the front-end tests: fixture bitmaps in a temporary media folder, clicks, and a
// battle started the way the player screen starts it.
#pragma once

#include "support/fixture.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QAbstractButton;
class QWidget;

namespace screentest {

// A bitmap of the given size: white (transparent) with a solid block in its middle.
QImage spriteImage(int width, int height, QColor block = QColor(200, 40, 40));
void writeBitmap(const QString& path, int width, int height, QColor block = QColor(200, 40, 40));

// A media folder of our own in a temporary directory, made the program directory.
class MediaFolder {
public:
    MediaFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    // characters/<fileName>, a bitmap of the given size.
    void addBitmap(const QString& fileName, int width = 35, int height = 45);
    // A whole character: <name>.bmp, <name>1.bmp and <name>2.bmp.
    void addCharacter(const QString& name, int width = 35, int height = 45);
    void addText(const QString& relative, const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
};

void click(QAbstractButton* button);
// Shown and not hidden.
bool shown(const QWidget* window);

// The roster and settings of a match as the options and player screens leave them.
void setUpMatch(int gameType, bool music);
// Starts the battle as the player screen does, with the match set up above.
void startBattle(int gameType = 1, bool music = false);

// Holds a key for one trap tick (20 ms) and lets it go.
void tapKey(int virtualKey);

class ScreenTest : public testsupport::BrontixTest {};

} // namespace screentest
