// Loads the game's modules with QLibrary, once each; they stay loaded until the program ends.
#include "platform/module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <map>

namespace platform {

QString moduleDirectory()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QString real = exe.canonicalFilePath();
    const QString folder = real.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(real).absolutePath();
    return folder + QStringLiteral("/modules");
}

void* moduleEntry(const QString& path, const char* entry, QString& why)
{
    // The application owns them; deleting a QLibrary leaves its library loaded.
    static std::map<QString, QPointer<QLibrary>> loaded;
    if (!QFileInfo(path).isFile()) {
        why = QStringLiteral("%1 is missing.").arg(path);
        return nullptr;
    }
    QPointer<QLibrary>& library = loaded[path];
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
