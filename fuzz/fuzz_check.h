// The fuzz targets' checks: a property that fails aborts the run with its file and line, so
// libFuzzer keeps the input as a crash.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);      \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzzsupport {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder for the files a run writes, in memory when the system has /dev/shm: rewriting a file on
// ext4 flushes it to disk at every run.
inline QString scratchFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/brontix2-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/brontix2-fuzz-XXXXXX"));
    return dir.path();
}

// Replaces the file at path with bytes: the input as the program under test will read it.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

} // namespace fuzzsupport
