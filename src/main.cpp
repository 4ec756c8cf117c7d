// Brontix 2: starts the platform services and opens the title screen.
#include "platform/audio.h"
#include "platform/keyboard.h"
#include "platform/probe.h"
#include "platform/system.h"
#include "screens/frmSplash.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brontix 2"));
    // Windows end the program by the game's own rules, not whenever the last one happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFirstFrameProbe();
    platform::loadFonts();
    platform::installKeyboard();
    platform::audioInit();
    platform::randomize();

    frmSplash::get()->show();
    const int result = platform::programEnded() ? 0 : QApplication::exec();
    platform::audioShutdown();
    return result;
}
