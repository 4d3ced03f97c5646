#pragma once

#include "engine/app/application.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Frees what it can when the system reports low memory, and records that it happened.
class LowMemory : public Script {
  public:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    static void Describe(Describer<LowMemory>& d);

  private:
    void OnLowMemory();

    Application::ListenerId listener = 0;
};

}  // namespace ts
