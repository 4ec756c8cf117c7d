// The network module's entry: the windows the title and the player screens open.
#include "online/lobby.h"
#include "screens/frmHost.h"
#include "screens/frmJoin.h"
#include "screens/frmSplash.h"
#include "screens/network_windows.h"

extern "C" const screens::NetworkWindows* brontix2_network_windows()
{
    // A network match that stops returns to the title, its message over it.
    online::setTitleScreen([]() -> QWidget* {
        frmSplash* title = frmSplash::get();
        title->show();
        return title;
    });
    static const screens::NetworkWindows windows{
        [] { frmHost::get()->show(); },
        [] { frmJoin::get()->show(); },
    };
    return &windows;
}
