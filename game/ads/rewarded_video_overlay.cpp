/*
 * Counts a video down and reports its ending through two callbacks. Play arms it, and the close
 * button, the end of the countdown and the object's removal all lead to Finish, where playing_
 * lets just the first one through.
 */
#include "game/ads/rewarded_video_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/engine.h"

namespace ts {

void RewardedVideoOverlay::Play(std::function<void()> onRewarded, std::function<void()> onClosed) {
    onRewarded_ = std::move(onRewarded);
    onClosed_ = std::move(onClosed);
    remaining_ = seconds;
    playing_ = true;
    ShowRemaining();
}

void RewardedVideoOverlay::Close() {
    if (!playing_) return;
    // Finish comes before Destroy, so the call from OnDestroyed finds the video already ended and
    // reports nothing more.
    Finish(false);
    Engine::Current().Destroy(object());
}

void RewardedVideoOverlay::OnUpdate() {
    if (!playing_) return;
    remaining_ -= Time::deltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        Finish(true);
        Engine::Current().Destroy(object());
        return;
    }
    ShowRemaining();
}

void RewardedVideoOverlay::OnDestroyed() {
    // Taken away by a scene change: the video did not end with a reward.
    Finish(false);
}

void RewardedVideoOverlay::ShowRemaining() {
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; the label does not reach 0 while
    // time remains.
    if (Text* label = countdownLabel.get())
        label->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
}

void RewardedVideoOverlay::Finish(bool rewarded) {
    if (!playing_) return;
    // Cleared before the callbacks run, so one that closes or destroys the overlay cannot report
    // the ending twice.
    playing_ = false;
    if (rewarded && onRewarded_) onRewarded_();
    if (onClosed_) onClosed_();
}

void RewardedVideoOverlay::Describe(Describer<RewardedVideoOverlay>& d) {
    d.Field("countdownLabel", &RewardedVideoOverlay::countdownLabel)
        .Field("seconds", &RewardedVideoOverlay::seconds)
        .Method("Close", &RewardedVideoOverlay::Close);
}

}  // namespace ts
