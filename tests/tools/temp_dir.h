/*
 * Creates a uniquely named folder under the system's temporary directory, lets a test write files
 * beneath it, and deletes the whole tree when the object goes out of scope.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ts::bake {

// A fresh folder per test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tensteps-bake-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, hence the
        // non-const string.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path Write(const std::filesystem::path& relative,
                                const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace ts::bake
