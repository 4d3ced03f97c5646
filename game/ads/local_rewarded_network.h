#pragma once

#include <functional>

namespace ts {

// How one rewarded video of the shipped local networks ends.
enum class VideoEnding {
    Reward,  // watched to the end: the reward, then closed
    Close,   // closed early: no reward
    Fail,    // could not be displayed
};

// The two shipped local ad networks: the mediation service and the second network.
enum class LocalNetwork { Mediation, Second };

// What happens while one local video plays, in this order: shown (the paid impression),
// then rewarded and closed, or closed alone; or failed alone, with nothing shown.
struct VideoEvents {
    std::function<void()> shown;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> failed;
};

// The videos of the shipped local networks, and the switches that let scripted runs and
// tests decide what they do. A video normally plays as an in-game overlay (the template
// "Ads/RewardedVideo"): a five-second countdown and a close button; watching to the end
// gives the reward, closing early does not. A scripted ending replaces the overlay: the
// video ends at once, as told, with no pointer needed.
class LocalRewardedNetwork {
  public:
    LocalRewardedNetwork() = delete;

    // The next video shown ends this way; later ones go back to the outcome source, or to
    // the overlay.
    static void SetNextOutcome(VideoEnding ending);
    // Asked once for every video shown while no next outcome is set (a scenario run hands
    // over how its `ads next` said the video ends). Empty: the player drives the overlay.
    static void SetOutcomeSource(std::function<VideoEnding()> source);
    // Whether `network` has a video to load (both do until told otherwise). Without one,
    // every load of that network fails.
    static void SetVideoReady(LocalNetwork network, bool ready);
    static bool VideoReady(LocalNetwork network);
    // Every video ready, no scripted ending.
    static void Reset();

    // Plays one video. Throws when the overlay cannot be made (its template is missing).
    static void Play(VideoEvents events);
};

}  // namespace ts
