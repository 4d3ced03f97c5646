#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"
#include "game/services/review_platform.h"

namespace ts {

template <class T>
class Describer;

// Asks the store's review prompt to show (the win screen does after some levels). What the
// store or the player make of it never comes back, and a failed request is dropped without
// a word.
class InAppReviewManager : public Script {
  public:
    // The one created last; null once its object is gone.
    static Ref<InAppReviewManager> instance;

    // Starts one review request.
    void Review();

    void OnCreated() override;

    static void Describe(Describer<InAppReviewManager>& d);

  private:
    Sequence RequestReview();

    std::shared_ptr<ReviewClient> _reviewManager;
    std::shared_ptr<const ReviewInfo> _playReviewInfo;
};

}  // namespace ts
