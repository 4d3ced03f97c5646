#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/script.h"
#include "game/services/ad_records.h"

namespace ts {

template <class T>
class Describer;

// Every reward the player earns by watching a video goes through here: a caller hands over
// a reward handler, a video is shown (by the mediation service, else by the second
// network), and the handler runs on the main thread once the player has earned the reward
// (never when no video could be shown, it was closed early or failed). Also keeps the
// interval flag canShowAd and reports the revenue of every paid impression. Persists
// across scene loads; a later instance destroys its own scene object.
class AdsManager : public Script {
  public:
    // The reward handler of one request.
    using Rewarded = std::function<void()>;

    // A handler that calls `method` of `owner`, or nothing once `owner` is gone.
    template <class T>
    static Rewarded RewardedOn(T& owner, void (T::*method)()) {
        return [target = Ref<T>(owner), method] {
            if (T* t = target.get()) (t->*method)();
        };
    }

    static Ref<AdsManager> instance;
    // The unit identifier in use: empty until the service starts.
    static std::string RewardedAdUnitId;

    // The handler of the latest request; a new request replaces it.
    Rewarded _rewarded;
    // Interval of canShowAd (seconds): false for timeLeft seconds, then true until a
    // mediation-service video closes.
    float timeToShowAd = 0;
    float timeLeft = 15;
    float time = 0;
    bool canShowAd = false;
    // Scene data: the loading overlay the scene hosts switch off when they start.
    Ref<SceneObject> LoadingPanel;

    ~AdsManager() override;

    // Returns at once; `rewarded` runs later, at most once, if the player watches the video.
    void ShowRewardedAd(Rewarded rewarded);
    // Loads the scene at once.
    void AdCall(std::string sceneName);
    void ResetTimer();
    void ResetTimerOnRew();
    // Videos play muted exactly when the "Audio" preference reads 0.
    void MuteAudio();

    bool maxInitialized() const { return isMaxInitialized; }
    int failedLoadsInARow() const { return rewardRequestTime; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    static void Describe(Describer<AdsManager>& d);

  private:
    void LoadAds();
    void OnMaxInitialized();
    void LoadRewardedAd();
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdReceivedReward();
    void OnRewardedAdHidden();
    void ReportRevenue(const AdImpression& impression);

    // Scene data, all settings: the mediation service's SDK key and rewarded unit, the SDK
    // name sent with the game-analytics ad event, the platform name sent as "ad_platform"
    // and the attribution tracker's source identifier for the mediation service.
    std::string maxSdkKey;
    std::string RewardedAdUnitId_Android;
    std::string sdkName;
    std::string adPlatformName;
    std::string attributionSource;

    int rewardRequestTime = 0;
    bool isMaxInitialized = false;
};

}  // namespace ts
