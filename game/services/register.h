#pragma once

namespace ts {

// Registers the analytics, remote configuration, consent, connectivity and review scripts
// (idempotent).
void RegisterServicesGameTypes();

}  // namespace ts
