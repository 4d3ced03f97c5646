#include <algorithm>

#include "engine/render/draw_builder.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_effect.h"
#include "engine/render/scoped_walk.h"
#include "engine/render/sprite_mask.h"

namespace ts {

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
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

void RenderSystem::Rebuild() {
    for (const auto& work : beforeBuild_) work();
    list_.cameras.clear();
    list_.items.clear();
    unsorted_.clear();

    std::vector<MaskArea> masks;
    engine_.ForEachObject(
        [&](SceneObject& o) {
            for (Camera* camera : o.GetComponents<Camera>())
                if (camera->enabled())
                    list_.cameras.push_back(
                        {camera, camera->WorldRect(), camera->PixelRect(), camera->background});
            for (SpriteMask* mask : o.GetComponents<SpriteMask>())
                if (mask->enabled())
                    masks.push_back({mask->WorldRect(), mask->backOrder, mask->frontOrder});
        },
        false);
    std::stable_sort(
        list_.cameras.begin(), list_.cameras.end(),
        [](const DrawCamera& a, const DrawCamera& b) { return a.camera->depth < b.camera->depth; });
    if (list_.cameras.empty()) return;

    DrawBuilder builder(unsorted_, std::move(masks));
    WalkWithScope(engine_, [&](SceneObject& object, const DrawScope& scope, int index) {
        builder.Enter(scope, index);
        for (const auto& c : object.components())
            if (c->IsAlive() && c->enabled())
                if (auto* drawable = dynamic_cast<const Drawable*>(c.get()))
                    drawable->AppendDrawItems(builder);
    });
    std::stable_sort(unsorted_.begin(), unsorted_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.hierarchyIndex < b.hierarchyIndex;
    });
    list_.items.reserve(unsorted_.size() * list_.cameras.size());
    for (size_t camera = 0; camera < list_.cameras.size(); ++camera)
        for (const DrawItem& item : unsorted_) {
            list_.items.push_back(item);
            list_.items.back().camera = static_cast<int>(camera);
        }
}

}  // namespace ts
