#pragma once

#include <optional>

#include "game/services/remote_config_service.h"

namespace ts {

// The shipped remote configuration: the "server" is remote_config.json in the game's data
// directory, a JSON object (comments allowed) of whole numbers by key, read at every fetch:
//   { "adtimer": 30, "leveltimer": 120 }
// No file fails the fetch with an error; so does a malformed one, after an error in the log
// that names the file and the place.
class LocalRemoteConfig : public RemoteConfigService {
  public:
    static constexpr const char* kFileName = "remote_config.json";

    void SetDefaults(const std::map<std::string, std::int64_t>& defaults,
                     std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheExpiration,
               std::function<void(FetchTaskOutcome)> done) override;
    void Activate(std::function<void()> done) override;
    std::int64_t GetInt64(const std::string& key) const override;
    RemoteFetchInfo Info() const override { return info_; }

  private:
    // The values of the file, or nothing (with the reason logged) when there are none.
    static std::optional<std::map<std::string, std::int64_t>> ReadFile();

    std::map<std::string, std::int64_t> defaults_;
    std::map<std::string, std::int64_t> fetched_;
    std::map<std::string, std::int64_t> active_;
    RemoteFetchInfo info_;
};

}  // namespace ts
