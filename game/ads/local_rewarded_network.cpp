/*
 * Plays videos for both local networks, either as an overlay or as a scripted ending. Play first
 * asks TakeScriptedEnding; with an answer it fires the events before returning, without one it
 * hands them to a RewardedVideoOverlay that ends on a later frame or on its close button. The
 * switches live in one static object shared by both networks, so scripted endings go to whichever
 * network plays next.
 */
#include "game/ads/local_rewarded_network.h"

#include <optional>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/resources/resources.h"
#include "game/ads/rewarded_video_overlay.h"

namespace ts {

namespace {

struct Switches {
    std::optional<VideoEnding> next;
    std::function<VideoEnding()> source;
    bool mediationReady = true;
    bool secondReady = true;
};

// Built on first use, so it is ready whenever the first caller comes.
Switches& Current() {
    static Switches switches;
    return switches;
}

void Fire(const std::function<void()>& event) {
    if (event) event();
}

// A set next ending wins and is used up; the source is not asked for that video. With Fail set
// next and a source that answers Reward, the first video fails and the second gives the reward.
std::optional<VideoEnding> TakeScriptedEnding() {
    Switches& s = Current();
    if (s.next) {
        VideoEnding ending = *s.next;
        s.next.reset();
        return ending;
    }
    if (s.source) return s.source();
    return std::nullopt;
}

void ShowOverlay(VideoEvents events) {
    TemplatePtr overlay = Resources::LoadTemplate(RewardedVideoOverlay::kTemplate);
    SceneObject& shown = Instantiate(*overlay);
    RewardedVideoOverlay* player = shown.GetComponent<RewardedVideoOverlay>();
    if (!player) {
        // Removes the unusable object before throwing, so that it does not stay in the scene.
        Engine::Current().Destroy(shown);
        throw std::runtime_error(overlay->file + ": the root has no RewardedVideoOverlay");
    }
    // Reported only once the player is known to exist, so an overlay that cannot be made counts no
    // paid impression. The failed event is not used on this path.
    Fire(events.shown);
    player->Play(std::move(events.rewarded), std::move(events.closed));
}

}  // namespace

void LocalRewardedNetwork::SetNextOutcome(VideoEnding ending) {
    Current().next = ending;
}

void LocalRewardedNetwork::SetOutcomeSource(std::function<VideoEnding()> source) {
    Current().source = std::move(source);
}

void LocalRewardedNetwork::SetVideoReady(LocalNetwork network, bool ready) {
    (network == LocalNetwork::Mediation ? Current().mediationReady : Current().secondReady) = ready;
}

bool LocalRewardedNetwork::VideoReady(LocalNetwork network) {
    return network == LocalNetwork::Mediation ? Current().mediationReady : Current().secondReady;
}

void LocalRewardedNetwork::Reset() {
    // Assigning a fresh object also drops the outcome source and whatever it captured.
    Current() = Switches();
}

void LocalRewardedNetwork::Play(VideoEvents events) {
    std::optional<VideoEnding> ending = TakeScriptedEnding();
    if (!ending) {
        ShowOverlay(std::move(events));
        return;
    }
    switch (*ending) {
        case VideoEnding::Reward:
            // The reward comes before the close, as it does in the overlay, so a closed listener
            // can rely on the reward having been given.
            Fire(events.shown);
            Fire(events.rewarded);
            Fire(events.closed);
            break;
        case VideoEnding::Close:
            Fire(events.shown);
            Fire(events.closed);
            break;
        case VideoEnding::Fail:
            Fire(events.failed);
            break;
    }
}

}  // namespace ts
