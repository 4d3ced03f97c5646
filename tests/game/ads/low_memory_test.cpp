/*
 * Checks what the ad service reads at launch: the device's memory, which decides the networks that
 * may start, and the audio preference, which decides muting. The memory decision is written to
 * Prefs and so carries over to later launches. Tests therefore clear Prefs where launches must be
 * independent and leave them alone where the carry-over is the point.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "tests/game/ads/ads_scene.h"
#include "tests/game/ads/fake_ad_services.h"

namespace ts {
namespace {

class LowMemory : public AdsScene {
  protected:
    // Called before each launch rather than once in SetUp, so that the call counts start at zero
    // and belong to that launch alone. The pointers then refer to the newest fakes.
    void InstallFakes() {
        auto mediation = std::make_unique<FakeMediation>();
        auto second = std::make_unique<FakeSecondNetwork>();
        fakeMediation = mediation.get();
        fakeSecond = second.get();
        AdServices::Install(std::move(mediation));
        AdServices::Install(std::move(second));
    }
    FakeMediation* fakeMediation = nullptr;
    FakeSecondNetwork* fakeSecond = nullptr;
};

struct MemoryCase {
    int memoryMB;
    int adsStop;
    int maxAdStop;
    bool mediationStarts;
    bool secondStarts;
};

TEST_F(LowMemory, SmallDevicesSwitchTheNetworksOffBeforeTheyStart) {
    // The sizes sit on both sides of each limit: 2049 starts both networks and 2048 only the
    // second, while 1025 still starts the second and 1024 neither.
    const MemoryCase cases[] = {
        {4096, 0, 0, true, true},  {2049, 0, 0, true, true},   {2048, 0, 1, false, true},
        {1025, 0, 1, false, true}, {1024, 1, 1, false, false}, {512, 1, 1, false, false},
    };
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.memoryMB);
        Prefs::DeleteAll();
        InstallFakes();
        Relaunch();
        StartAds(c.memoryMB);
        // The fixture's counter outlives a relaunch, so a reward from an earlier case would be
        // counted here.
        rewards = 0;

        EXPECT_EQ(Prefs::GetInt("AdsStop", 0), c.adsStop);
        EXPECT_EQ(Prefs::GetInt("MaxAdStop", 0), c.maxAdStop);
        EXPECT_EQ(fakeMediation->initializeCalls, c.mediationStarts ? 1 : 0);
        EXPECT_EQ(fakeSecond->initializeCalls, c.secondStarts ? 1 : 0);
        EXPECT_EQ(AdsManager::RewardedAdUnitId, c.mediationStarts ? "unit-main" : "");

        // With the mediation service off, every request does nothing, even with the second
        // network holding a video.
        Request();
        runner().StepFrames(1);
        // The list is empty where the second network never started, as at 1024, and back() on an
        // empty vector is undefined.
        int secondShows = fakeSecond->ads.empty() ? 0 : fakeSecond->ads.back()->shows;
        EXPECT_EQ(fakeMediation->shows.size(), c.mediationStarts ? 1u : 0u);
        EXPECT_EQ(secondShows, 0);
        if (c.mediationStarts) fakeMediation->Reward();
        runner().StepFrames(1);
        EXPECT_EQ(rewards, c.mediationStarts ? 1 : 0);
    }
}

TEST_F(LowMemory, TheSwitchesStayOffOnALaterLaunchWithMoreMemory) {
    InstallFakes();
    StartAds(1024);
    // Prefs are deliberately not cleared here. New fakes make the zero counts below speak of the
    // second launch, whose memory would otherwise be enough for both networks.
    InstallFakes();
    Relaunch();
    StartAds(8192);
    EXPECT_EQ(fakeMediation->initializeCalls, 0);
    EXPECT_EQ(fakeSecond->initializeCalls, 0);
}

TEST_F(LowMemory, VideosPlayMutedExactlyWhenTheAudioPreferenceReadsZero) {
    const struct {
        const char* label;
        int audio;  // -1: not set
        bool muted;
    } cases[] = {{"not set", -1, false}, {"on", 1, false}, {"off", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Prefs::DeleteAll();
        // The -1 case leaves the key absent, which tells a missing preference apart from a stored
        // 0.
        if (c.audio >= 0) Prefs::SetInt("Audio", c.audio);
        InstallFakes();
        Relaunch();
        StartAds();
        // Makes sure the service really started; `muted` is false by default and would pass the
        // unmuted cases without it.
        ASSERT_FALSE(fakeMediation->loads.empty());
        EXPECT_EQ(fakeMediation->muted, c.muted);
    }
}

}  // namespace
}  // namespace ts
