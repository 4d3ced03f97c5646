#include "game/register_game_types.h"

#include "game/ads/register.h"
#include "game/audio/register.h"
#include "game/core/register.h"
#include "game/display/register.h"
#include "game/hud/register.h"
#include "game/levels/level01/register.h"
#include "game/levels/level02/register.h"
#include "game/levels/level03/register.h"
#include "game/levels/level04/register.h"
#include "game/levels/level05/register.h"
#include "game/levels/level06/register.h"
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
    RegisterLevel01Types();
    RegisterLevel03Types();
    RegisterLevel02Types();
    RegisterLevel04Types();
    RegisterLevel05Types();
    RegisterLevel06Types();
}

}  // namespace ts
