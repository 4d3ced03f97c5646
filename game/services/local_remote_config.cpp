/*
 * Serves whole-number settings in layers: Fetch reads the file into fetched_, Activate copies that
 * into active_, and GetInt64 looks in active_ before defaults_. Freshly fetched values therefore
 * stay invisible until Activate is called. Each completion runs on the calling thread, before the
 * method that took it returns.
 */
#include "game/services/local_remote_config.h"

#include <cstdint>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/resources/json_file.h"
#include "game/services/game_data_dir.h"

namespace ts {

namespace {

// Falls back to the system clock when no device is set, so a fetch can still be stamped.
WallClock::time_point DeviceNow() {
    return Application::device() ? Application::Now() : WallClock::now();
}

}  // namespace

void LocalRemoteConfig::SetDefaults(const std::map<std::string, std::int64_t>& defaults,
                                    std::function<void()> done) {
    defaults_ = defaults;
    done();
}

void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(FetchTaskOutcome)> done) {
    std::optional<std::map<std::string, std::int64_t>> values = ReadFile();
    if (!values) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.failureReason = FetchFailureReason::Error;
        done(FetchTaskOutcome::Faulted);
        return;
    }
    // Replaces the earlier set as a whole, so a key gone from the file is also gone after the next
    // Activate. A failed fetch leaves both fetched_ and fetchTime as they were.
    fetched_ = std::move(*values);
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.failureReason = FetchFailureReason::None;
    info_.fetchTime = DeviceNow();
    done(FetchTaskOutcome::Completed);
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    active_ = fetched_;
    done();
}

std::int64_t LocalRemoteConfig::GetInt64(const std::string& key) const {
    // A stored 0 counts as a value: with adtimer active as 0 and a default of 30, the result is 0.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return 0;
}

std::optional<std::map<std::string, std::int64_t>> LocalRemoteConfig::ReadFile() {
    std::filesystem::path dir = GameDataDir();
    if (dir.empty()) {
        Log::Info("Remote configuration: no data directory, so no remote values");
        return std::nullopt;
    }
    std::filesystem::path file = dir / kFileName;
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        Log::Info("Remote configuration: no " + file.string());
        return std::nullopt;
    }
    try {
        Json document = ParseJson(*text, file.string());
        if (!document.is_object())
            throw std::runtime_error(file.string() + ": expected an object of whole numbers");
        std::map<std::string, std::int64_t> values;
        for (auto it = document.begin(); it != document.end(); ++it) {
            // An unsigned number above INT64_MAX, such as 9223372036854775808, also passes
            // is_number_integer, but converting it to a signed value would change it.
            bool tooLarge = it.value().is_number_unsigned() &&
                            it.value().get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
            // One bad value rejects the whole file, so a fetch never delivers part of it.
            if (!it.value().is_number_integer() || tooLarge)
                throw std::runtime_error(file.string() + ": " + it.key() +
                                         ": expected a whole number of 64 bits");
            values[it.key()] = it.value().get<std::int64_t>();
        }
        return values;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
}

}  // namespace ts
