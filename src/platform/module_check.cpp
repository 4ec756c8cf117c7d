// A module's ELF headers checked against its size, and a trial load in a child process.
#include "platform/module_check.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The program's own ELF header, placed there by the linker: a module must be of the same kind.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace platform::module_detail {

namespace {

// The child's status when the loader refused the module with a reason; any other end is a fault.
constexpr int kRefusedStatus = 3;

// Whether [offset, offset + size) lies within a file of fileSize bytes, without overflowing.
bool withinFile(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize)
{
    return offset <= fileSize && size <= fileSize - offset;
}

bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset)
{
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

ImageCheck checkOpened(int fd, std::uint64_t fileSize)
{
    unsigned char ident[EI_NIDENT] = {};
    if (fileSize < SELFMAG || !readAt(fd, ident, SELFMAG, 0) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return ImageCheck::NotElf;
    ElfW(Ehdr) header;
    if (fileSize < sizeof header || !readAt(fd, &header, sizeof header, 0))
        return ImageCheck::Damaged; // the magic, then the file ends
    const ElfW(Ehdr)& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != own.e_ident[EI_DATA]
        || header.e_machine != own.e_machine)
        return ImageCheck::NotElf; // another machine's: the loader says so
    if (header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0
        || header.e_phnum == PN_XNUM
        || !withinFile(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), fileSize))
        return ImageCheck::Damaged;
    // The loader never reads the section table, but one that runs past the end is a file cut short.
    // (With more sections than e_shnum holds, the first entry holds their number.)
    const std::uint64_t sections = header.e_shnum == 0 && header.e_shoff != 0 ? 1 : header.e_shnum;
    if (sections != 0
        && (header.e_shentsize != sizeof(ElfW(Shdr)) || !withinFile(header.e_shoff, sections * sizeof(ElfW(Shdr)), fileSize)))
        return ImageCheck::Damaged;
    bool loadable = false;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (!readAt(fd, &segment, sizeof segment, header.e_phoff + std::uint64_t{i} * sizeof segment))
            return ImageCheck::Damaged;
        if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC)
            continue;
        // Mapped from the file: a segment running past its end faults when the loader touches it.
        if (!withinFile(segment.p_offset, segment.p_filesz, fileSize) || segment.p_filesz > segment.p_memsz)
            return ImageCheck::Damaged;
        loadable = loadable || segment.p_type == PT_LOAD;
    }
    return loadable ? ImageCheck::Whole : ImageCheck::Damaged;
}

} // namespace

ImageCheck checkImage(const QByteArray& path)
{
    // Not blocking: a FIFO in the module's place must not hold the game at its opening.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ImageCheck::NotElf;
    struct stat info;
    const ImageCheck result = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                                  ? checkOpened(fd, static_cast<std::uint64_t>(info.st_size))
                                  : ImageCheck::NotElf;
    ::close(fd);
    return result;
}

TrialLoad loadInChild(const QByteArray& path, std::chrono::milliseconds limit)
{
    const pid_t child = ::fork();
    if (child < 0)
        return TrialLoad::Loads; // no child to try it in: the game loads it as it always did
    if (child == 0) {
        // Only the loader runs here (the C library resets its own locks in the child), and nothing
        // the game holds is touched. A fault kills the child by its signal, not by a handler of the
        // game's or a sanitizer's, and says nothing on the game's terminal.
        for (const int fault : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS})
            std::signal(fault, SIG_DFL);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        ::_exit(::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL) ? 0 : kRefusedStatus);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return TrialLoad::Loads;
            if (WIFEXITED(status) && WEXITSTATUS(status) == kRefusedStatus)
                return TrialLoad::Refused;
            return TrialLoad::Faulted;
        }
        if (ended < 0 && errno != EINTR)
            return TrialLoad::Loads; // reaped elsewhere: nothing more to learn
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return TrialLoad::Faulted;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace platform::module_detail
