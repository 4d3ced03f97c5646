#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/device.h"

namespace ts {

// The device of headless runs, driven by tests and scenarios. Its wall clock starts at a
// fixed moment, so runs are repeatable, and moves only when told (the headless runner moves
// it with every frame; a scenario can jump it forward).
class HeadlessDevice : public Device {
  public:
    // 2025-01-01 00:00:00 UTC.
    static WallClock::time_point DefaultStart();

    explicit HeadlessDevice(WallClock::time_point start = DefaultStart()) : start_(start) {}

    int systemMemorySizeMB() const override { return memoryMB_; }
    NetworkReachability internetReachability() const override { return reachability_; }
    void OpenAddress(const std::string& address) override { openedAddresses_.push_back(address); }
    void PlayHaptic(HapticPattern pattern) override { haptics_.push_back(pattern); }
    WallClock::time_point Now() const override { return start_ + clockOffset_; }
    void RequestQuit() override { quitRequested_ = true; }

    void SetMemorySize(int megabytes) { memoryMB_ = megabytes; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    // As the system would: every low-memory listener hears it.
    void FireLowMemory();
    void AdvanceClock(WallClock::duration by) { clockOffset_ += by; }
    WallClock::duration clockOffset() const { return clockOffset_; }

    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }
    const std::vector<HapticPattern>& haptics() const { return haptics_; }
    bool quitRequested() const { return quitRequested_; }

  private:
    int memoryMB_ = 4096;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalArea;
    WallClock::time_point start_;
    WallClock::duration clockOffset_{};
    std::vector<std::string> openedAddresses_;
    std::vector<HapticPattern> haptics_;
    bool quitRequested_ = false;
};

}  // namespace ts
