#pragma once

#include "game/ads/ads_manager.h"

namespace ts {

// Asks the video service for a rewarded video that runs `reward` of `owner` once watched. Without a
// service there is no video, so nothing happens, as with a video not watched.
template <class T>
void ShowRewardedVideo(T& owner, void (T::*reward)()) {
    if (AdsManager* ads = AdsManager::instance.get())
        ads->ShowRewardedAd(AdsManager::RewardedOn(owner, reward));
}

}  // namespace ts
