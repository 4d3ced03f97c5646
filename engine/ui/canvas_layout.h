#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ts {

class Canvas;
class RectTransform;
class Transform;

// Lays out the UI below one canvas, and remembers what that walk placed so that a later
// pass can tell, in one sweep, that laying out again would change nothing.
//
// A layout is a pure function of the hierarchy, of each rect's own values (anchors,
// pivot, anchored position, size, local position) and of the rectangles the canvases
// give. The sweep compares those values of every rect placed with what the walk left; the
// rest is counted elsewhere: parent and children changes in Transform::hierarchyVersion,
// canvases arriving, leaving or being activated in `uiVersion` (kept by the UI system).
// While both stand the list is still every rect below the canvas, parents first.
class CanvasLayout {
  public:
    // Places the canvas's own rect and every rect below it, parents first.
    void Run(Canvas& canvas, std::uint64_t uiVersion);
    // Whether Run would change nothing now.
    bool Current(std::uint64_t uiVersion) const;

  private:
    // A rect's own values that its layout reads, and its local position that the layout
    // writes (a move made since is folded back into the anchored position).
    struct Values {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, local;
        static Values Of(const RectTransform& rect);
    };
    struct Placed {
        const RectTransform* rect;
        Values values;
    };
    // A rectangle the walk took from a canvas rather than from a rect it placed.
    struct CanvasArea {
        Ref<Canvas> canvas;
        Rect rect;
    };
    class ParentArea;

    void LayOutBelow(Transform& parent, ParentArea area);
    void Note(const RectTransform& rect);

    std::vector<Placed> placed_;
    std::vector<CanvasArea> canvasAreas_;
    // Rects the walk found not yet constructed: it placed nothing there.
    std::vector<const RectTransform*> unconstructed_;
    // The canvas's own rect is laid out in whatever holds the canvas.
    const Transform* holder_ = nullptr;
    std::optional<Rect> holderArea_;
    bool ran_ = false;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t uiVersion_ = 0;
};

}  // namespace ts
