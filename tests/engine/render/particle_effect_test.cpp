/*
 * Steps a ParticleEffect through frames of 1/60 second and checks when particles appear, how they
 * move and fade, and when the effect counts as playing. The fixture sends particles straight up at
 * one unit per second with a long life, so a particle's height is its age in seconds and nothing
 * dies unless a test shortens lifetime. Tests set the effect's fields, start it and step frames,
 * then read the particles or the draw list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/script.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_effect.h"

namespace ts {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kNear = 1e-4f;

class ParticleTest : public testing::Test {
  protected:
    ParticleTest() {
        // The generator is shared, so seeding here keeps a test independent of those run before
        // it.
        Random::Seed(1);
        engine.CreateObject("Camera").AddComponent<Camera>();
        effect = &engine.CreateObject("Tap effect").AddComponent<ParticleEffect>();
        effect->sprite.emoji = "2728";
        effect->lifetime = 100;
        effect->spread = 0;
        effect->direction = 90;
        effect->speed = 1;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    size_t Count() const { return effect->particles().size(); }

    Engine engine;
    ParticleEffect* effect = nullptr;
};

TEST_F(ParticleTest, PlayingAgainBurstsWhereTheEffectIsAndLeavesOldParticles) {
    effect->burstCount = 3;
    effect->duration = 100;
    effect->Play();
    Frames(30);
    effect->transform().SetPosition({5, 0, 0});
    effect->Play();
    // Play was called between frames, so the new burst already moves in this step: 1/60 up from x
    // = 5. The old three have 31 frames behind them and stay at x = 0, since moving the effect
    // does not carry them along.
    Frames(1);
    ASSERT_EQ(Count(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(effect->particles()[i].position.x, 0, kNear);
        EXPECT_NEAR(effect->particles()[i].position.y, 31 / 60.0f, kNear);
    }
    for (size_t i = 3; i < 6; ++i) {
        EXPECT_NEAR(effect->particles()[i].position.x, 5, kNear);
        EXPECT_NEAR(effect->particles()[i].position.y, 1 / 60.0f, kNear);
    }
    EXPECT_TRUE(effect->isPlaying());
}

// Plays the effect from inside a frame, as game code does.
class PlayOnUpdate : public Script {
  public:
    ParticleEffect* effect = nullptr;
    void OnUpdate() override {
        if (effect) effect->Play();
        // Cleared so that the effect is played in one frame only.
        effect = nullptr;
    }
};

TEST_F(ParticleTest, ParticlesBornInAFrameStartMovingInTheNext) {
    effect->burstCount = 1;
    effect->emissionRate = 60;
    effect->loop = true;
    engine.CreateObject("Player").AddComponent<PlayOnUpdate>().effect = effect;
    Frames(1);
    ASSERT_EQ(Count(), 1u);  // the burst: no time has passed since Play
    EXPECT_EQ(effect->particles()[0].position.y, 0);
    // At rate 60 one particle is due per frame. It is born at height 0 while the burst makes its
    // first move.
    Frames(1);
    ASSERT_EQ(Count(), 2u);
    EXPECT_NEAR(effect->particles()[0].position.y, 1 / 60.0f, kNear);
    EXPECT_EQ(effect->particles()[1].position.y, 0);
}

struct RateCase {
    float rate;
    int frames;
    size_t emitted;
};

class EmissionRate : public ParticleTest, public testing::WithParamInterface<RateCase> {};

TEST_P(EmissionRate, CarriesFractionsAcrossFrames) {
    effect->burstCount = 0;
    effect->loop = true;
    effect->emissionRate = GetParam().rate;
    effect->Play();
    Frames(GetParam().frames);
    EXPECT_EQ(Count(), GetParam().emitted);
}

// Rate 0.5 adds 1/120 of a particle per frame, so 119 frames give none and 120 must give one
// despite rounding. Rate 90 adds 1.5 per frame: 1 after the first, 3 after the second.
INSTANTIATE_TEST_SUITE_P(Rates, EmissionRate,
                         testing::Values(RateCase{0.5f, 119, 0}, RateCase{0.5f, 120, 1},
                                         RateCase{0.5f, 240, 2}, RateCase{30, 1, 0},
                                         RateCase{30, 2, 1}, RateCase{90, 1, 1}, RateCase{90, 2, 3},
                                         RateCase{0, 600, 0}));

TEST_F(ParticleTest, RateChangesActAtOnce) {
    effect->burstCount = 0;
    effect->loop = true;
    effect->Play();
    Frames(10);
    EXPECT_EQ(Count(), 0u);
    // 120 per second is 2 per frame. The 10 frames already gone are not charged at the new rate,
    // which would give 22.
    effect->emissionRate = 120;
    Frames(1);
    EXPECT_EQ(Count(), 2u);
    effect->emissionRate = 0;
    Frames(5);
    EXPECT_EQ(Count(), 2u);
}

TEST_F(ParticleTest, ACycleThatDoesNotLoopEndsWhenItsParticlesAreGone) {
    effect->burstCount = 1;
    effect->duration = 0.5f;
    effect->lifetime = 1;
    effect->emissionRate = 4;
    effect->Play();
    // 30 frames fill the 0.5 second cycle: 1 from the burst and 4 * 0.5 = 2 from the rate. The
    // last is born at the cycle's end and lives 1 second, which 61 more frames outlast.
    Frames(30);
    EXPECT_FALSE(effect->isEmitting());
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(Count(), 3u);  // the burst and two of the rate's
    Frames(61);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleTest, ALoopBurstsEveryCycle) {
    effect->burstCount = 2;
    effect->duration = 0.5f;
    effect->loop = true;
    effect->Play();
    // Frame 30 ends the first cycle and starts the second, whose burst is already counted: 2 + 2.
    Frames(30);
    EXPECT_EQ(Count(), 4u);
    EXPECT_TRUE(effect->isEmitting());
}

TEST_F(ParticleTest, StopEndsEmissionButParticlesLiveOn) {
    effect->burstCount = 1;
    effect->emissionRate = 60;
    effect->loop = true;
    effect->Play();
    Frames(2);
    effect->Stop();
    size_t out = Count();
    float y = effect->particles()[0].position.y;
    Frames(3);
    // Stop ends playing at once even with particles alive, unlike a cycle that runs out.
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(Count(), out);
    EXPECT_GT(effect->particles()[0].position.y, y);
}

TEST_F(ParticleTest, ActivationRestartsAnEffectThatPlaysOnActivate) {
    effect->burstCount = 2;
    effect->playOnActivate = true;
    // The object is already active, so it must go off and on for playOnActivate to act.
    effect->object().SetActive(false);
    effect->object().SetActive(true);
    EXPECT_EQ(Count(), 2u);
    EXPECT_TRUE(effect->isPlaying());
    effect->object().SetActive(false);
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(effect->isPlaying());
    effect->playOnActivate = false;
    effect->object().SetActive(true);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(ParticleTest, ASwitchedOffRendererHidesParticlesThatGoOn) {
    effect->burstCount = 1;
    effect->Play();
    // Disabling the component only hides the particles, while deactivating its object clears them.
    effect->SetEnabled(false);
    Frames(60);
    EXPECT_TRUE(engine.System<RenderSystem>().drawList().items.empty());
    EXPECT_NEAR(effect->particles().at(0).position.y, 1, kNear);
    effect->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(engine.System<RenderSystem>().drawList().items.size(), 1u);
}

TEST_F(ParticleTest, DrawsEachParticleFadingOverItsLife) {
    effect->burstCount = 2;
    effect->lifetime = 1;
    effect->particleSize = 0.5f;
    effect->sortingOrder = 30;
    effect->color = {1, 1, 0, 1};
    effect->Play();
    Frames(30);
    const DrawList& list = engine.System<RenderSystem>().drawList();
    ASSERT_EQ(list.items.size(), 2u);
    for (const DrawItem& item : list.items) {
        EXPECT_EQ(item.kind, DrawKind::Particle);
        EXPECT_EQ(item.sortingOrder, 30);
        // 30 of 60 frames is half the life, so alpha has dropped from 1 to 0.5.
        EXPECT_NEAR(item.color.a, 0.5f, kNear);
        EXPECT_NEAR(item.size.x, 0.5f, kNear);
        EXPECT_EQ(item.sprite.emoji, "2728");
    }
}

std::vector<Vec2> RunWithSeed(unsigned seed) {
    Random::Seed(seed);
    Engine engine;
    auto& effect = engine.CreateObject("Sparkle").AddComponent<ParticleEffect>();
    effect.burstCount = 5;
    effect.Play();
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    // Copied out because the engine and its particles end with this function.
    std::vector<Vec2> positions;
    for (const Particle& p : effect.particles()) positions.push_back(p.position);
    return positions;
}

TEST(ParticleRandom, RepeatsWithTheSameSeed) {
    EXPECT_EQ(RunWithSeed(3), RunWithSeed(3));
    EXPECT_NE(RunWithSeed(3), RunWithSeed(4));
}

}  // namespace
}  // namespace ts
