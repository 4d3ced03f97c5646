#include "game/display/register.h"

namespace ts {

void RegisterDisplayGameTypes() {}

}  // namespace ts
