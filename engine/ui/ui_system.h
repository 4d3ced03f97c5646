#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas_layout.h"

namespace ts {

class Button;
class Canvas;
class LayoutGroup;
class ScrollView;

// Lays out the UI and routes the pointer to it.
//
// Layout: at the end of every phase, and right before the draw list is built, the layout
// groups arrange their children, then each root canvas is put on its camera and the rects
// below it are placed, so code in any phase
// sees UI elements (and the sprites and colliders below them) where they belong. Most
// phases change nothing in the UI: a sweep over the rects the last pass placed tells so,
// and the walk down the canvas is skipped.
//
// Pointer: the input system hands every frame's pointer here before the world gets it.
// A press goes to the top-most raycast target under it (ElementAt): the nearest enabled
// button at or above it is pressed, and the nearest enabled scroll view at or above it may
// start a drag. The button clicks when the pointer comes up over it, unless the press
// became a drag. Scroll views glide and spring back after the per-frame steps.
class UiSystem : public EngineSystem, public UiPointerHandler {
  public:
    explicit UiSystem(Engine& engine);

    // The object of the top-most raycast-target image, or scroll viewport, under a screen
    // point: by canvas order, then hierarchy order. Null when there is none.
    SceneObject* ElementAt(Vec2 screen) const;

    void HandlePointer(const PointerFrame& frame) override;
    void OnPhase(FramePhase phase) override;

    void LayOut();
    void LayOut(Canvas& canvas);
    void Track(Canvas& canvas);
    void Track(ScrollView& scrollView);
    void Track(LayoutGroup& group);

  private:
    void ArrangeGroups();
    void Press(Vec2 screen);
    void Hold(Vec2 screen);
    void Release(Vec2 screen);
    Button* ButtonAt(Vec2 screen) const;

    struct TrackedCanvas {
        Ref<Canvas> canvas;
        CanvasLayout layout;
    };
    // Counts canvases tracked, gone, or laid out on their own (at activation): each can
    // change what another canvas's last walk took for granted.

    Engine& engine_;
    std::vector<TrackedCanvas> canvases_;
    std::uint64_t uiVersion_ = 0;
    std::vector<Ref<ScrollView>> scrollViews_;
    std::vector<Ref<LayoutGroup>> layoutGroups_;
    Ref<Button> pressedButton_;
    Ref<ScrollView> pressedScroll_;
    bool pressBecameDrag_ = false;
};

}  // namespace ts
