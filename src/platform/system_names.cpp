// Lossless file names: names that do not decode are reached through a handle in /proc/self/fd.
#include "platform/system_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace platform {

namespace {

const QString kHandlePrefix = QStringLiteral("/proc/self/fd/");

// Names given handles so far, both ways; the handles stay open for the program's life.
struct Handles {
    std::map<QByteArray, QString> byName;
    std::map<QString, QByteArray> byPath;
};

Handles& handles()
{
    static Handles h;
    return h;
}

} // namespace

QString fromSystemName(const QByteArray& name)
{
    const QString decoded = QFile::decodeName(name);
    if (QFile::encodeName(decoded) == name)
        return decoded;
    Handles& h = handles();
    if (const auto known = h.byName.find(name); known != h.byName.end())
        return known->second;
    // O_PATH: a handle on the name itself, which neither reads nor blocks (on a FIFO, say).
    const int fd = ::open(name.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return decoded;
    const QString path = kHandlePrefix + QString::number(fd);
    h.byName.emplace(name, path);
    h.byPath.emplace(path, name);
    return path;
}

QByteArray toSystemName(const QString& path)
{
    if (path.startsWith(kHandlePrefix)) {
        const qsizetype end = path.indexOf(QLatin1Char('/'), kHandlePrefix.size());
        const auto known = handles().byPath.find(end < 0 ? path : path.left(end));
        if (known != handles().byPath.end())
            return known->second + (end < 0 ? QByteArray() : QFile::encodeName(path.mid(end)));
    }
    return QFile::encodeName(path);
}

QStringList listSystemNames(const QString& folder, const QByteArray& suffix)
{
    const QByteArray where = toSystemName(folder);
    DIR* dir = ::opendir(where.constData());
    if (!dir)
        return {};
    QStringList paths;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || !name.endsWith(suffix))
            continue;
        paths.append(fromSystemName(where + '/' + name));
    }
    ::closedir(dir);
    return paths;
}

bool removeSystemFile(const QString& path, QString& why)
{
    if (::unlink(toSystemName(path).constData()) == 0)
        return true;
    why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool renameSystemFile(const QString& from, const QString& to, QString& why)
{
    const QByteArray source = toSystemName(from);
    const QByteArray target = toSystemName(to);
    int done = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (done != 0 && errno == EINVAL) { // a file system that cannot refuse to replace: a link cannot replace either
        done = ::link(source.constData(), target.constData());
        if (done == 0 && ::unlink(source.constData()) != 0) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            ::unlink(target.constData());
            return false;
        }
    }
    if (done == 0)
        return true;
    why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

QString executableFolder()
{
    // The kernel's own name for the executable: links resolved, every byte as it is.
    QByteArray exe(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", exe.data(), static_cast<std::size_t>(exe.size()));
    if (length <= 0 || length >= exe.size()) { // no /proc: what Qt makes of argv[0]
        const QString real = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        return real.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(real).absolutePath();
    }
    exe.truncate(length);
    const qsizetype slash = exe.lastIndexOf('/');
    return fromSystemName(slash <= 0 ? QByteArray("/") : exe.left(slash));
}

QStringList commandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fromSystemName(QByteArray(argv[i]));
    return arguments;
}

} // namespace platform
