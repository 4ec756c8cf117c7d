// Loads the game's modules with QLibrary, once each, after checking them; they stay loaded until the
// program ends.
#include "platform/module.h"

#include "platform/module_check.h"
#include "platform/system_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <chrono>
#include <map>

namespace platform {

QString moduleDirectory()
{
    return executableFolder() + QStringLiteral("/modules");
}

namespace {

// How long a trial load may take before the module counts as damaged: the module and its libraries
// load in well under a second, even from a sanitizer build on a loaded machine.
constexpr std::chrono::seconds kTrialLoadLimit{20};

// "network" for brontix2-network.so: the module's own name, without the program's prefix.
QString moduleName(const QString& path)
{
    QString name = QFileInfo(path).completeBaseName();
    if (name.startsWith(QLatin1String("brontix2-")))
        name.remove(0, 9);
    return name;
}

// Whether the module at path can be mapped without faulting the loader: its headers lie within the
// file, and it loads in a child process. Otherwise false, with the reason in why.
bool safeToLoad(const QString& path, QString& why)
{
    const QByteArray file = QFile::encodeName(path);
    using namespace module_detail;
    const ImageCheck image = checkImage(file);
    if (image == ImageCheck::NotElf)
        return true; // the loader refuses it with its own reason, without mapping it
    if (image == ImageCheck::Whole && loadInChild(file, kTrialLoadLimit) != TrialLoad::Faulted)
        return true; // a refusal comes again, with its reason, from the load here
    why = QStringLiteral("the %1 module is damaged (reinstall the game)").arg(moduleName(path));
    return false;
}

} // namespace

void* moduleEntry(const QString& path, const char* entry, QString& why)
{
    // The application owns them; deleting a QLibrary leaves its library loaded.
    static std::map<QString, QPointer<QLibrary>> loaded;
    if (!QFileInfo(path).isFile()) {
        why = QStringLiteral("%1 is missing.").arg(path);
        return nullptr;
    }
    QPointer<QLibrary>& library = loaded[path];
    if ((!library || !library->isLoaded()) && !safeToLoad(path, why))
        return nullptr;
    if (!library)
        library = new QLibrary(path, QCoreApplication::instance());
    if (!library->isLoaded() && !library->load()) {
        why = library->errorString();
        return nullptr;
    }
    void* address = reinterpret_cast<void*>(library->resolve(entry));
    if (!address)
        why = QStringLiteral("%1 has no %2.").arg(path, QLatin1String(entry));
    return address;
}

} // namespace platform
