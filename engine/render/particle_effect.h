#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/renderer.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_scene_fields.h"

namespace ts {

template <class T>
class Describer;

struct Particle {
    Vec2 position;  // world
    Vec2 velocity;  // world units per second
    float age = 0;
    std::uint64_t bornFrame = 0;
};

// Particles simulated in the world: once out they stay where they fly, whatever the effect
// does next. Play emits `burstCount` at once where the effect is and then `emissionRate`
// per second of game time (fractions carry over between frames) for `duration` seconds,
// or cycle after cycle, each with its burst, when looping. Playing again restarts the
// burst where the effect now is. Directions come from ts::Random, so runs repeat.
// Switching the renderer off hides the particles but they go on; deactivating the object
// stops and clears them, and activating it plays it again when playOnActivate.
class ParticleEffect : public Renderer, public SpriteSceneFields, public Drawable {
  public:
    ParticleEffect() : SpriteSceneFields(sprite) {}

    Sprite sprite;
    Color color;
    float particleSize = 0.3f;  // world units, before the object's scale
    float emissionRate = 0;     // per second
    int burstCount = 10;
    float lifetime = 1;    // seconds
    float speed = 2;       // world units per second
    float direction = 90;  // degrees from +x, plus the object's turn
    float spread = 360;    // degrees around the direction
    float gravity = 0;     // world units per second squared, downwards
    float duration = 1;    // seconds of one cycle
    bool loop = false;
    bool playOnActivate = false;
    bool fadeOut = true;  // alpha falls to zero over a particle's life
    int maxParticles = 500;

    void Play();
    // Emission stops; particles already out live their lives.
    void Stop();
    void Clear();
    // From Play until stopped, or until a cycle that does not loop is over and its
    // particles are gone.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // One frame of game time; particles born in this frame wait for the next.
    void Advance(float dt, std::uint64_t frame);

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void AppendDrawItems(DrawBuilder& out) const override;

    static void Describe(Describer<ParticleEffect>& d);

  private:
    void Emit(int count, std::uint64_t frame);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    double elapsed_ = 0;  // into the current cycle
    double pending_ = 0;  // particles owed by the emission rate
    std::uint64_t playFrame_ = 0;
};

}  // namespace ts
