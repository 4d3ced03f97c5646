#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/data_dir.h"
#include "engine/prefs/prefs_store.h"

namespace ts {

// The game's preferences, as game code reads and writes them. They live in the store that
// Open chose; until then, in a store kept in memory only. Saving is explicit: Save, and the
// platform's own call when the game quits or loses focus.
class Prefs {
  public:
    // Reads <dataDir>/prefs.json (see PrefsStore) and makes it the store from now on.
    static void Open(const std::filesystem::path& dataDir);
    // A fresh store in memory only, for runs that must leave nothing behind.
    static void OpenInMemory();
    static PrefsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace ts
