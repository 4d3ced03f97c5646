/*
 * Compares the draw list that RenderSystem keeps with one worked out from the whole scene after
 * every frame. Random changes to objects, parents and components are applied first, then the
 * engine takes a step, and only then are both lists read and compared in order. A second test
 * reloads a scene repeatedly with the component kinds swapped. A change that the render system
 * fails to notice shows up as a difference between the lists.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"

namespace ts {
namespace {

// What the list should hold, worked out the slow way from the scene as it is.
using Expected = std::tuple<int, int, const Component*, size_t>;  // order, index, source, masks

// Walks the tree parent first, then children in order. An inactive or dead object ends its branch,
// so nothing below it is listed or numbered. The counter is shared by reference across branches
// and roots.
void Collect(const Transform& t, int& next, std::vector<Expected>& out,
             const std::vector<const SpriteMask*>& masks) {
    const SceneObject& o = t.object();
    if (!o.IsAlive() || !o.activeInHierarchy()) return;
    // Every active object takes a number, even one with nothing to draw, so an empty parent still
    // shifts the indices of what follows.
    int index = next++;
    for (const auto& c : o.components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
            // Both ends of a mask's range count. A sprite of order 2 is covered by masks 1 to 2
            // and 2 to 3, giving n = 2.
            size_t n = 0;
            for (const SpriteMask* m : masks)
                if (s->sortingOrder >= m->backOrder && s->sortingOrder <= m->frontOrder) ++n;
            // A sprite visible only inside masks is left out when no mask covers its order, while
            // a sprite without mask interaction is listed with 0 masks whatever n is.
            if (s->maskInteraction == SpriteMaskInteraction::VisibleInsideMask && n == 0) continue;
            out.emplace_back(s->sortingOrder, index, s,
                             s->maskInteraction == SpriteMaskInteraction::None ? 0 : n);
        } else if (auto* x = dynamic_cast<const Text*>(c.get())) {
            out.emplace_back(x->sortingOrder, index, x, 0);
        }
    }
    for (const Transform* child : t.children()) Collect(*child, next, out, masks);
}

std::vector<Expected> Reference(Engine& engine) {
    std::vector<const SpriteMask*> masks;
    size_t cameras = 0;
    // Masks are gathered from the whole scene before the walk, because a mask acts on sprites
    // anywhere in the hierarchy, including those that come before it.
    engine.ForEachObject(
        [&](SceneObject& o) {
            for (SpriteMask* m : o.GetComponents<SpriteMask>())
                if (m->enabled()) masks.push_back(m);
            for (Camera* c : o.GetComponents<Camera>()) cameras += c->enabled() ? 1 : 0;
        },
        false);
    std::vector<Expected> out;
    if (cameras == 0) return out;
    int next = 0;
    for (Transform* root : engine.AllRoots()) Collect(*root, next, out, masks);
    // The sort must be stable: two drawable components on one object tie on both order and index,
    // and they have to keep their component order.
    std::stable_sort(out.begin(), out.end(), [](const Expected& a, const Expected& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    // The list is repeated once per enabled camera, so 3 drawables and 2 cameras give 6 entries.
    // Without a camera it is empty.
    std::vector<Expected> all;
    for (size_t c = 0; c < cameras; ++c) all.insert(all.end(), out.begin(), out.end());
    return all;
}

// Reduces the real list to the same four values without sorting it, so its order is tested as
// well.
std::vector<Expected> Listed(Engine& engine) {
    std::vector<Expected> out;
    for (const DrawItem& item : engine.System<RenderSystem>().drawList().items)
        out.emplace_back(item.sortingOrder, item.hierarchyIndex, item.source, item.masks.size());
    return out;
}

class SceneChanges : public testing::TestWithParam<unsigned> {
  protected:
    std::vector<SceneObject*> Live() {
        std::vector<SceneObject*> out;
        engine.ForEachObject([&](SceneObject& o) { out.push_back(&o); }, true);
        return out;
    }

    void AddPart(SceneObject& o, int kind) {
        switch (kind) {
            case 0: {
                auto& s = o.AddComponent<SpriteRenderer>();
                s.sprite.emoji = "1F9E6";
                s.sortingOrder = static_cast<int>(rng() % 5);
                s.maskInteraction = static_cast<SpriteMaskInteraction>(rng() % 3);
                break;
            }
            case 1:
                o.AddComponent<Text>().text = "t";
                break;
            case 2: {
                auto& m = o.AddComponent<SpriteMask>();
                m.backOrder = static_cast<int>(rng() % 3);
                m.frontOrder = m.backOrder + 1;
                break;
            }
            default:
                o.AddComponent<Camera>();
        }
    }

    // Makes one random change, or none when the draw is 9. Objects are looked up afresh each time,
    // since an earlier change may have altered the scene. The two picks are independent, so
    // reparenting also gets asked to put an object under itself or under its own descendant.
    void Mutate() {
        std::vector<SceneObject*> live = Live();
        SceneObject* some = live.empty() ? nullptr : live[rng() % live.size()];
        SceneObject* other = live.empty() ? nullptr : live[rng() % live.size()];
        switch (rng() % 10) {
            case 0:
            case 1: {
                Transform* parent = some && rng() % 2 ? &some->transform() : nullptr;
                AddPart(engine.CreateObject("o", parent), static_cast<int>(rng() % 4));
                break;
            }
            case 2:
                if (some) engine.Destroy(*some);
                break;
            case 3:
                if (some) some->SetActive(!some->activeSelf());
                break;
            case 4:
                if (some && other)
                    some->transform().SetParent(rng() % 3 ? &other->transform() : nullptr);
                break;
            case 5:
                if (some) some->transform().SetSiblingIndex(static_cast<int>(rng() % 4));
                break;
            case 6:
                if (some) AddPart(*some, static_cast<int>(rng() % 4));
                break;
            case 7:
                if (some && some->components().size() > 1) {
                    // Component 0 is never picked: with 3 components the index is 1 + (0 or 1).
                    Component& c = *some->components()[1 + rng() % (some->components().size() - 1)];
                    if (rng() % 2)
                        engine.Destroy(c);
                    else
                        c.SetEnabled(!c.enabled());
                }
                break;
            case 8:
                if (some) {  // a part swapped for another kind in one frame
                    if (some->components().size() > 1) engine.Destroy(*some->components().back());
                    AddPart(*some, static_cast<int>(rng() % 4));
                }
                break;
            default:
                break;
        }
    }

    Engine engine;
    // Seeded from the test parameter, so running a failing seed again repeats the same sequence of
    // choices.
    std::mt19937 rng{GetParam()};
};

TEST_P(SceneChanges, ListMatchesTheSceneEveryFrame) {
    engine.CreateObject("Camera").AddComponent<Camera>();
    for (int frame = 0; frame < 400; ++frame) {
        // Between 0 and 3 changes, so some frames check that an untouched scene keeps a correct
        // list and others that several changes in one frame combine properly.
        int changes = static_cast<int>(rng() % 4);
        for (int i = 0; i < changes; ++i) Mutate();
        engine.Step(1.0 / 60);
        ASSERT_EQ(Listed(engine), Reference(engine)) << "frame " << frame;
    }
}

// The end of the range is excluded, so the seeds are 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, SceneChanges, testing::Range(1u, 41u));

// A reloaded scene gets its objects at the addresses of the ones it replaced.
TEST(SceneReload, NewObjectsAtOldAddressesShowWhatTheyAre) {
    Engine engine;
    int load = 0;
    engine.SetSceneBuilder([&](Engine& e, const std::string&) {
        e.CreateObject("Camera").AddComponent<Camera>();
        for (int i = 0; i < 20; ++i) {
            SceneObject& o = e.CreateObject("o");
            // The parity shifts with every load: object 0 is a mask on load 0 and a sprite on load
            // 1. Anything remembered by address from the previous scene would then be of the wrong
            // kind.
            if ((i + load) % 2) {
                auto& s = o.AddComponent<SpriteRenderer>();
                s.sprite.emoji = "1F9E6";
                s.sortingOrder = i;
            } else {
                o.AddComponent<SpriteMask>();
            }
        }
        ++load;
    });
    for (int i = 0; i < 10; ++i) {
        engine.LoadScene("S");
        engine.Step(1.0 / 60);
        ASSERT_EQ(Listed(engine), Reference(engine)) << "load " << i;
        // Half of the 20 objects are sprites on each load and one camera sees them, so 10 entries
        // are due. This also rules out two empty lists passing as equal.
        ASSERT_EQ(Listed(engine).size(), 10u);
    }
}

}  // namespace
}  // namespace ts
