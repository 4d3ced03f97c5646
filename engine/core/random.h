#pragma once

#include <cstdint>
#include <random>

namespace ts {

// One seeded generator, so headless runs repeat exactly.
class Random {
  public:
    static void Seed(std::uint32_t seed) { Generator().seed(seed); }
    // Both ends included.
    static float Range(float min, float max);
    // max excluded; returns min when the range is empty.
    static int Range(int min, int max);
    static float Value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937& Generator();
};

}  // namespace ts
