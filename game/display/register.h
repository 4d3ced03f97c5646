#pragma once

namespace ts {

void RegisterDisplayGameTypes();

}  // namespace ts
