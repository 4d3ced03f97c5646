#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/app/device.h"

namespace ts {

// How the fetch task itself ended.
enum class FetchTaskOutcome { Canceled, Faulted, Completed };
// What the service knows about its latest fetch.
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

struct RemoteFetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    WallClock::time_point throttledEndTime{};
    WallClock::time_point fetchTime{};
};

// Remote configuration: values fetched from a server, used once activated. Completions may
// be called on another thread.
class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;
    virtual void SetDefaults(const std::map<std::string, std::int64_t>& defaults,
                             std::function<void()> done) = 0;
    virtual void Fetch(std::chrono::seconds cacheExpiration,
                       std::function<void(FetchTaskOutcome)> done) = 0;
    virtual void Activate(std::function<void()> done) = 0;
    // The active value, else the default, else 0.
    virtual std::int64_t GetInt64(const std::string& key) const = 0;
    virtual RemoteFetchInfo Info() const = 0;
};

}  // namespace ts
