#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ts {

// What the store hands back for one review request; launching the flow needs it.
struct ReviewInfo {
    std::uint64_t id = 0;
};

// Set to a message when the store refused a request.
using ReviewError = std::optional<std::string>;

// One conversation with the store's review prompt. Completions may be called on another
// thread.
class ReviewClient {
  public:
    virtual ~ReviewClient() = default;
    // Asks for a review flow: `done` gets a ticket, or an error and no ticket.
    virtual void RequestReviewFlow(
        std::function<void(std::shared_ptr<const ReviewInfo>, ReviewError)> done) = 0;
    // Runs the flow of the ticket; `done` when it is over. Whether a prompt shows is the
    // store's own decision, and the game hears nothing of what the player did.
    virtual void LaunchReviewFlow(const ReviewInfo& ticket, std::function<void()> done) = 0;
};

// The store's review prompt. It starts as the shipped local platform; a platform build or a
// test installs another in its place.
class ReviewPlatform {
  public:
    virtual ~ReviewPlatform() = default;
    virtual std::unique_ptr<ReviewClient> CreateClient() = 0;

    static ReviewPlatform& Installed();
    static void Install(std::unique_ptr<ReviewPlatform> platform);
    // A fresh local platform, as at launch.
    static void UseLocal();
};

}  // namespace ts
