#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_property.h"
#include "engine/tween/tween_value.h"

namespace ts {

class Engine;

// What a new tween drives and where it goes. `target` is the component the property
// belongs to; a custom tween may name any object (or none) to tie its life to.
struct TweenSetup {
    TweenProperty property = TweenProperty::Custom;
    Object* target = nullptr;
    TweenValue to;
    float duration = 0;  // or the speed, once the tween is made speed-based
    float jumpHeight = 0;
    int jumps = 0;
    int customCount = 1;  // components a custom value uses
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
};

struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a tween
};

struct TweenCue {
    float at = 0;  // seconds into each leg
    std::function<void()> call;
};

enum class TweenState : std::uint8_t {
    Free,
    Running,   // waiting for its first advance, in its delay, moving or paused
    Complete,  // finished but kept for a restart (auto-kill off)
    Dead,      // killed or finished; its slot is reused once the list is compacted
};

struct TweenSlot {
    std::uint32_t generation = 0;
    // Bumped by every control from outside (kill, complete, restart), so an advance that
    // ran a callback notices that the tween it was stepping has changed under it.
    std::uint32_t epoch = 0;
    TweenState state = TweenState::Free;
    TweenProperty property = TweenProperty::Custom;
    TweenBlend blend = TweenBlend::Lerp;
    std::uint8_t count = 1;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool paused = false;
    bool rewound = false;   // held at the start by a rewind: playing again waits a frame
    bool captured = false;  // start and end values are known
    bool relative = false;
    bool speedBased = false;
    bool autoKill = true;
    bool hasFrom = false;
    int loops = 1;  // legs; negative = forever
    float delay = 0;
    float length = 0;    // the duration or the speed, as given
    float duration = 0;  // of one leg, fixed when the tween starts
    float jumpHeight = 0;
    int jumps = 0;
    double time = 0;              // seconds into the motion; negative during the delay
    std::uint64_t idleFrame = 0;  // advances only in frames after this one
    std::int64_t cueLeg = 0;      // leg whose cues and end were last looked at
    double cueTime = -1;          // time into that leg already covered
    Object* target = nullptr;
    const Object* owner = nullptr;  // the scene object of the target, for kill by target
    std::shared_ptr<LifeToken> token;
    TweenValue given;  // the target value, or the change for a relative tween
    TweenValue from;
    TweenValue to;   // where it lands
    TweenValue end;  // where the straight line goes (Euler angles turned the shorter way)
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::vector<TweenCue> cues;
};

// Every tween of one engine, in slots that are reused; handles carry a generation so a
// stale one never reaches a newer tween in the same slot. Tweens advance in creation
// order, so on a shared property the later one writes last.
class TweenPool {
  public:
    explicit TweenPool(const Engine& engine) : engine_(engine) {}

    TweenId Create(TweenSetup setup);
    // Null for a stale id or a dead tween.
    TweenSlot* Find(TweenId id);
    const TweenSlot* Find(TweenId id) const;

    void Advance(double dt);

    void Kill(TweenId id);
    void Complete(TweenId id);
    void Pause(TweenId id);
    void Play(TweenId id);
    void Restart(TweenId id);
    void Rewind(TweenId id);
    // Writes the value now and makes the tween start from it.
    void SetFrom(TweenId id, const TweenValue& from);

    // Tweens on `target` (a component, or a scene object and its components).
    int KillTarget(const Object& target, bool complete);
    // Tweens tied to no object: they belong to the scene that is being unloaded.
    void KillUntargeted();
    size_t liveCount() const;

  private:
    void Capture(TweenSlot& s);
    void Step(TweenSlot& s);
    bool FireLegs(TweenSlot& s, std::int64_t leg, double legTime, bool finished);
    void Apply(TweenSlot& s, float progress);
    void Finish(TweenSlot& s);
    void CompleteSlot(TweenSlot& s);
    void MarkDead(TweenSlot& s);
    void Compact();
    std::uint64_t frame() const;
    TweenSlot& At(std::uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }
    const TweenSlot& At(std::uint32_t index) const {
        return chunks_[index / kChunk][index % kChunk];
    }

    const Engine& engine_;
    // Slots in fixed chunks: they stay put while callbacks add tweens.
    static constexpr std::uint32_t kChunk = 256;
    std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
    std::uint32_t slotCount_ = 0;
    bool anyDead_ = false;  // some slot waits to be freed by Compact
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_;  // live slots in creation order
};

}  // namespace ts
