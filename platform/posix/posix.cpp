// File, path, clock and debug services shared by both backends.
#include "platform/posix/posix.h"

#include "platform/platform.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

uint32_t posixMonotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void posixSleepMs(uint32_t ms) {
    timespec ts{};
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

std::string posixProgramPath() {
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return std::string();
    return std::string(buf, static_cast<size_t>(n));
}

bool posixDebugEnabled() {
    const char* v = std::getenv("GLIMBO_DEBUG");
    return v && std::strcmp(v, "1") == 0;
}

void posixWriteStderr(const char* text) {
    size_t len = std::strlen(text);
    while (len > 0) {
        ssize_t n = write(STDERR_FILENO, text, len);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        len -= static_cast<size_t>(n);
    }
}

void POSIXRANDOM::seed(uint64_t s) {
    state = 0;
    inc = (s << 1u) | 1u;
    next();
    state += s;
    next();
}

uint32_t POSIXRANDOM::next() {
    uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint64_t posixRandomSeed() {
    const char* v = std::getenv("GLIMBO_SEED");
    if (v && *v) {
        char* end = nullptr;
        errno = 0;
        unsigned long long s = std::strtoull(v, &end, 10);
        if (errno == 0 && end && *end == 0) return s;
    }
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return uint64_t(ts.tv_sec) * 1000000007ULL ^ uint64_t(ts.tv_nsec) ^ uint64_t(getpid());
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

void platFileSetUp() {
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

PLATFILE platFileOpen(const char* path, PLATOPEN mode, PLATFILEERR* err) {
    if (err) *err = PLATFILE_OK;
    if (!path || !*path) {
        if (err) *err = PLATFILE_NOT_FOUND;
        return 0;
    }
    int flags = O_CLOEXEC;
    switch (mode) {
    case PLATOPEN_READ: flags |= O_RDONLY; break;
    case PLATOPEN_READWRITE: flags |= O_RDWR; break;
    case PLATOPEN_CREATE: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    default:
        if (err) *err = PLATFILE_FAILED;
        return 0;
    }
    int fd;
    do {
        fd = open(path, flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (err) *err = errno == ENOENT ? PLATFILE_NOT_FOUND : PLATFILE_FAILED;
        return 0;
    }
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) { // a folder or a device is no file
        close(fd);
        if (err) *err = PLATFILE_FAILED;
        return 0;
    }
    // fd + 1, so that descriptor 0 is never the "no file" handle.
    return static_cast<PLATFILE>(fd) + 1;
}

static int fdOf(PLATFILE f) { return static_cast<int>(f - 1); }

void platFileClose(PLATFILE f) {
    if (f > 0) close(fdOf(f));
}

static uint64_t s_reads = 0;

uint64_t posixFileReads() { return s_reads; }

int64_t platFileRead(PLATFILE f, void* dst, int64_t count) {
    if (f <= 0 || count < 0) return -1;
    int64_t done = 0;
    char* p = static_cast<char*>(dst);
    while (done < count) {
        ssize_t n = read(fdOf(f), p + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return done > 0 ? done : -1;
        if (n == 0) break;
        done += n;
    }
    if (done > 0) ++s_reads;
    return done;
}

int64_t platFileWrite(PLATFILE f, const void* src, int64_t count) {
    if (f <= 0 || count < 0) return -1;
    int64_t done = 0;
    const char* p = static_cast<const char*>(src);
    while (done < count) {
        ssize_t n = write(fdOf(f), p + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return done > 0 ? done : -1;
        done += n;
    }
    return done;
}

int64_t platFileSeek(PLATFILE f, int64_t offset, int whence) {
    if (f <= 0) return -1;
    int w = whence == 0 ? SEEK_SET : whence == 1 ? SEEK_CUR : whence == 2 ? SEEK_END : -1;
    if (w < 0) return -1;
    off_t r = lseek(fdOf(f), static_cast<off_t>(offset), w);
    return r < 0 ? -1 : static_cast<int64_t>(r);
}

int64_t platFileSize(PLATFILE f) {
    if (f <= 0) return -1;
    struct stat st{};
    if (fstat(fdOf(f), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

static POSIXFILESYNCS s_syncs;

POSIXFILESYNCS posixFileSyncs() { return s_syncs; }
void posixResetFileSyncs() { s_syncs = POSIXFILESYNCS(); }

bool platFileFlush(PLATFILE f) {
    if (f <= 0) return false;
    ++s_syncs.files;
    return fsync(fdOf(f)) == 0;
}

bool platFileDelete(const char* path) { return path && unlink(path) == 0; }

bool platFileRename(const char* from, const char* to) {
    if (!from || !to) return false;
    ++s_syncs.renames;
    return rename(from, to) == 0;
}

bool platFolderFlush(const char* path) {
    if (!path || !*path) return false;
    const char* slash = std::strrchr(path, '/');
    const std::string folder = !slash ? std::string(".") : slash == path ? std::string("/") : std::string(path, slash);
    int fd;
    do {
        fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    ++s_syncs.folders;
    const bool ok = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return ok;
}

// ---------------------------------------------------------------------------
// Single instance
// ---------------------------------------------------------------------------

static int s_lockFd = -1;   // POSIX_LOCK_FILE, locked
static int s_folderFd = -1; // the install folder, locked

namespace {

// Keeps an exclusive lock on the file opened as fd in *kept; false (and fd
// closed) when another process holds it. No file, or a lock that the file
// system refuses, leaves *kept as it was.
bool keepLock(int fd, int* kept) {
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        *kept = fd;
        return true;
    }
    const int reason = errno; // close may change errno
    close(fd);
    return reason != EWOULDBLOCK;
}

} // namespace

PLATLOCK posixSingleInstanceLock(const char* installDir) {
    if (s_lockFd >= 0 || s_folderFd >= 0) return PLATLOCK_OK;
    // The locks are the install folder's own, the folder and a file beside
    // the save: every path to the folder (a link, a relative one) and every
    // environment reaches the same ones, so one folder is one game. The
    // folder's lock holds where save.lock cannot be opened (a link, a file
    // of another user); the file's where a folder cannot be locked (some
    // network file systems). Both are taken when they can be, so two games
    // that reach different ones still meet on the other.
    const std::string folder = installDir && *installDir ? installDir : ".";
    const std::string path = folder + "/" + POSIX_LOCK_FILE;
    if (!keepLock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), &s_folderFd)) return PLATLOCK_TAKEN;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A folder the game may not write to can still hold the file from before.
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (!keepLock(fd, &s_lockFd)) {
        posixSingleInstanceUnlock();
        return PLATLOCK_TAKEN;
    }
    if (s_lockFd >= 0 || s_folderFd >= 0) return PLATLOCK_OK;
    // Nothing to lock: a folder that nothing can be written to may still run
    // its game, one that a second game could write to may not.
    return access(folder.c_str(), W_OK) == 0 ? PLATLOCK_UNAVAILABLE : PLATLOCK_OK;
}

void posixSingleInstanceUnlock() {
    for (int* fd : {&s_lockFd, &s_folderFd}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
}
