/*
 * Enters the ads scripts in the shared type registry under text names equal to their class names;
 * renaming a class leaves its registered name unchanged.
 */
#include "game/ads/register.h"

#include "engine/core/describe.h"
#include "game/ads/ads_ids.h"
#include "game/ads/ads_manager.h"
#include "game/ads/rewarded_video_overlay.h"
#include "game/ads/second_network_adapter.h"

namespace ts {

void RegisterAdsGameTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    types.Register<AdsManager>("AdsManager");
    types.Register<AdsIds>("AdsIds");
    types.Register<SecondNetworkAdapter>("SecondNetworkAdapter");
    types.Register<RewardedVideoOverlay>("RewardedVideoOverlay");
}

}  // namespace ts
