#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace ts {

// The area of one sprite mask, as the frame's draw list sees it.
struct MaskArea {
    Rect rect;
    int backOrder = 0;
    int frontOrder = 0;
};

// What a Drawable appends its items through: it knows the object's scope and hierarchy
// position and the frame's sprite masks.
class DrawBuilder {
  public:
    DrawBuilder(std::vector<DrawItem>& out, std::vector<MaskArea> masks)
        : out_(out), masks_(std::move(masks)) {}

    // Moves on to the next object of the walk.
    void Enter(const DrawScope& scope, int hierarchyIndex) {
        scope_ = scope;
        hierarchyIndex_ = hierarchyIndex;
    }
    const DrawScope& scope() const { return scope_; }

    // A new item from `source`, with its sorting order and hierarchy position filled in.
    DrawItem& Add(DrawKind kind, const Component& source, int sortingOrder);

    // The rectangles of the masks that clip a sprite of this order and interaction, or
    // false when the sprite cannot show at all (inside a mask, with no mask to be in).
    bool MasksFor(int sortingOrder, SpriteMaskInteraction interaction,
                  std::vector<Rect>& rects) const;

  private:
    std::vector<DrawItem>& out_;
    std::vector<MaskArea> masks_;
    DrawScope scope_;
    int hierarchyIndex_ = 0;
};

}  // namespace ts
