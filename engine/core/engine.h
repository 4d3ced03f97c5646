#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"

namespace ts {

class Script;

// The fixed order of work inside one frame.
enum class FramePhase {
    SceneLoad,     // 1. scene loads asked for last frame take effect
    FirstFrame,    // 2. newly active scripts run their first-frame step
    Pointer,       // 3. pointer events: pressed, dragged (every frame while held), released
    Update,        // 4. per-frame steps of active scripts, in hierarchy order
    DelayedCalls,  // 5. delayed calls that are due, by due time, then scheduling order
                   //    (never in the frame they were scheduled in, see ScheduleCall)
    Tweens,        // 6. tweens advance in creation order
    Sequences,     // 7. sequences whose wait is over resume, in start order
    EndOfFrame,    // 8. destroyed objects are removed; the draw list is built
};

// A part of the engine with per-engine state that takes part in the frame (tweens, input,
// physics, rendering, audio). Made on first use through Engine::System<T>().
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(FramePhase) {}
    // The active scene is about to be torn down.
    virtual void OnSceneUnloading() {}
};

struct Scene {
    std::string name;
    std::vector<Transform*> roots;
};

// Builds the objects of a scene by name; installed by the resources module.
using SceneBuilder = std::function<void(Engine&, const std::string& sceneName)>;

// One running game: objects, scenes, the clock and the systems. Game code reaches the
// running engine through Engine::Current().
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // --- time ---
    // Advances one frame by dt seconds (capped at maxFrameTime) and runs every phase.
    void Step(double dt);
    double time() const { return time_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    std::uint64_t frameCount() const { return frameCount_; }
    double maxFrameTime = 1.0 / 3.0;
    int targetFrameRate = 60;
    // The drawable size in device pixels; the platform keeps it current.
    int screenWidth = 1080;
    int screenHeight = 1920;
    FramePhase phase() const { return phase_; }

    // --- objects ---
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // For loaders: the object is not active in the hierarchy and runs no hooks until
    // FinishConstruction is called on its root.
    SceneObject& CreateUnconstructed(std::string name, Transform* parent,
                                     std::unique_ptr<Transform> transform = nullptr);
    void FinishConstruction(SceneObject& root);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void KeepAcrossLoads(SceneObject& object);

    Scene& activeScene() { return active_; }
    const Scene& keptScene() const { return kept_; }
    // Roots of the active scene, then those kept across loads.
    std::vector<Transform*> AllRoots() const;
    // Pre-order over all live objects; inactive ones too when asked.
    void ForEachObject(const std::function<void(SceneObject&)>& fn, bool includeInactive) const;
    SceneObject* FindByPath(std::string_view path) const;           // "/A/B"
    std::vector<SceneObject*> FindAllByName(std::string_view name,  // active ones only
                                            bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](SceneObject& o) {
                if (!found) found = o.GetComponent<T>();
            },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](SceneObject& o) {
                for (T* t : o.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }

    // --- scenes ---
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Takes effect at the start of the next frame.
    void LoadScene(std::string name);
    void ReloadScene() { LoadScene(active_.name); }
    bool IsSceneLoadPending() const { return !pendingScene_.empty(); }
    std::uint64_t sceneLoadCount() const { return sceneLoads_; }

    // --- systems ---
    template <class T>
    T& System() {
        auto it = systemIndex_.find(typeid(T));
        if (it != systemIndex_.end()) return static_cast<T&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<T>(*this));
        systemIndex_[typeid(T)] = systems_.size() - 1;
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemIndex_.find(typeid(T));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(systems_[it->second].get());
    }

    // --- sequences and delayed calls (used through Script) ---
    SequenceHandle StartSequence(Script& owner, Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopSequencesOf(const Script& owner);
    // A call is due on the first later frame at which `delay` seconds of game time have
    // passed since it was scheduled: a delay of 0, or less than a frame, runs next frame,
    // whichever phase scheduled it, never inside the scheduling call nor later in the same
    // frame. So a tap target whose scene data sets its delay to 0 finishes its press (its
    // collider destroyed, its offObjs hidden) a frame before its onComplete runs.
    void ScheduleCall(Script& owner, std::string method, double delay);
    void CancelCalls(const Script& owner, std::string_view method);  // empty: all
    bool HasPendingCall(const Script& owner, std::string_view method) const;
    size_t runningSequenceCount() const;

    // Scripts whose first-frame step is due (activation queues them).
    void QueueFirstFrame(Script& script);
    // Parents, sibling order or the set of started scripts changed: the cached update
    // order is rebuilt before the next per-frame step.
    void MarkHierarchyChanged() { updateOrderDirty_ = true; }

  private:
    friend class SceneObject;
    void RunPhase(FramePhase phase);
    void ApplySceneLoad();
    void RunFirstFrames();
    void RunUpdates();
    void RunDelayedCalls();
    void RunSequences();
    void RemoveDestroyed();
    void ForEachFrom(Transform* t, const std::function<void(SceneObject&)>& fn,
                     bool includeInactive) const;

    struct RunningSequence {
        Sequence::Handle handle;
        Script* owner;
        std::shared_ptr<LifeToken> ownerToken;
        std::shared_ptr<SequenceState> state;
        bool running = false;
    };
    struct DelayedCall {
        Script* owner;
        std::shared_ptr<LifeToken> ownerToken;
        std::string method;
        double due;
        std::uint64_t scheduledFrame;
        std::uint64_t order;
        std::shared_ptr<bool> cancelled;
    };
    bool Resume(RunningSequence& entry);
    bool WaitOver(SequenceWait& wait) const;

    double time_ = 0;
    double deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;
    FramePhase phase_ = FramePhase::EndOfFrame;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::vector<Transform*> changedParents_;  // parents of the objects being removed
    Scene active_;
    Scene kept_;
    SceneBuilder sceneBuilder_;
    std::string pendingScene_;
    std::uint64_t sceneLoads_ = 0;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;

    std::vector<RunningSequence> sequences_;
    std::uint64_t nextSequenceId_ = 1;
    std::vector<DelayedCall> calls_;
    std::vector<DelayedCall> firing_;  // the due calls of this frame, while they run
    std::uint64_t nextCallOrder_ = 0;
    std::vector<Ref<Script>> firstFrameQueue_;
    std::vector<Ref<Script>> updateList_;  // started scripts in hierarchy order
    bool updateOrderDirty_ = true;

    Engine* previous_ = nullptr;
};

// Game time, as game code reads it.
struct Time {
    static double time() { return Engine::Current().time(); }
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static std::uint64_t frameCount() { return Engine::Current().frameCount(); }
};

}  // namespace ts
