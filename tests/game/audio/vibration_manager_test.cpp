/*
 * Tests the vibration manager through the list of haptic pulses that the headless device records.
 * A call to Vibrate does not pulse at once but after a short gap, and a repeating one goes on gap
 * after gap until it is stopped or vibration is switched off. The last two tests deal with the
 * single shared instance: who keeps it when a second manager appears, and who takes it over later.
 */
#include <vector>

#include "audio_scene.h"
#include "game/audio/vibration_manager.h"

namespace ts {
namespace {

class VibrationManagerTest : public AudioScene {
  protected:
    // The manager is built before each test, so Manager() has an instance to return.
    void SetUp() override {
        AudioScene::SetUp();
        Build(R"({"name": "Vibration", "scripts": [{"type": "VibrationManager"}]})");
    }
    VibrationManager& Manager() { return *VibrationManager::Instance; }
    const std::vector<HapticPattern>& Pulses() { return runner.device().haptics(); }
};

TEST_F(VibrationManagerTest, EachKindPlaysItsPatternAfterTheGap) {
    struct Case {
        VibrationType::vibType type;
        HapticPattern pattern;
    };
    const Case cases[] = {
        {VibrationType::vibType::rigid, HapticPattern::RigidImpact},
        {VibrationType::vibType::success, HapticPattern::Success},
        {VibrationType::vibType::selection, HapticPattern::Selection},
        {VibrationType::vibType::failure, HapticPattern::Failure},
        {VibrationType::vibType::warning, HapticPattern::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        size_t before = Pulses().size();
        Manager().Vibrate(c.type, false);
        // The gap is 0.08 s, so nothing has happened at 0.05 s and one pulse has come by 0.1 s.
        // The further second shows that it does not repeat.
        runner.Advance(0.05);
        EXPECT_EQ(Pulses().size(), before);
        runner.Advance(0.05);
        ASSERT_EQ(Pulses().size(), before + 1);
        EXPECT_EQ(Pulses().back(), c.pattern);
        runner.Advance(1);
        EXPECT_EQ(Pulses().size(), before + 1);
    }
}

TEST_F(VibrationManagerTest, ARepeatingPulseEndsAfterTheOneAlreadyWaiting) {
    Manager().Vibrate(VibrationType::vibType::warning, true);
    runner.Advance(1);
    size_t pulsed = Pulses().size();
    // One second holds about 1 / 0.08 = 12 gaps; the lower bound of 10 leaves room for waits being
    // rounded up to whole frames.
    EXPECT_GE(pulsed, 10u);
    Manager().StopVibration();
    runner.Advance(1);
    // StopVibration ends the repeating but lets the pulse already waiting go through, hence
    // exactly one more.
    EXPECT_EQ(Pulses().size(), pulsed + 1);
}

TEST_F(VibrationManagerTest, SwitchingVibrationOffCancelsTheWaitingPulse) {
    Manager().Vibrate(VibrationType::vibType::success, true);
    runner.Advance(0.05);
    // Switched off at 0.05 s, before the first gap ends. Unlike StopVibration, this drops the
    // waiting pulse too.
    Prefs::SetInt("vibrations", 1);
    runner.Advance(1);
    EXPECT_TRUE(Pulses().empty());
}

TEST_F(VibrationManagerTest, ASecondManagerRemovesItsOwnObject) {
    VibrationManager* first = &Manager();
    // Build leaves the first manager alive, so the newcomer finds the place taken and its object
    // is gone within the frame.
    Build(R"({"name": "Another", "scripts": [{"type": "VibrationManager"}]})");
    EXPECT_EQ(VibrationManager::Instance.get(), first);
    EXPECT_EQ(runner.engine().FindByPath("/Another"), nullptr);
}

TEST_F(VibrationManagerTest, TheNextScenesManagerTakesOverOnceTheFirstIsGone) {
    // Rebuild destroys the old object and steps a frame before building, so the instance is free
    // when the new manager starts.
    Rebuild(R"({"name": "NextScene", "scripts": [{"type": "VibrationManager"}]})");
    ASSERT_TRUE(VibrationManager::Instance);
    EXPECT_EQ(&VibrationManager::Instance->object(), runner.engine().FindByPath("/NextScene"));
}

}  // namespace
}  // namespace ts
