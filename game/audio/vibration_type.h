#pragma once

namespace ts {

// The haptic kinds the game asks for; VibrationManager maps each to a platform pattern.
class VibrationType {
  public:
    enum class vibType { rigid = 0, success = 1, selection = 2, failure = 3, warning = 4 };
};

}  // namespace ts
