/*
 * Simulates particles in world space and turns them into quads for the draw list. Play starts a
 * cycle with a burst; after that the render system calls Advance at the end of each frame the
 * object is active, which moves and expires particles and then emits what the rate and the cycles
 * owe. Bursts and steady emission share Emit, so one cap and one spread rule hold for both.
 * AppendDrawItems just reads the particles, so drawing never changes the simulation.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/draw_builder.h"
#include "engine/render/draw_geometry.h"

namespace ts {

namespace {
// Absorbs the rounding of summed frame times, so 0.5 per second over 120 frames of 1/60 s
// owes exactly one particle and 30 such frames end a half-second cycle.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void ParticleEffect::Play() {
    if (!IsAlive() || !object().activeInHierarchy()) return;
    std::uint64_t frame = Engine::Current().frameCount();
    playing_ = emitting_ = true;
    elapsed_ = 0;
    pending_ = 0;
    // Advance skips emission while the frame still matches, so the cycle's clock starts with the
    // frame after Play.
    playFrame_ = frame;
    Emit(burstCount, frame);
}

void ParticleEffect::Stop() {
    playing_ = emitting_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
}

void ParticleEffect::Emit(int count, std::uint64_t frame) {
    Vec2 origin = transform().position().xy();
    float base = direction + transform().eulerAngles().z;
    // Particles over maxParticles are dropped, not postponed: the caller has already counted them
    // as emitted.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = (base + Random::Range(-spread / 2, spread / 2)) * kDeg2Rad;
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0.0f, frame});
    }
}

void ParticleEffect::Advance(float dt, std::uint64_t frame) {
    for (Particle& p : particles_) {
        if (p.bornFrame == frame) continue;
        p.age += dt;
        // Velocity changes before position, so a frame's gravity already bends that frame's move.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees room under maxParticles for new ones.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (emitting_ && playFrame_ != frame) {
        // Without looping, only the rest of the cycle emits: at duration 1, elapsed 0.9 and dt
        // 0.25, the rate counts for 0.1 s. It must be read before elapsed_ grows.
        double emitTime = loop ? dt : std::clamp(duration - elapsed_, 0.0, double{dt});
        elapsed_ += dt;
        pending_ += emissionRate * emitTime;
        int owed = static_cast<int>(std::floor(pending_ + kTimeEpsilon));
        // The epsilon can round up, as 0.9999995 owes 1, so the remainder is held at zero.
        pending_ = std::max(0.0, pending_ - owed);
        Emit(owed, frame);
        if (loop) {
            // A long frame may end several cycles: duration 0.5 and elapsed 1.2 give two bursts
            // and leave 0.2. A zero duration would never end this loop, hence the test.
            for (; duration > 0 && elapsed_ >= duration - kTimeEpsilon; elapsed_ -= duration)
                Emit(burstCount, frame);
        } else if (elapsed_ >= duration - kTimeEpsilon) {
            emitting_ = false;
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::OnCreated() {
    Engine::Current().System<RenderSystem>().Track(*this);
}

void ParticleEffect::OnActivated() {
    if (playOnActivate) Play();
}

void ParticleEffect::OnDeactivated() {
    Stop();
    Clear();
}

void ParticleEffect::AppendDrawItems(DrawBuilder& out) const {
    if (sprite.empty()) return;
    // Particles stay square: the x scale alone sizes them, and a mirrored object gives no negative
    // size.
    float scale = std::fabs(transform().lossyScale().x);
    Vec2 size{particleSize * scale, particleSize * scale};
    for (const Particle& p : particles_) {
        DrawItem& item = out.Add(DrawKind::Particle, *this, sortingOrder);
        Rect r = CenteredRect(p.position, size);
        SetQuad(item,
                {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
                 Vec2{r.x, r.y + r.height}},
                false, false);
        item.color = color;
        if (fadeOut && lifetime > 0) item.color.a *= 1.0f - Clamp01(p.age / lifetime);
        item.sprite = sprite;
    }
}

void ParticleEffect::Describe(Describer<ParticleEffect>& d) {
    DescribeSprite(d);
    d.Field("color", &ParticleEffect::color)
        .Field("size", &ParticleEffect::particleSize)
        .Field("rate", &ParticleEffect::emissionRate)
        .Field("burst", &ParticleEffect::burstCount)
        .Field("lifetime", &ParticleEffect::lifetime)
        .Field("speed", &ParticleEffect::speed)
        .Field("direction", &ParticleEffect::direction)
        .Field("spread", &ParticleEffect::spread)
        .Field("gravity", &ParticleEffect::gravity)
        .Field("duration", &ParticleEffect::duration)
        .Field("loop", &ParticleEffect::loop)
        .Field("playOnActivate", &ParticleEffect::playOnActivate)
        .Field("fadeOut", &ParticleEffect::fadeOut)
        .Field("maxParticles", &ParticleEffect::maxParticles)
        .Field("order", &ParticleEffect::sortingOrder)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

}  // namespace ts
