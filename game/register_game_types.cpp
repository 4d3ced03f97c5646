#include "game/register_game_types.h"

#if __has_include("game/core/register.h")
#include "game/core/register.h"
#endif
#if __has_include("game/hud/register.h")
#include "game/hud/register.h"
#endif
#if __has_include("game/audio/register.h")
#include "game/audio/register.h"
#endif
#if __has_include("game/localization/register.h")
#include "game/localization/register.h"
#endif
#if __has_include("game/services/register.h")
#include "game/services/register.h"
#endif
#if __has_include("game/ads/register.h")
#include "game/ads/register.h"
#endif

namespace ts {

void RegisterGameTypes() {
#if __has_include("game/core/register.h")
    RegisterCoreGameTypes();
#endif
#if __has_include("game/hud/register.h")
    RegisterHudGameTypes();
#endif
#if __has_include("game/audio/register.h")
    RegisterAudioGameTypes();
#endif
#if __has_include("game/localization/register.h")
    RegisterLocalizationGameTypes();
#endif
#if __has_include("game/services/register.h")
    RegisterServicesGameTypes();
#endif
#if __has_include("game/ads/register.h")
    RegisterAdsGameTypes();
#endif
}

}  // namespace ts
