/*
 * Runs the registration of each game area in turn, with the levels last. A new area needs its
 * register header included and its call added here, whereas levels come through
 * RegisterAllLevelTypes.
 */
#include "game/register_game_types.h"

#include "game/ads/register.h"
#include "game/audio/register.h"
#include "game/core/register.h"
#include "game/display/register.h"
#include "game/hud/register.h"
#include "game/localization/register.h"
#include "game/menu/register.h"
#include "game/services/register.h"

namespace ts {

void RegisterGameTypes() {
    RegisterCoreGameTypes();
    RegisterHudGameTypes();
    RegisterAudioGameTypes();
    RegisterLocalizationGameTypes();
    RegisterServicesGameTypes();
    RegisterAdsGameTypes();
    RegisterMenuGameTypes();
    RegisterDisplayGameTypes();
    RegisterAllLevelTypes();
}

}  // namespace ts
