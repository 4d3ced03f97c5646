#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/prefs_file.h"

namespace ts {

// Integers and strings by key, kept in one file (format in prefs_file.h). A key holds one
// kind of value: setting it as the other kind replaces it, and reading it as the other kind
// gives the caller's default, as a missing key does. Nothing reaches the disk until Save.
class PrefsStore {
  public:
    static constexpr const char* kFileName = "prefs.json";

    // Kept in memory only: nothing is read and Save writes nothing.
    PrefsStore() = default;
    // Reads <dataDir>/prefs.json when there is one. A file that cannot be read as a whole is
    // moved aside to "prefs.json.damaged-<UTC time>", an error naming the file and the place
    // is logged, and the store starts empty. A bad entry or section costs only itself: it is
    // dropped with one error each, the file as it was is copied aside under that name, and
    // the rest is kept and saved at once.
    explicit PrefsStore(const std::filesystem::path& dataDir);

    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store, creating the data directory if needed. On failure the error
    // is logged, the previous file is left as it was and false comes back.
    bool Save() const;

    // True once after a save failed (a full or read-only disk), false again until another
    // one does: whoever tells the player takes it, and later failures of the same run
    // stay quiet. Every save tries again either way.
    bool TakeSaveFailure();

    // Empty for a store kept in memory.
    const std::filesystem::path& file() const { return file_; }

  private:
    void Load();
    void MoveAside(const std::string& problem);
    void KeepAsideWithout(const std::vector<std::string>& dropped);

    std::filesystem::path file_;
    PrefMap values_;
    mutable bool saveFailed_ = false;
    bool failureTaken_ = false;
};

}  // namespace ts
