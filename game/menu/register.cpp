#include "game/menu/register.h"

namespace ts {

void RegisterMenuGameTypes() {}

}  // namespace ts
