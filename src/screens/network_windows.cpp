// Finds the network windows: handed over, or in the module in the program's modules folder.
#include "screens/network_windows.h"

#include "platform/module.h"

#include <QCoreApplication>

namespace screens {

namespace {

// Returns the pointer itself by reference, so useNetworkWindows() writes the same slot that
// networkWindows() reads.
const NetworkWindows*& handedOver()
{
    static const NetworkWindows* windows = nullptr;
    return windows;
}

} // namespace

const NetworkWindows* networkWindows(QString& why)
{
    // Windows handed over win, and the module is then not looked for.
    if (const NetworkWindows* windows = handedOver())
        return windows;
    const QString path = platform::moduleDirectory() + QLatin1Char('/') + QLatin1String(kNetworkModule);
    QString fault;
    void* entry = platform::moduleEntry(path, "brontix2_network_windows", fault);
    if (!entry) {
        why = QCoreApplication::translate("lobby", "Network play is not available on this computer: %1").arg(fault);
        return nullptr;
    }
    // The cast takes its type from the declaration in the header, which the module's entry must
    // match. On this path why stays unchanged.
    return reinterpret_cast<decltype(&brontix2_network_windows)>(entry)();
}

void useNetworkWindows(const NetworkWindows* windows) { handedOver() = windows; }

} // namespace screens
