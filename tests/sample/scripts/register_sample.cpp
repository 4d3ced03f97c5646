/*
 * Adds the sample scripts to the shared type registry under their names.
 */
#include "tests/sample/scripts/register_sample.h"

#include "engine/core/describe.h"
#include "tests/sample/scripts/sample_chest.h"
#include "tests/sample/scripts/sample_draggable.h"
#include "tests/sample/scripts/sample_hud.h"

namespace ts {

void RegisterSampleTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // SampleChest goes in first and stands for all three, so a later call stops here.
    if (registry.Find("SampleChest")) return;
    registry.Register<SampleChest>("SampleChest");
    registry.Register<SampleDraggable>("SampleDraggable");
    registry.Register<SampleHud>("SampleHud");
}

}  // namespace ts
