// The game's prefs saved over and over, for the test that kills it at random moments or at
// one chosen system call of a save.
//
//   prefs_save_driver DATA_DIR loop     opens the prefs and saves progress after progress,
//                                       writing "N\n" on the standard output each time a
//                                       save of progress N has returned
//   prefs_save_driver DATA_DIR call K   saves the next progress once, killing itself with
//                                       SIGKILL just before the K-th file system call of the
//                                       save; writes the name of each call it lets through,
//                                       one a line, then "done" when the save returned
//
// The calls are counted by wrapping the C library's file functions in this program, which
// the prefs code, linked in statically, reaches first: no tracer and no preloaded library.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/prefs/prefs.h"
#include "tests/robustness/save_kill/saved_progress.h"

namespace {

bool armed = false;
long killAt = 0;
long calls = 0;

template <class Function>
Function* Real(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) std::abort();
    return reinterpret_cast<Function*>(found);
}

void Say(const std::string& line) {
    static auto* write = Real<ssize_t(int, const void*, size_t)>("write");
    std::string text = line + "\n";
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) std::_Exit(3);
        done += static_cast<std::size_t>(n);
    }
}

// Counts one call of the armed save, dying before the chosen one.
void Count(const char* name) {
    if (!armed) return;
    if (++calls == killAt) raise(SIGKILL);
    Say(name);
}

}  // namespace

extern "C" {

int mkostemp(char* pattern, int flags) {
    static auto* real = Real<int(char*, int)>("mkostemp");
    Count("mkostemp");
    return real(pattern, flags);
}

int mkostemp64(char* pattern, int flags) {
    static auto* real = Real<int(char*, int)>("mkostemp64");
    Count("mkostemp");
    return real(pattern, flags);
}

int open(const char* path, int flags, ...) {
    static auto* real = Real<int(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, unsigned));
        va_end(args);
    }
    Count("open");
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    static auto* real = Real<int(const char*, int, ...)>("open64");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, unsigned));
        va_end(args);
    }
    Count("open");
    return real(path, flags, mode);
}

int fchmod(int fd, mode_t mode) {
    static auto* real = Real<int(int, mode_t)>("fchmod");
    Count("fchmod");
    return real(fd, mode);
}

ssize_t write(int fd, const void* bytes, size_t size) {
    static auto* real = Real<ssize_t(int, const void*, size_t)>("write");
    Count("write");
    return real(fd, bytes, size);
}

int fsync(int fd) {
    static auto* real = Real<int(int)>("fsync");
    Count("fsync");
    return real(fd);
}

int close(int fd) {
    static auto* real = Real<int(int)>("close");
    Count("close");
    return real(fd);
}

int rename(const char* from, const char* to) {
    static auto* real = Real<int(const char*, const char*)>("rename");
    Count("rename");
    return real(from, to);
}

int unlink(const char* path) {
    static auto* real = Real<int(const char*)>("unlink");
    Count("unlink");
    return real(path);
}

}  // extern "C"

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[2] : "";
    if (argc < 3 || (mode != "loop" && mode != "call") || (mode == "call" && argc != 4)) {
        std::fprintf(stderr, "usage: prefs_save_driver DATA_DIR loop | DATA_DIR call K\n");
        return 2;
    }
    ts::Prefs::Open(argv[1]);
    int n = ts::Prefs::GetInt("Stage");
    if (mode == "loop") {
        for (;;) {
            ts::SetProgress(++n);
            if (!ts::Prefs::Save()) return 1;
            Say(std::to_string(n));
        }
    }
    killAt = std::atol(argv[3]);
    ts::SetProgress(n + 1);
    armed = true;
    bool saved = ts::Prefs::Save();
    armed = false;
    Say("done");
    return saved ? 0 : 1;
}
