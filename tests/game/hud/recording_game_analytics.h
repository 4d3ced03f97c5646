#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/game_analytics_service.h"

namespace ts {

// What the game told the game-analytics service, in order.
struct GameAnalyticsRecord {
    std::vector<std::string> designEvents;
    std::vector<std::string> failedLevels;
    std::vector<std::string> completedLevels;
};

// A game-analytics service that keeps what it is sent, for tests to read.
class RecordingGameAnalytics : public GameAnalyticsService {
  public:
    explicit RecordingGameAnalytics(std::shared_ptr<GameAnalyticsRecord> record)
        : record_(std::move(record)) {}

    void Initialize() override {}
    void ProgressionEvent(ProgressionStatus status, const std::string& progression) override {
        if (status == ProgressionStatus::Fail) record_->failedLevels.push_back(progression);
        if (status == ProgressionStatus::Complete) record_->completedLevels.push_back(progression);
    }
    void DesignEvent(const std::string& eventName) override {
        record_->designEvents.push_back(eventName);
    }
    void AdEvent(AdAction, AdType, const std::string&, const std::string&) override {}
    void ImpressionRevenue(const AdImpression&) override {}

  private:
    std::shared_ptr<GameAnalyticsRecord> record_;
};

}  // namespace ts
