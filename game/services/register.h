#pragma once

namespace ts {

// Registers the analytics, remote configuration and consent scripts (idempotent).
void RegisterServicesGameTypes();

}  // namespace ts
