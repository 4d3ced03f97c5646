#pragma once

#include "game/services/review_platform.h"

namespace ts {

// The shipped review platform: an in-game rating prompt (the ReviewPrompt panel). Every
// request gets a ticket; a launch shows the prompt until the player has rated the game once,
// after which, as stores do, it never asks again. The rating lives in the prefs under
// kRatingKey, and is sent as the design event "review_stars_" + the number of stars.
class LocalReviewPlatform : public ReviewPlatform {
  public:
    static constexpr const char* kRatingKey = "ReviewStars";

    std::unique_ptr<ReviewClient> CreateClient() override;
};

}  // namespace ts
