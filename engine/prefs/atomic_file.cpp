/*
 * Writes files through POSIX calls in two ways: replacing a whole file through a flushed temporary
 * and a rename, or appending in place. WriteAll serves both. Errors come back as text and an empty
 * optional means success. RemoveLeftoverTemporaries finds temporaries by the name pattern that
 * WriteFlushed gives them, so the two must change together.
 */
#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ts {

namespace {

// The error number comes in as an argument, so the string building here cannot overwrite errno
// before it is read.
std::string Failure(const std::filesystem::path& file, const char* step, int error) {
    return file.string() + ": " + step + ": " + std::strerror(error);
}

std::optional<std::string> WriteAll(int fd, const std::filesystem::path& file,
                                    std::string_view bytes) {
    // write may take fewer bytes than asked, so what it took is dropped and the rest tried again;
    // a call interrupted by a signal is simply repeated.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Failure(file, "write", errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return std::nullopt;
}

// A file of its own, made fresh: a name planted beforehand (a link to a file elsewhere, say)
// is never opened, only passed over.
std::optional<std::string> WriteFlushed(std::filesystem::path& tmp, std::string_view bytes) {
    std::string name = tmp.string() + "-XXXXXX";
    // mkostemp fills in the six X characters inside name itself. The result goes back through tmp,
    // because the caller needs the real name to rename or unlink the file.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return Failure(tmp, "create", errno);
    tmp = name;
    std::optional<std::string> error;
    // mkostemp creates the file readable by its owner only; fchmod widens that and is not subject
    // to the umask.
    if (::fchmod(fd, 0644) != 0) error = Failure(tmp, "chmod", errno);
    if (!error) error = WriteAll(fd, tmp, bytes);
    // The contents must be on disk before the rename, or a power cut could leave the final name
    // pointing at missing data.
    if (!error && ::fsync(fd) != 0) error = Failure(tmp, "fsync", errno);
    // The descriptor is closed whatever happened before, and an earlier error is kept over one
    // from close.
    if (::close(fd) != 0 && !error) error = Failure(tmp, "close", errno);
    return error;
}

// Makes the rename itself survive a power cut. Some file systems cannot sync a directory;
// the new contents are in place by then either way, so that is not a failure.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::filesystem::path TemporaryFileFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path,
                                                 std::string_view bytes) {
    std::filesystem::path tmp = TemporaryFileFor(path);
    std::optional<std::string> error = WriteFlushed(tmp, bytes);
    if (!error && std::rename(tmp.c_str(), path.c_str()) != 0)
        error = Failure(path, "rename", errno);
    if (error) {
        ::unlink(tmp.c_str());
        return error;
    }
    SyncFolder(path.parent_path());
    return std::nullopt;
}

std::optional<std::string> AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    // O_APPEND puts each write at the current end of the file. Nothing is rolled back: after a
    // failure part-way, the bytes already written stay.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(path, "open", errno);
    std::optional<std::string> error = WriteAll(fd, path, bytes);
    if (::close(fd) != 0 && !error) error = Failure(path, "close", errno);
    return error;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::string prefix = TemporaryFileFor(path).filename().string();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // The 7 is the dash and six characters: for prefs.json, "prefs.json.tmp-a1B2c3" goes and
        // "prefs.json.tmp-old" stays. A save of the same path still under way would lose its
        // temporary too, so this must not run alongside one.
        if (name == prefix || (name.starts_with(prefix + "-") && name.size() == prefix.size() + 7))
            ::unlink(entry.path().c_str());
    }
}

}  // namespace ts
