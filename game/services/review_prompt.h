#pragma once

#include <functional>

#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// The rating prompt of the shipped review platform, an in-game panel made from the template
// "Services/ReviewPrompt": five stars to tap and a "not now" button. A tapped star records
// the rating (see LocalReviewPlatform); either way the panel closes and tells whoever
// launched it, once.
class ReviewPrompt : public Script {
  public:
    static constexpr const char* kTemplate = "Services/ReviewPrompt";
    static constexpr int kMaxStars = 5;

    // A star button, with its number of stars (1 to 5) bound in scene data.
    void Rate(int stars);
    void NotNow();
    void SetOnClosed(std::function<void()> onClosed);

    void OnDestroyed() override;

    static void Describe(Describer<ReviewPrompt>& d);

  private:
    void Close();

    std::function<void()> onClosed_;
    bool closed_ = false;
};

}  // namespace ts
