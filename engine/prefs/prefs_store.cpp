/*
 * Loads integers and strings from one file into a map when the store is built, answers reads and
 * writes from that map, and puts it back on disk only in Save. A missing or unreadable file leaves
 * the map empty, one that fails to decode is also renamed out of the way, and one with bad entries
 * is copied aside and then saved without them. Save records a failure in a flag that
 * TakeSaveFailure reports later.
 */
#include "engine/prefs/prefs_store.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log/log.h"
#include "engine/prefs/atomic_file.h"

namespace ts {

namespace {

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // Year first and fixed width, so names sort by time; the fifteen characters fit the buffer.
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A name next to `file` that nothing uses yet, so two damaged files in one second both stay.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::filesystem::path base = file;
    base += ".damaged-";
    base += UtcStamp();
    std::filesystem::path name = base;
    // The first name tried has no number; if it is taken, the same name with -2 is tried, then -3,
    // and so on.
    for (int n = 2; std::filesystem::exists(name); ++n) {
        name = base;
        name += '-';
        name += std::to_string(n);
    }
    return name;
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : file_(dataDir / kFileName) {
    Load();
}

void PrefsStore::Load() {
    RemoveLeftoverTemporaries(file_);
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(file_, ec);
    // No file is no error: the store stays empty and nothing is logged.
    if (!std::filesystem::exists(status)) return;
    std::ifstream in(file_, std::ios::binary);
    std::string text;
    // A directory can open as a stream on some systems and fail only when read, so the file type
    // is checked as well.
    if (std::filesystem::is_regular_file(status) && in)
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!std::filesystem::is_regular_file(status) || !in || in.bad()) {
        Log::Error("prefs: " + file_.string() + ": cannot be read; starting from defaults");
        return;
    }
    DecodedPrefs decoded;
    try {
        decoded = DecodePrefs(text);
    } catch (const PrefsFormatError& e) {
        MoveAside(e.what());
        return;
    }
    values_ = std::move(decoded.values);
    // values_ must be set before this call, because it saves the store; only `values` was moved
    // out, so `dropped` is still whole.
    if (!decoded.dropped.empty()) KeepAsideWithout(decoded.dropped);
}

void PrefsStore::MoveAside(const std::string& problem) {
    std::filesystem::path aside = AsideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    std::string whereTo = ec ? "could not be moved aside (" + ec.message() + ")"
                             : "moved aside to " + aside.filename().string();
    Log::Error("prefs: " + file_.string() + ": " + problem + "; " + whereTo +
               "; starting from defaults");
}

// The file stays where it is until the store replaces it, so a crash before that loses
// nothing; the copy keeps the dropped values for whoever wants them back.
void PrefsStore::KeepAsideWithout(const std::vector<std::string>& dropped) {
    std::filesystem::path aside = AsideName(file_);
    std::error_code ec;
    std::filesystem::copy_file(file_, aside, ec);
    std::string kept = ec ? "the file could not be copied aside (" + ec.message() + ")"
                          : "the file as it was is in " + aside.filename().string();
    for (const std::string& problem : dropped)
        Log::Error("prefs: " + file_.string() + ": " + problem +
                   "; dropped, the game's default is used instead; " + kept);
    // If the copy failed, the file on disk is the only one that still holds the dropped values, so
    // it is not rewritten here. This save can fail while the store is being built, and
    // TakeSaveFailure then reports it.
    if (!ec) Save();
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    // Looked up first because erasing by string_view directly needs C++23, while find takes one
    // through the map's transparent comparison.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PrefsStore::DeleteAll() {
    values_.clear();
}

bool PrefsStore::Save() const {
    if (file_.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        Log::Error("prefs: cannot save " + file_.string() + ": " + file_.parent_path().string() +
                   ": " + ec.message());
        saveFailed_ = true;
        return false;
    }
    if (std::optional<std::string> error = ReplaceFileAtomically(file_, EncodePrefs(values_))) {
        Log::Error("prefs: cannot save " + file_.string() + ": " + *error);
        saveFailed_ = true;
        return false;
    }
    return true;
}

bool PrefsStore::TakeSaveFailure() {
    // Neither flag is ever cleared, so a store reports at most one failure in its life, whatever
    // later saves do.
    if (!saveFailed_ || failureTaken_) return false;
    failureTaken_ = true;
    return true;
}

}  // namespace ts
