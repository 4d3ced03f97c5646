#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ts {

namespace {

std::string Failure(const std::filesystem::path& file, const char* step, int error) {
    return file.string() + ": " + step + ": " + std::strerror(error);
}

std::optional<std::string> WriteAll(int fd, const std::filesystem::path& file,
                                    std::string_view bytes) {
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

std::optional<std::string> WriteFlushed(const std::filesystem::path& file, std::string_view bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(file, "open", errno);
    std::optional<std::string> error = WriteAll(fd, file, bytes);
    if (!error && ::fsync(fd) != 0) error = Failure(file, "fsync", errno);
    if (::close(fd) != 0 && !error) error = Failure(file, "close", errno);
    return error;
}

// Makes the rename itself survive a power cut. Some file systems cannot sync a directory;
// the new contents are in place by then either way, so that is not a failure.
void SyncFolder(const std::filesystem::path& folder) {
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

}  // namespace ts
