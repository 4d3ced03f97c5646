#include "game/display/low_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/describe.h"
#include "engine/resources/resources.h"
#include "game/services/ga_aanalytics.h"

namespace ts {

// Given as the owner, this script also stops listening when an engine is torn down with its
// objects, which frees them without a destruction hook.
void LowMemory::OnFirstFrame() {
    listener = Application::AddLowMemoryListener([this] { OnLowMemory(); }, this);
}

void LowMemory::OnDestroyed() {
    if (listener != 0) Application::RemoveLowMemoryListener(listener);
    listener = 0;
}

void LowMemory::OnLowMemory() {
    Resources::UnloadUnused();
    // C++ has no collector to run; instead glibc's malloc_trim hands what the allocator still
    // holds of the memory just freed back to the system.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    GA_Aanalytics::GA_CustomDesingEvent("LowMemory");
}

void LowMemory::Describe(Describer<LowMemory>&) {}

}  // namespace ts
