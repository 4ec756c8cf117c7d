// The network module's entry: the windows the title and the player screens open.
#include "screens/frmHost.h"
#include "screens/frmJoin.h"
#include "screens/network_windows.h"

extern "C" const screens::NetworkWindows* brontix2_network_windows()
{
    static const screens::NetworkWindows windows{
        [] { frmHost::get()->show(); },
        [] { frmJoin::get()->show(); },
    };
    return &windows;
}
