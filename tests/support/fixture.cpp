// Shared test fixture.
#include "fixture.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace testsupport {

QStringList& messageBoxes()
{
    static QStringList boxes;
    return boxes;
}

void recordMessageBox(const QString& text, const QString& title)
{
    messageBoxes().append(title + QStringLiteral(": ") + text);
}

void resetProgram()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    platform::runFor(1); // let closed windows be destroyed at the top of the loop
    // Owned windows go with their owners: delete only the windows nobody owns, watching each one
    // so that a window an earlier deletion took along is skipped.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    platform::resetProgramEnded();
    platform::releaseAllKeys();
    platform::clearAudioLog();
    platform::setRandomBase(0);
    platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    modMain::ResetState();
    messageBoxes().clear();
}

static QString relativeToProgram(QString path)
{
    const QString dir = platform::programDirectory() + QLatin1Char('/');
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.startsWith(dir) ? path.mid(dir.size()) : path;
}

QStringList soundsPlayed()
{
    QStringList out;
    for (const auto& r : platform::audioLog())
        if (r.kind == platform::AudioRequest::Kind::Sound)
            out.append(relativeToProgram(r.text));
    return out;
}

QStringList mediaCommands()
{
    QStringList out;
    for (const auto& r : platform::audioLog())
        if (r.kind == platform::AudioRequest::Kind::Command)
            out.append(r.text);
    return out;
}

void BrontixTest::SetUp() { resetProgram(); }
void BrontixTest::TearDown() { resetProgram(); }

} // namespace testsupport
