#pragma once

namespace ts {

// Registers the scripts of the sample scene; safe to call again.
void RegisterSampleTypes();

}  // namespace ts
