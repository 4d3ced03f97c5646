#pragma once

namespace ts {

// Registers the rewarded video scripts (idempotent).
void RegisterAdsGameTypes();

}  // namespace ts
