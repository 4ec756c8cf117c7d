// Bounded, non-blocking reads of media files.
#include "platform/media_file.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens path for reading when it is a regular file of at most maxBytes; -1 otherwise. O_NONBLOCK
// makes opening a FIFO return at once instead of waiting for a writer; the type is then checked on
// the descriptor itself, so the file cannot be swapped for something else in between.
int openRegular(const QString& path, std::int64_t maxBytes, std::int64_t& size)
{
    if (path.isEmpty())
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        return -1;
    }
    size = st.st_size;
    return fd;
}

// Reads up to limit bytes; false on a read error.
bool readUpTo(int fd, std::int64_t limit, QByteArray& out)
{
    constexpr std::int64_t kStep = 64 * 1024;
    while (out.size() < limit) {
        const std::int64_t want = std::min<std::int64_t>(kStep, limit - out.size());
        const qsizetype at = out.size();
        out.resize(at + want);
        const ssize_t got = ::read(fd, out.data() + at, static_cast<size_t>(want));
        if (got < 0 && errno == EINTR) {
            out.resize(at);
            continue;
        }
        if (got < 0)
            return false;
        out.resize(at + got);
        if (got == 0)
            break; // end of file
    }
    return true;
}

} // namespace

std::optional<QByteArray> readMediaFile(const QString& path, std::int64_t maxBytes)
{
    std::int64_t size = 0;
    const int fd = openRegular(path, maxBytes, size);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(size));
    // One byte beyond the bound tells a file that grew past it since it was measured.
    const bool ok = readUpTo(fd, maxBytes + 1, bytes);
    ::close(fd);
    if (!ok || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> readMediaHead(const QString& path, std::int64_t headBytes, std::int64_t maxBytes)
{
    std::int64_t size = 0;
    const int fd = openRegular(path, maxBytes, size);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    const bool ok = readUpTo(fd, std::min(headBytes, maxBytes), bytes);
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

} // namespace platform
