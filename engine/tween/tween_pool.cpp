/*
 * Moves values from a start to an end over time, with one slot per tween. Create fills a slot and
 * returns an index with a generation, which the control calls turn back into the slot through
 * Find. Advance adds the elapsed time to the running slots, captures start and end at the first
 * step past the delay, and lets Step write the value, run callbacks and finish. Callbacks may call
 * back into the pool, so killing, completing and rewinding bump the slot's epoch, and dead slots
 * are freed only by the compaction that closes Advance.
 */
#include "engine/tween/tween_pool.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace ts {

namespace {

// The same allowance the sequence waits use, so a tween and a wait of one length begun
// together end in the same frame despite summed frame times.
constexpr double kTimeEpsilon = 1e-6;

const Object* OwnerOf(Object* target) {
    if (!target) return nullptr;
    if (auto* c = dynamic_cast<Component*>(target)) return &c->object();
    return target;
}

TweenValue Add(const TweenValue& a, const TweenValue& b) {
    return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}

TweenValue LerpValue(const TweenValue& a, const TweenValue& b, float t) {
    TweenValue r;
    for (int i = 0; i < 4; ++i) r.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
    return r;
}

// The path length for speed-based tweens, measured to end rather than to, so an Euler turn from
// 350 to 10 counts as 20 and not 340. The hops of a jump add nothing.
float Distance(const TweenSlot& s) {
    if (s.blend == TweenBlend::Slerp) return Quat::Angle(s.from.AsQuat(), s.end.AsQuat());
    float sum = 0;
    for (int i = 0; i < s.count; ++i)
        sum += (s.end.v[i] - s.from.v[i]) * (s.end.v[i] - s.from.v[i]);
    return std::sqrt(sum);
}

TweenValue Read(TweenSlot& s) {
    return s.get ? s.get() : ReadProperty(s.property, *s.target);
}

void Write(TweenSlot& s, const TweenValue& v) {
    if (s.set)
        s.set(v);
    else
        WriteProperty(s.property, *s.target, v);
}

bool TargetGone(const TweenSlot& s) {
    return s.token && !s.token->alive;
}

}  // namespace

std::uint64_t TweenPool::frame() const {
    return engine_.frameCount();
}

TweenId TweenPool::Create(TweenSetup setup) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = slotCount_++;
        if (index % kChunk == 0) chunks_.push_back(std::make_unique<TweenSlot[]>(kChunk));
    }
    TweenSlot& s = At(index);
    // Compact leaves the generation in the slot, so the first tween here gets 1 and the next 2,
    // and the id of an earlier one no longer matches.
    std::uint32_t generation = s.generation + 1;
    s = TweenSlot{};
    s.generation = generation;
    s.state = TweenState::Running;
    s.property = setup.property;
    s.blend = BlendOf(setup.property);
    s.count = static_cast<std::uint8_t>(setup.property == TweenProperty::Custom
                                            ? setup.customCount
                                            : ComponentCount(setup.property));
    s.length = setup.duration;
    s.jumpHeight = setup.jumpHeight;
    s.jumps = setup.jumps;
    s.idleFrame = frame();
    s.target = setup.target;
    s.owner = OwnerOf(setup.target);
    if (setup.target) s.token = setup.target->Token();
    s.given = setup.to;
    s.get = std::move(setup.get);
    s.set = std::move(setup.set);
    order_.push_back(index);
    return {index, generation};
}

TweenSlot* TweenPool::Find(TweenId id) {
    return const_cast<TweenSlot*>(std::as_const(*this).Find(id));
}

const TweenSlot* TweenPool::Find(TweenId id) const {
    if (id.generation == 0 || id.index >= slotCount_) return nullptr;
    const TweenSlot& s = At(id.index);
    if (s.generation != id.generation) return nullptr;
    // A killed tween's generation still matches until the slot is reused, so the state has to turn
    // it away.
    if (s.state != TweenState::Running && s.state != TweenState::Complete) return nullptr;
    return &s;
}

void TweenPool::Capture(TweenSlot& s) {
    // Read at the first step or on completion rather than in Create, so the tween starts from
    // whatever earlier tweens have left, unless SetFrom fixed the start.
    TweenValue start = s.hasFrom ? s.from : Read(s);
    s.from = start;
    switch (s.blend) {
        case TweenBlend::Lerp:
        case TweenBlend::Jump:
            s.to = s.relative ? Add(start, s.given) : s.given;
            s.end = s.to;
            break;
        case TweenBlend::Euler:
            s.to = s.relative ? Add(start, s.given) : s.given;
            s.end = s.to;
            // From 350 to 10 the line runs to 370, while to stays 10. A relative turn keeps its
            // full size, so adding 720 spins twice.
            if (!s.relative)
                for (int i = 0; i < 3; ++i)
                    s.end.v[i] = start.v[i] + DeltaAngle(start.v[i], s.to.v[i]);
            break;
        case TweenBlend::Slerp:
            s.to = s.relative ? TweenValue::Of(start.AsQuat() * s.given.AsQuat()) : s.given;
            s.end = s.to;
            break;
    }
    // Needs end, set above. A distance of 10 at speed 5 takes 2 seconds; a speed of zero or less
    // gives a duration of 0, which Step finishes at once.
    if (s.speedBased)
        s.duration = s.length > 0 ? Distance(s) / s.length : 0;
    else
        s.duration = s.length;
    s.captured = true;
}

void TweenPool::Apply(TweenSlot& s, float p) {
    // Both ends are written as stored, free of rounding, and an Euler turn lands on 10 rather than
    // 370.
    if (p == 1.0f) return Write(s, s.to);
    if (p == 0.0f) return Write(s, s.from);
    switch (s.blend) {
        case TweenBlend::Lerp:
        case TweenBlend::Euler:
            return Write(s, LerpValue(s.from, s.end, p));
        case TweenBlend::Slerp:
            return Write(s, TweenValue::Of(Quat::Slerp(s.from.AsQuat(), s.end.AsQuat(), p)));
        case TweenBlend::Jump: {
            TweenValue v = LerpValue(s.from, s.end, p);
            // With 2 jumps, p 0.25 gives hop 0.5 and the full jumpHeight, since 4 * 0.5 * 0.5 is
            // 1; p 0.5 gives hop 0, back on the line.
            float hop = p * static_cast<float>(std::max(s.jumps, 1));
            hop -= std::floor(hop);
            v.v[1] += s.jumpHeight * 4.0f * hop * (1.0f - hop);
            return Write(s, v);
        }
    }
}

void TweenPool::Advance(double dt) {
    const std::uint64_t now = frame();
    // Tweens made while this runs (in completion actions) wait for the next frame.
    const size_t count = order_.size();
    // Goes by index because a callback may append to order_ and move its storage. The slot
    // reference holds, as chunks stay where they are.
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& s = At(order_[i]);
        if (s.state == TweenState::Dead) continue;
        if (TargetGone(s)) {
            MarkDead(s);
            continue;
        }
        if (s.state != TweenState::Running || s.paused || s.idleFrame >= now) continue;
        s.time += dt;
        if (s.time < -kTimeEpsilon) continue;
        if (!s.captured) Capture(s);
        if (s.time < 0) s.time = 0;
        Step(s);
    }
    Compact();
}

void TweenPool::Step(TweenSlot& s) {
    const std::uint32_t epoch = s.epoch;
    const bool forever = s.loops < 0;
    const std::int64_t legs = forever ? 0 : std::max(s.loops, 1);
    const double d = s.duration;
    std::int64_t leg;
    double legTime;
    bool finished;
    if (d <= 0) {
        finished = true;
        leg = forever ? 0 : legs - 1;
        legTime = 0;
    } else {
        finished = !forever && s.time >= static_cast<double>(legs) * d - kTimeEpsilon;
        if (finished) {
            leg = legs - 1;
            legTime = d;
        } else {
            // With legs of 2 seconds, time 5 gives leg 2 and legTime 1. The allowance puts a time
            // a hair short of 2 into leg 1, and the clamp lifts the slightly negative legTime to
            // 0.
            leg = static_cast<std::int64_t>(std::floor((s.time + kTimeEpsilon) / d));
            legTime = std::clamp(s.time - static_cast<double>(leg) * d, 0.0, d);
        }
    }
    float u = d > 0 ? static_cast<float>(legTime / d) : 1.0f;
    if (s.loopType == LoopType::Yoyo && leg % 2 == 1) u = 1.0f - u;
    Apply(s, Evaluate(s.ease, u));
    if (s.onUpdate) {
        auto update = s.onUpdate;
        update();
        if (s.epoch != epoch || s.state != TweenState::Running) return;
    }
    if ((!s.cues.empty() || s.onStepComplete) && !FireLegs(s, leg, legTime, finished)) return;
    if (finished) Finish(s);
}

// Cues whose point lies in the time covered since the last advance, and the ends of the
// legs passed on the way. False when a callback killed, completed or restarted the tween.
bool TweenPool::FireLegs(TweenSlot& s, std::int64_t leg, double legTime, bool finished) {
    const std::uint32_t epoch = s.epoch;
    const double d = s.duration;
    auto fireCues = [&](double from, double to) {
        for (size_t i = 0; i < s.cues.size(); ++i) {
            // A cue set past the leg's end fires at the end. The lower bound is exclusive, so a
            // cue at the last covered time isn't fired again, and a cueTime of -1 lets one at 0
            // through.
            double at = std::min<double>(s.cues[i].at, d);
            if (at > from + kTimeEpsilon && at <= to + kTimeEpsilon) {
                auto call = s.cues[i].call;
                call();
                if (s.epoch != epoch || s.state != TweenState::Running) return false;
            }
        }
        return true;
    };
    auto legDone = [&] {
        if (!s.onStepComplete) return true;
        auto done = s.onStepComplete;
        done();
        return s.epoch == epoch && s.state == TweenState::Running;
    };
    // Catches up after a long frame: with legs of 1 second, going from 0.8 to 2.3 fires the rest
    // of leg 0, all of leg 1, then leg 2 up to 0.3.
    while (s.cueLeg < leg) {
        if (!fireCues(s.cueTime, d) || !legDone()) return false;
        ++s.cueLeg;
        s.cueTime = -1;
    }
    if (!fireCues(s.cueTime, legTime)) return false;
    s.cueTime = legTime;
    return !finished || legDone();
}

void TweenPool::Finish(TweenSlot& s) {
    // The state changes before the callback, so onComplete may restart a kept tween, while an
    // auto-killed one is already out of Find's reach.
    if (s.autoKill)
        MarkDead(s);
    else
        s.state = TweenState::Complete;
    if (s.onComplete) {
        auto complete = s.onComplete;
        complete();
    }
}

void TweenPool::Kill(TweenId id) {
    if (TweenSlot* s = Find(id)) {
        MarkDead(*s);
        ++s->epoch;
    }
}

// Jumps to the end, even from inside the delay, and runs onComplete but not onUpdate, cues or
// onStepComplete.
void TweenPool::CompleteSlot(TweenSlot& s) {
    ++s.epoch;
    if (TargetGone(s)) {
        MarkDead(s);
        return;
    }
    if (!s.captured) Capture(s);
    // Two yoyo legs go there and back, so the value lands on from. An endless tween has no last
    // leg and lands on to.
    bool endsAtStart = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
    Apply(s, endsAtStart ? 0.0f : 1.0f);
    Finish(s);
}

void TweenPool::Complete(TweenId id) {
    TweenSlot* s = Find(id);
    if (s && s->state == TweenState::Running) CompleteSlot(*s);
}

void TweenPool::Pause(TweenId id) {
    TweenSlot* s = Find(id);
    if (s && s->state == TweenState::Running) s->paused = true;
}

void TweenPool::Play(TweenId id) {
    TweenSlot* s = Find(id);
    if (!s || s->state != TweenState::Running || !s->paused) return;
    s->paused = false;
    if (s->rewound) s->idleFrame = frame();
    s->rewound = false;
}

void TweenPool::Restart(TweenId id) {
    TweenSlot* s = Find(id);
    if (!s) return;
    Rewind(id);
    s->paused = false;
    s->rewound = false;
}

void TweenPool::Rewind(TweenId id) {
    TweenSlot* s = Find(id);
    if (!s) return;
    ++s->epoch;
    s->state = TweenState::Running;
    s->paused = true;
    s->rewound = true;
    // The delay runs again. Captured values stay, so a replay starts from the same value as before
    // instead of reading the target anew.
    s->time = -static_cast<double>(s->delay);
    s->cueLeg = 0;
    s->cueTime = -1;
    s->idleFrame = frame();
    if (s->captured && !TargetGone(*s)) Write(*s, s->from);
}

void TweenPool::SetFrom(TweenId id, const TweenValue& from) {
    TweenSlot* s = Find(id);
    if (!s || s->captured) return;
    s->from = from;
    s->hasFrom = true;
    if (!TargetGone(*s)) Write(*s, from);
}

int TweenPool::KillTarget(const Object& target, bool complete) {
    int n = 0;
    // Fixed before the loop: completing runs callbacks, and the tweens they add are spared.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& s = At(order_[i]);
        if (s.state != TweenState::Running || (s.target != &target && s.owner != &target)) continue;
        ++n;
        if (complete) {
            CompleteSlot(s);
        } else {
            MarkDead(s);
            ++s.epoch;
        }
    }
    return n;
}

void TweenPool::KillUntargeted() {
    for (std::uint32_t index : order_) {
        TweenSlot& s = At(index);
        if (!s.token && s.state != TweenState::Dead) {
            MarkDead(s);
            ++s.epoch;
        }
    }
}

size_t TweenPool::liveCount() const {
    return static_cast<size_t>(std::count_if(order_.begin(), order_.end(), [&](std::uint32_t i) {
        const TweenSlot& s = At(i);
        return s.state != TweenState::Dead && !TargetGone(s);
    }));
}

void TweenPool::MarkDead(TweenSlot& s) {
    s.state = TweenState::Dead;
    anyDead_ = true;
}

void TweenPool::Compact() {
    if (!anyDead_) return;
    anyDead_ = false;
    // Erasing keeps the order of the rest, so later tweens still write last. Resetting the slot
    // lets go of its callbacks and token.
    std::erase_if(order_, [&](std::uint32_t index) {
        TweenSlot& s = At(index);
        if (s.state != TweenState::Dead) return false;
        std::uint32_t generation = s.generation;
        s = TweenSlot{};
        s.generation = generation;
        free_.push_back(index);
        return true;
    });
}

}  // namespace ts
