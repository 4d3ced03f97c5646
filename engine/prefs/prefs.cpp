/*
 * Forwards the static preference calls to a single process-wide PrefsStore, made on first use.
 */
#include "engine/prefs/prefs.h"

namespace ts {

namespace {
PrefsStore& Current() {
    static PrefsStore store;
    return store;
}
}  // namespace

void Prefs::Open(const std::filesystem::path& dataDir) {
    // Assigns over the same object, so a reference taken earlier from Store stays valid and now
    // shows the new store. Save is not called first; changes to the old store that must last need
    // saving before the switch.
    Current() = PrefsStore(dataDir);
}

void Prefs::OpenInMemory() {
    Current() = PrefsStore();
}

PrefsStore& Prefs::Store() {
    return Current();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Current().GetInt(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Current().SetInt(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Current().SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Current().HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Current().DeleteKey(key);
}

void Prefs::DeleteAll() {
    Current().DeleteAll();
}

bool Prefs::Save() {
    return Current().Save();
}

}  // namespace ts
