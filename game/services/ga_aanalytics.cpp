/*
 * Turns level and ad moments into analytics calls. The three level methods send a progression
 * event and then pass a suffixed name to GA_CustomDesingEvent, which sends it to two services. For
 * "lvl_3", a start gives the progression "lvl_3" and the design event "lvl_3_start". Each service
 * call has its own CallService guard, so one failure does not hold back the next call.
 */
#include "game/services/ga_aanalytics.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/prefs.h"
#include "game/services/analytics_services.h"
#include "game/services/service_call.h"

namespace ts {

namespace {

void Progression(ProgressionStatus status, const std::string& level) {
    CallService([&] { AnalyticsServices::GameAnalytics().ProgressionEvent(status, level); });
}

}  // namespace

void GA_Aanalytics::GA_LevelStartEvent(const std::string& level) {
    Progression(ProgressionStatus::Start, level);
    GA_CustomDesingEvent(level + "_start");
}

void GA_Aanalytics::GA_LevelCompleteEvent(const std::string& level) {
    // Written first and outside any service guard, so the completion is recorded before analytics
    // is involved. "lvl_3" sets the key "lvl_3_completed".
    Prefs::SetInt(level + "_completed", 1);
    Progression(ProgressionStatus::Complete, level);
    GA_CustomDesingEvent(level + "_comp");
}

void GA_Aanalytics::GA_LevelFailEvent(const std::string& level) {
    Progression(ProgressionStatus::Fail, level);
    GA_CustomDesingEvent(level + "_fail");
}

void GA_Aanalytics::GA_CustomDesingEvent(const std::string& eventName) {
    // Two guards: the device-analytics copy goes out even when the first service fails.
    CallService([&] { AnalyticsServices::GameAnalytics().DesignEvent(eventName); });
    // dump() throws on a name that is not valid UTF-8, so it is called inside the guard along with
    // the service.
    CallService([&] {
        // The name as a JSON string: in double quotes, with any quote inside escaped.
        AnalyticsServices::DeviceAnalytics().ReportEvent("GameData",
                                                         nlohmann::json(eventName).dump());
    });
}

void GA_Aanalytics::GA_RewardedAdShowEvent(const std::string& sdkName) {
    CallService([&] {
        AnalyticsServices::GameAnalytics().AdEvent(AdAction::Show, AdType::RewardedVideo, sdkName,
                                                   "Rewarded");
    });
}

}  // namespace ts
