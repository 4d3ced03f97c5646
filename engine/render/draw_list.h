#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/render/color_tags.h"
#include "engine/render/component_roles.h"
#include "engine/render/drawable.h"
#include "engine/render/fill_method.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask_interaction.h"
#include "engine/render/text_alignment.h"

namespace ts {

class ParticleEffect;
struct MaskArea;

enum class DrawKind { Sprite, Text, Image, Particle };

// One thing to draw, all in world units. A backend only executes these.
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const Component* source = nullptr;  // the component that shows it
    int camera = 0;                     // index into DrawList::cameras
    int sortingOrder = 0;               // a canvas's order for UI content
    int hierarchyIndex = 0;             // pre-order position of its object

    // Where the picture's bottom-left, bottom-right, top-right and top-left corners land,
    // with flips, negative scales and 3-D turns (projected orthographically) applied.
    std::array<Vec2, 4> corners{};
    // The same as an upright box turned about its centre and then mirrored by the flips.
    // A mirror that comes from the transform is folded into flipX.
    Vec2 center;
    Vec2 size;
    float rotation = 0;  // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;

    Color color;
    Sprite sprite;
    float cornerRadius = 0;  // of a roundrect, in world units
    Rect uv{0, 0, 1, 1};     // the part of the picture shown

    // Sprite masks: the rectangles of the masks whose order range holds this item's
    // order. Inside: visible only within them; outside: only outside all of them.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    std::vector<Rect> masks;
    // UI content inside a scroll view: visible only within its viewport.
    std::optional<Rect> clip;

    // Images.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    bool pressed = false;  // the button it shows is held down

    // Texts: `size` is the box (zero when unbounded).
    std::vector<TextRun> runs;
    TextAlignment alignment = TextAlignment::Center;
    float fontSize = 0;  // line height in world units
    bool rightToLeft = false;
};

struct DrawCamera {
    const Camera* camera = nullptr;
    Rect worldRect;
    Rect pixelRect;  // screen pixels, origin top-left
    Color background;
};

// Cameras in drawing order (depth, then hierarchy), and the items sorted by camera, then
// sorting order, then hierarchy order; items of one object keep the order they were made.
struct DrawList {
    std::vector<DrawCamera> cameras;
    std::vector<DrawItem> items;
};

// Builds the frame's draw list at the end of the frame, after destroyed objects are
// removed: particle effects advance by the frame time first, then everything visible on
// an active object is listed for every enabled camera.
class RenderSystem : public EngineSystem {
  public:
    explicit RenderSystem(Engine& engine) : engine_(engine) {}

    const DrawList& drawList() const { return list_; }
    void OnPhase(FramePhase phase) override;
    // Lists what is visible now, without advancing particles.
    void Rebuild();

    // Work that must be done right before the list is built (the UI places its elements).
    void AddBeforeBuild(std::function<void()> work) { beforeBuild_.push_back(std::move(work)); }
    // Particle effects advance in the order they were first activated.
    void Track(ParticleEffect& effect);

  private:
    // A drawable found by the walk, asked for its items once every mask is known.
    struct PendingDraw {
        const Drawable* drawable;
        int scope;  // index into scopes_
        int hierarchyIndex;
    };
    struct SortKey {
        int sortingOrder;
        int hierarchyIndex;
        int made;  // where it was made, which keeps an object's items in their order
    };

    void AdvanceParticles();
    void Scan(const Transform& transform, DrawScope scope, std::vector<MaskArea>& masks);
    void SortItems();

    Engine& engine_;
    DrawList list_;
    ComponentRoles roles_;
    std::vector<PendingDraw> pending_;
    std::vector<DrawScope> scopes_;
    int nextHierarchyIndex_ = 0;
    std::vector<DrawItem> sorted_;  // where items go when their order changes
    std::vector<SortKey> keys_;
    std::vector<std::function<void()>> beforeBuild_;
    std::vector<Ref<ParticleEffect>> particles_;
};

}  // namespace ts
