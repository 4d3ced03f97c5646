/*
 * Builds the frame's draw list at the end of each frame, after moving the particles. Rebuild scans
 * the active objects into cameras, masks and pending drawables, then lets each drawable append its
 * items through a DrawBuilder that holds the masks, and finally sorts the items and repeats them
 * per camera. Pending draws refer to their scopes by index, so the pending and scope lists are
 * cleared and filled together. The lists are members and are reused from frame to frame.
 */
#include <algorithm>

#include "engine/render/draw_builder.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_mask.h"

namespace ts {

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    // Particles move before the rebuild, so the list shows this frame's positions.
    AdvanceParticles();
    Rebuild();
}

void RenderSystem::Track(ParticleEffect& effect) {
    particles_.emplace_back(&effect);
}

void RenderSystem::AdvanceParticles() {
    std::erase_if(particles_, [](const Ref<ParticleEffect>& e) { return !e; });
    // An effect may be tracked while this runs (one activated by another's hook).
    for (size_t i = 0; i < particles_.size(); ++i) {
        ParticleEffect* effect = particles_[i].get();
        if (effect && effect->object().activeInHierarchy())
            effect->Advance(engine_.deltaTime(), engine_.frameCount());
    }
}

// One pre-order walk over the active objects finds the cameras, the masks and the
// drawables with their scope; the drawables are asked for their items afterwards, when
// every mask of the frame is known.
void RenderSystem::Scan(const Transform& transform, DrawScope scope, std::vector<MaskArea>& masks) {
    SceneObject& object = transform.object();
    // Returning here skips the whole subtree, and skipped objects take no hierarchy index.
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    int hierarchyIndex = nextHierarchyIndex_++;
    size_t firstPending = pending_.size();
    for (const ComponentRole& role : roles_.Of(object)) {
        const Component& c = *role.component;
        if (!c.IsAlive()) continue;
        // Scope sources are asked before the enabled test, so a switched-off one still shapes the
        // scope of its object and those below.
        if (role.scopeSource) role.scopeSource->NarrowScope(scope);
        if (!c.enabled()) continue;
        if (role.camera)
            list_.cameras.push_back({role.camera, role.camera->WorldRect(),
                                     role.camera->PixelRect(), role.camera->background});
        if (role.mask)
            masks.push_back({role.mask->WorldRect(), role.mask->backOrder, role.mask->frontOrder});
        // The scope index names a slot filled only after this loop, so an object's drawables share
        // one scope, including what its later components add to it.
        if (role.drawable)
            pending_.push_back({role.drawable, static_cast<int>(scopes_.size()), hierarchyIndex});
    }
    if (pending_.size() > firstPending) scopes_.push_back(scope);
    // The scope is passed by value, so what one child narrows does not reach its siblings.
    for (const Transform* child : transform.children()) Scan(*child, scope, masks);
}

void RenderSystem::Rebuild() {
    // These callbacks run before the scan, so changes they make to the scene show in this frame.
    for (const auto& work : beforeBuild_) work();
    list_.cameras.clear();
    list_.items.clear();
    pending_.clear();
    scopes_.clear();
    nextHierarchyIndex_ = 0;

    std::vector<MaskArea> masks;
    for (const Transform* root : engine_.activeScene().roots) Scan(*root, {}, masks);
    for (const Transform* root : engine_.keptScene().roots) Scan(*root, {}, masks);
    roles_.EndWalk();
    // Cameras of equal depth keep their hierarchy order. This sort must come before SortItems,
    // which stores positions in this list as camera indices.
    std::stable_sort(
        list_.cameras.begin(), list_.cameras.end(),
        [](const DrawCamera& a, const DrawCamera& b) { return a.camera->depth < b.camera->depth; });
    if (list_.cameras.empty()) return;

    DrawBuilder builder(list_.items, std::move(masks));
    for (const PendingDraw& draw : pending_) {
        builder.Enter(scopes_[static_cast<size_t>(draw.scope)], draw.hierarchyIndex);
        draw.drawable->AppendDrawItems(builder);
    }
    SortItems();
}

// Items are large, so their order is found on small keys, and they move only when it
// differs from the order they were made in.
void RenderSystem::SortItems() {
    std::vector<DrawItem>& items = list_.items;
    keys_.clear();
    for (size_t i = 0; i < items.size(); ++i)
        keys_.push_back({items[i].sortingOrder, items[i].hierarchyIndex, static_cast<int>(i)});
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.hierarchyIndex != b.hierarchyIndex) return a.hierarchyIndex < b.hierarchyIndex;
        // Creation order settles ties, so an unstable sort still gives one fixed result.
        return a.made < b.made;
    });
    bool reordered = false;
    for (size_t i = 0; i < keys_.size() && !reordered; ++i)
        reordered = keys_[i].made != static_cast<int>(i);
    if (reordered) {
        sorted_.clear();
        sorted_.reserve(items.size());
        for (const SortKey& key : keys_)
            sorted_.push_back(std::move(items[static_cast<size_t>(key.made)]));
        // After the swap sorted_ holds the moved-from items; its storage serves the next
        // reordering once cleared.
        items.swap(sorted_);
    }
    size_t count = items.size();
    items.reserve(count * list_.cameras.size());
    // Each further camera gets a copy of the sorted block: with 3 items and 2 cameras, items 3 to
    // 5 repeat 0 to 2 with camera set to 1.
    for (size_t camera = 1; camera < list_.cameras.size(); ++camera)
        for (size_t i = 0; i < count; ++i) {
            items.push_back(items[i]);
            items.back().camera = static_cast<int>(camera);
        }
}

}  // namespace ts
