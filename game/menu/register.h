#pragma once

namespace ts {

void RegisterMenuGameTypes();

}  // namespace ts
