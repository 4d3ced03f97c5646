/*
 * Owns the scene objects, systems, delayed calls and sequences, and drives them one frame at a
 * time. Step advances the time and runs the phases in a fixed order; in each, the engine does its
 * own work first and then passes the phase to the systems. Destruction comes in two steps: Destroy
 * ends an object or component at once and queues it, and RemoveDestroyed frees it at the end of
 * the frame or during a scene load. Script hooks may start, stop or destroy things while lists are
 * walked, which is why several loops use an index, a copy or a flag.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/script.h"
#include "engine/core/type_info.h"
#include "engine/log/log.h"

namespace ts {

namespace {
// What Engine::Current returns. Engines nest: a new one takes this place until it is destroyed,
// and Step takes it for the length of one frame.
Engine* current = nullptr;
// Waits compare accumulated time; this absorbs the rounding of summed frame times so that
// 30 frames of 1/60 s count as 0.5 s.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Engine::Engine() : previous_(current) {
    current = this;
    active_.name = "";
    kept_.name = "KeptAcrossLoads";
}

Engine::~Engine() {
    // Coroutine frames go first, while the scripts that their locals may point at still exist;
    // objects go last.
    for (auto& s : sequences_)
        if (s.handle) s.handle.destroy();
    sequences_.clear();
    systems_.clear();
    objects_.clear();
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

// --- objects ---

SceneObject& Engine::CreateUnconstructed(std::string name, Transform* parent,
                                         std::unique_ptr<Transform> transform) {
    objects_.push_back(std::unique_ptr<SceneObject>(
        new SceneObject(*this, std::move(name), std::move(transform))));
    SceneObject& obj = *objects_.back();
    obj.scene_ = parent ? nullptr : &active_;
    obj.transform_->Attach(parent, -1);
    return obj;
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    SceneObject& obj = CreateUnconstructed(std::move(name), parent);
    FinishConstruction(obj);
    return obj;
}

void Engine::FinishConstruction(SceneObject& root) {
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o.constructed_ = true;
        for (Transform* c : o.transform().children()) mark(c->object());
    };
    // The whole subtree is marked before activation begins, so hooks run by RefreshActivation find
    // each object in it constructed.
    mark(root);
    root.RefreshActivation();
    // Built below an object that already runs (a copy of a template): a new child for it.
    if (Transform* parent = root.transform().parent(); parent && parent->object().IsConstructed())
        parent->ChildrenChanged();
}

void Engine::Destroy(SceneObject& object) {
    // Keeps a second Destroy in the same frame from queuing the object twice. The memory stays
    // until RemoveDestroyed, so a method still running on the object can return.
    if (!object.IsAlive()) return;
    object.DestroyNow();
    destroyedObjects_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    if (&component == &component.object().transform()) {
        Log::Error("a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    component.object().DestroyComponentNow(component);
    destroyedComponents_.push_back(&component);
}

void Engine::KeepAcrossLoads(SceneObject& object) {
    if (object.transform().parent()) object.transform().SetParent(nullptr);
    if (object.scene_ == &kept_) return;
    object.transform().Detach();
    object.scene_ = &kept_;
    object.keptAcrossLoads_ = true;
    object.transform().Attach(nullptr, -1);
}

std::vector<Transform*> Engine::AllRoots() const {
    // The active scene comes before the kept objects, so FindByPath and Camera::Main prefer the
    // active scene.
    std::vector<Transform*> roots = active_.roots;
    roots.insert(roots.end(), kept_.roots.begin(), kept_.roots.end());
    return roots;
}

void Engine::ForEachFrom(Transform* t, const std::function<void(SceneObject&)>& fn,
                         bool includeInactive) const {
    SceneObject& o = t->object();
    if (!o.IsAlive()) return;
    if (!includeInactive && !o.activeInHierarchy()) return;
    fn(o);
    for (size_t i = 0; i < t->children().size(); ++i)
        ForEachFrom(t->children()[i], fn, includeInactive);
}

void Engine::ForEachObject(const std::function<void(SceneObject&)>& fn,
                           bool includeInactive) const {
    for (Transform* root : AllRoots()) ForEachFrom(root, fn, includeInactive);
}

SceneObject* Engine::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Level/Door/Handle" gives first "Level" and rest "Door/Handle". Root names can repeat, so a
    // matching root that lacks the rest does not end the search.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* root : AllRoots()) {
        if (!root->object().IsAlive() || root->object().name() != first) continue;
        if (Transform* t = root->Find(rest)) return &t->object();
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::FindAllByName(std::string_view name, bool includeInactive) const {
    std::vector<SceneObject*> out;
    ForEachObject(
        [&](SceneObject& o) {
            if (o.name() == name) out.push_back(&o);
        },
        includeInactive);
    return out;
}

// --- scenes ---

void Engine::LoadScene(std::string name) {
    pendingScene_ = std::move(name);
}

void Engine::ApplySceneLoad() {
    if (pendingScene_.empty()) return;
    // The request is cleared before any hook or the builder runs, so a LoadScene they make is kept
    // and applied in the next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    for (auto& system : systems_) system->OnSceneUnloading();
    // Roots of kept_ are not in this list and so survive. A copy is walked because destruction may
    // change active_.roots.
    std::vector<Transform*> roots = active_.roots;
    for (Transform* root : roots) Destroy(root->object());
    RemoveDestroyed();
    active_.name = name;
    ++sceneLoads_;
    if (!sceneBuilder_) throw std::logic_error("no scene builder installed");
    sceneBuilder_(*this, name);
}

// --- frame ---

void Engine::Step(double dt) {
    Engine* outer = current;
    current = this;
    // A negative dt counts as 0 and a long one as maxFrameTime, so game time does not run back and
    // a stall cannot make one huge step.
    deltaTime_ = std::clamp(dt, 0.0, maxFrameTime);
    time_ += deltaTime_;
    ++frameCount_;
    for (FramePhase p : {FramePhase::SceneLoad, FramePhase::FirstFrame, FramePhase::Pointer,
                         FramePhase::Update, FramePhase::DelayedCalls, FramePhase::Tweens,
                         FramePhase::Sequences, FramePhase::EndOfFrame})
        RunPhase(p);
    current = outer;
}

void Engine::RunPhase(FramePhase phase) {
    phase_ = phase;
    switch (phase) {
        case FramePhase::SceneLoad:
            ApplySceneLoad();
            break;
        case FramePhase::FirstFrame:
            RunFirstFrames();
            break;
        case FramePhase::Update:
            RunUpdates();
            break;
        case FramePhase::DelayedCalls:
            RunDelayedCalls();
            break;
        case FramePhase::Sequences:
            RunSequences();
            break;
        case FramePhase::EndOfFrame:
            RemoveDestroyed();
            break;
        default:
            break;
    }
    // Comes after the engine's own part: at EndOfFrame, systems run with destroyed objects already
    // removed. Phases without a case above, such as Pointer and Tweens, are left to the systems
    // alone.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhase(phase);
}

void Engine::QueueFirstFrame(Script& script) {
    if (script.startQueued_ || script.started_) return;
    script.startQueued_ = true;
    firstFrameQueue_.emplace_back(&script);
}

void Engine::RunFirstFrames() {
    // Scripts activated by a first-frame step run theirs in the same pass.
    for (size_t i = 0; i < firstFrameQueue_.size(); ++i) {
        Script* s = firstFrameQueue_[i].get();
        if (!s) continue;
        // Cleared before the checks: a script that is disabled or inactive now drops out of the
        // queue and can be queued again later.
        s->startQueued_ = false;
        if (s->started_ || !s->enabled() || !s->object().activeInHierarchy()) continue;
        s->started_ = true;
        // FirstFrame comes before Update, so the rebuilt list gives the script its first OnUpdate
        // in this same frame.
        updateOrderDirty_ = true;
        s->OnFirstFrame();
    }
    firstFrameQueue_.clear();
}

void Engine::RunUpdates() {
    if (updateOrderDirty_) {
        updateOrderDirty_ = false;
        updateList_.clear();
        // Inactive objects are included, so switching one on or off needs no rebuild; the loop
        // below checks the state at each call.
        ForEachObject(
            [&](SceneObject& o) {
                for (auto& c : o.components())
                    if (auto* s = dynamic_cast<Script*>(c.get()))
                        if (s->IsAlive() && s->started_) updateList_.emplace_back(s);
            },
            true);
    }
    // Updates may reparent objects: that only marks the order, so this frame keeps the
    // order it began with and the list is not touched while it is walked.
    for (const auto& ref : updateList_) {
        Script* s = ref.get();
        if (s && s->enabled() && s->object().activeInHierarchy()) s->OnUpdate();
    }
}

// --- delayed calls ---

void Engine::ScheduleCall(Script& owner, std::string method, double delay) {
    const TypeInfo* type = owner.Type();
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m || m->arg != ArgKind::None) {
        Log::Error("Invoke: " + (type ? type->name : std::string("unregistered script")) +
                   " has no method " + method + " without arguments");
        return;
    }
    // With time_ at 2.0 a delay of 0.5 is due at 2.5, and a negative delay counts as 0. The
    // cancelled flag is shared, so the copy of the entry made for firing_ sees the same
    // cancellation.
    calls_.push_back({&owner, owner.Token(), std::move(method), time_ + std::max(delay, 0.0),
                      frameCount_, nextCallOrder_++, std::make_shared<bool>(false)});
}

void Engine::CancelCalls(const Script& owner, std::string_view method) {
    // Calls due this frame have already moved to firing_, so both lists are searched and a running
    // call can cancel a later one. An empty method name matches all of the owner's calls.
    for (auto* list : {&calls_, &firing_})
        for (auto& c : *list)
            if (c.owner == &owner && (method.empty() || c.method == method)) *c.cancelled = true;
}

bool Engine::HasPendingCall(const Script& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !*c.cancelled && c.ownerToken->alive && c.owner == &owner &&
               (method.empty() || c.method == method);
    });
}

void Engine::RunDelayedCalls() {
    std::vector<DelayedCall>& due = firing_;
    due.clear();
    std::erase_if(calls_, [&](const DelayedCall& c) {
        if (*c.cancelled || !c.ownerToken->alive) return true;
        // A call waits at least until the next frame: one made with delay 0 in an update of frame
        // 10 is already due at DelayedCalls, yet runs in frame 11.
        if (c.scheduledFrame == frameCount_ || c.due > time_ + kTimeEpsilon) return false;
        due.push_back(c);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& c : due) {
        // An earlier call of this frame may have cancelled it or destroyed its object.
        if (*c.cancelled || !c.ownerToken->alive) continue;
        *c.cancelled = true;
        const TypeInfo* type = c.owner->Type();
        const MethodInfo* m = type ? type->FindMethod(c.method) : nullptr;
        // The stored function casts its void pointer straight to the registered type, so
        // type->cast has to produce exactly that pointer.
        if (m) m->call(type->cast(*c.owner), MethodArg{});
    }
    due.clear();
}

// --- sequences ---

SequenceHandle Engine::StartSequence(Script& owner, Sequence sequence) {
    auto state = std::make_shared<SequenceState>();
    state->id = nextSequenceId_++;
    if (!owner.IsAlive() || !owner.object().activeInHierarchy()) {
        Log::Warning("sequence not started: " + owner.object().Path() + " is not active");
        state->finished = true;
        return SequenceHandle(state);
    }
    sequences_.push_back({sequence.Release(), &owner, owner.Token(), state});
    size_t index = sequences_.size() - 1;
    // Runs the sequence up to its first wait before returning, so its opening part happens inside
    // the caller.
    Resume(sequences_[index]);
    return SequenceHandle(state);
}

bool Engine::Resume(RunningSequence& entry) {
    // Copied because entry refers into sequences_ and dangles once a sequence started inside makes
    // the vector reallocate; the entry is found again by its state.
    Sequence::Handle h = entry.handle;
    std::shared_ptr<SequenceState> state = entry.state;
    // While this is set, RunSequences does not resume the frame and no cleanup destroys it, even
    // if the sequence destroys its own script.
    entry.running = true;
    h.promise().wait = {};
    try {
        h.resume();
    } catch (...) {
        for (auto& s : sequences_)
            if (s.state == state) s.running = false;
        state->finished = true;
        throw;
    }
    // The entry may have moved: sequences started inside grow the list.
    for (auto& s : sequences_)
        if (s.state == state) s.running = false;
    if (h.done()) state->finished = true;
    return !state->finished;
}

void Engine::StopSequence(const SequenceHandle& handle) {
    // Just a mark: the frame is destroyed later, so a sequence may stop itself and runs on to its
    // next wait. An empty handle is ignored.
    if (handle.state()) handle.state()->finished = true;
}

void Engine::StopSequencesOf(const Script& owner) {
    for (auto& s : sequences_)
        if (s.owner == &owner) s.state->finished = true;
}

size_t Engine::runningSequenceCount() const {
    return static_cast<size_t>(
        std::count_if(sequences_.begin(), sequences_.end(),
                      [](const RunningSequence& s) { return !s.state->finished; }));
}

bool Engine::WaitOver(SequenceWait& w) const {
    // A wait lasts until a later frame, even one of 0 seconds or with a condition that already
    // holds.
    if (frameCount_ <= w.beginFrame) return false;
    switch (w.kind) {
        case SequenceWait::Kind::None:
        case SequenceWait::Kind::Frame:
            return true;
        case SequenceWait::Kind::Time:
            return time_ - w.beginTime >= w.seconds - kTimeEpsilon;
        case SequenceWait::Kind::Until:
            return w.predicate();
        case SequenceWait::Kind::While:
            return !w.predicate();
        case SequenceWait::Kind::Poll:
            // The condition is asked once per interval: with 0.25 seconds from 1.0 it is first
            // asked at about 1.25. If that happens at 1.26 and fails, the next question comes
            // around 1.51, as the interval restarts from the actual time.
            if (time_ - w.beginTime < w.seconds - kTimeEpsilon) return false;
            if (w.predicate()) return true;
            w.beginTime = time_;
            return false;
    }
    return true;
}

void Engine::RunSequences() {
    // Indexed because a resumed sequence can append others; those are reached in this pass, but a
    // wait begun in this frame is not over yet.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        RunningSequence& s = sequences_[i];
        if (s.state->finished || s.running || !s.ownerToken->alive) continue;
        if (!WaitOver(s.handle.promise().wait)) continue;
        Resume(sequences_[i]);
    }
    // Frames of finished or stopped sequences are freed here, never while they run.
    std::vector<Sequence::Handle> dead;
    std::erase_if(sequences_, [&](RunningSequence& s) {
        bool remove = !s.running && (s.state->finished || !s.ownerToken->alive);
        if (remove) {
            s.state->finished = true;
            dead.push_back(s.handle);
        }
        return remove;
    });
    for (auto h : dead) h.destroy();
}

// --- end of frame ---

void Engine::RemoveDestroyed() {
    // Components go before objects: one queued here may belong to an object freed further down,
    // and c->object() still needs it.
    for (Component* c : destroyedComponents_) {
        SceneObject& o = c->object();
        std::erase_if(o.components_,
                      [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    destroyedComponents_.clear();
    if (destroyedObjects_.empty()) return;
    changedParents_.clear();
    for (SceneObject* o : destroyedObjects_) {
        Transform* parent = o->transform_->parent();
        if (parent && !parent->IsAlive()) continue;
        o->transform_->Detach();
        // Each parent is listed once, so losing three children gives one ChildrenChanged.
        if (parent && std::find(changedParents_.begin(), changedParents_.end(), parent) ==
                          changedParents_.end())
            changedParents_.push_back(parent);
    }
    destroyedObjects_.clear();
    // Stopped sequences may still hold frames that point at these objects' scripts.
    std::vector<Sequence::Handle> dead;
    std::erase_if(sequences_, [&](RunningSequence& s) {
        bool remove = !s.running && !s.ownerToken->alive;
        if (remove) dead.push_back(s.handle), s.state->finished = true;
        return remove;
    });
    for (auto h : dead) h.destroy();
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->IsAlive(); });
    // Only live parents are left to tell, and what their hooks destroy is freed next frame.
    for (Transform* parent : changedParents_) parent->ChildrenChanged();
    changedParents_.clear();
}

}  // namespace ts
