#include "engine/input/register.h"

namespace ts {

void RegisterInputTypes() {}

}  // namespace ts
