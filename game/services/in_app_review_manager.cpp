#include "game/services/in_app_review_manager.h"

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "game/services/main_thread.h"
#include "game/services/service_call.h"

namespace ts {

namespace {

// Where one step of the platform stands, shared with its completion.
struct PlatformStep {
    bool done = false;
    std::shared_ptr<const ReviewInfo> ticket;
    ReviewError error;
};
using StepPtr = std::shared_ptr<PlatformStep>;

// The platform calls, each continued on the main thread; false when the platform failed to
// take the call, so that no answer will come.
bool AskForFlow(InAppReviewManager& manager, ReviewClient& client, const StepPtr& step) {
    bool taken = false;
    CallService([&] {
        client.RequestReviewFlow(ContinueOnMainThread(
            manager, [step](InAppReviewManager&, std::shared_ptr<const ReviewInfo> ticket,
                            ReviewError error) {
                step->ticket = std::move(ticket);
                step->error = std::move(error);
                step->done = true;
            }));
        taken = true;
    });
    return taken;
}

bool LaunchFlow(InAppReviewManager& manager, ReviewClient& client, const ReviewInfo& ticket,
                const StepPtr& step) {
    bool taken = false;
    CallService([&] {
        client.LaunchReviewFlow(ticket, ContinueOnMainThread(manager, [step](InAppReviewManager&) {
                                    step->done = true;
                                }));
        taken = true;
    });
    return taken;
}

std::shared_ptr<ReviewClient> CreateClient() {
    std::shared_ptr<ReviewClient> client;
    CallService([&] { client = ReviewPlatform::Installed().CreateClient(); });
    return client;
}

}  // namespace

Ref<InAppReviewManager> InAppReviewManager::instance;

void InAppReviewManager::OnCreated() {
    instance = this;
}

void InAppReviewManager::Review() {
    StartSequence(RequestReview());
}

Sequence InAppReviewManager::RequestReview() {
    MainThread::Attach(Engine::Current());
    _reviewManager = CreateClient();
    // A request made meanwhile gets a client of its own; this one keeps talking to its own.
    std::shared_ptr<ReviewClient> client = _reviewManager;
    if (!client) co_return;

    StepPtr request = std::make_shared<PlatformStep>();
    if (!AskForFlow(*this, *client, request)) co_return;
    auto answered = [request] { return request->done; };
    co_await WaitUntil(answered);
    if (request->error || !request->ticket) co_return;

    _playReviewInfo = request->ticket;
    StepPtr launch = std::make_shared<PlatformStep>();
    auto launched = [launch] { return launch->done; };
    if (LaunchFlow(*this, *client, *_playReviewInfo, launch)) co_await WaitUntil(launched);
    _playReviewInfo.reset();
}

void InAppReviewManager::Describe(Describer<InAppReviewManager>& d) {
    d.Method("Review", &InAppReviewManager::Review);
}

}  // namespace ts
