// Names as the system gives them (the executable's folder, the command line) turned into the file
// names the game's file functions take, without losing a byte: a folder whose name is not valid
// UTF-8 must still be found.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// The file name the system calls name. Decoded as it is when decoding loses nothing (every valid
// UTF-8 name). Otherwise, when name reaches an existing file or folder, "/proc/self/fd/N", the
// program's own handle on it, which reaches the same file or folder under any file function (the
// handle stays open while the program runs; the same name gives the same handle). Otherwise decoded
// with its undecodable bytes replaced, to be reported as missing.
QString fromSystemName(const QByteArray& name);
// The system's name for a file name fromSystemName gave (a handle's own folder named again as the
// system names it), or as QFile::encodeName gives it.
QByteArray toSystemName(const QString& path);

// The entries of folder whose names end with suffix, each as fromSystemName gives folder/name
// (so one whose name does not decode is still read, renamed and deleted as itself), unsorted.
// Empty when the folder cannot be read.
QStringList listSystemNames(const QString& folder, const QByteArray& suffix);
// Deletes a file, by the system's name for path; false with the system's reason in why.
bool removeSystemFile(const QString& path, QString& why);
// Renames a file, never over another one; false with the system's reason in why.
bool renameSystemFile(const QString& from, const QString& to, QString& why);

// The folder of the running executable, symbolic links resolved, as fromSystemName gives it.
QString executableFolder();

// argv[0] .. argv[argc - 1], each as fromSystemName gives it: the command line as QApplication has
// left it (its own options taken out).
QStringList commandLine(int argc, char* argv[]);

} // namespace platform
