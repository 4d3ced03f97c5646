/*
 * Keeps the UI placed and turns pointer frames into button clicks and scroll drags. Canvases,
 * scroll views and layout groups register through Track, and dead references are swept out before
 * each list is used in a pass. LayOut arranges groups, then maps and walks the root canvases;
 * HandlePointer runs it first so that hit tests see current rectangles. Press picks a button and a
 * scroll view and stores both, and Hold and Release work on that stored pair until the pointer
 * comes up.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <climits>

#include "engine/core/camera.h"
#include "engine/input/input_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/scoped_walk.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace ts {

namespace {

bool InsideClip(const std::optional<Rect>& clip, Vec2 world) {
    // No clip leaves the point free; a clip whose width or height is not above zero admits no
    // point.
    return !clip || (clip->width > 0 && clip->height > 0 && clip->Contains(world));
}

bool CatchesPress(const SceneObject& object, Vec2 world) {
    if (const RectTransform* rect = RectTransform::Of(object.transform()))
        for (const Image* image : object.GetComponents<Image>())
            if (image->enabled() && image->raycastTarget && rect->ContainsWorldPoint(world))
                return true;
    // A viewport needs no image, so a press in a gap between list items still reaches the scroll
    // view.
    for (const ScrollView* scroll : object.GetComponents<ScrollView>())
        if (const RectTransform* view = scroll->viewportRect())
            if (view->ContainsWorldPoint(world)) return true;
    return false;
}

template <class T>
T* NearestEnabled(SceneObject* from) {
    // Starts at the object itself, passes over disabled components and goes on to the parents. A
    // null start gives null, which lets ButtonAt pass on an empty hit.
    for (SceneObject* o = from; o; o = o->parentObject())
        for (T* t : o->GetComponents<T>())
            if (t->enabled()) return t;
    return nullptr;
}

bool Clickable(const Button& button) {
    // IsAlive comes first, since the other tests read the button and its object.
    return button.IsAlive() && button.enabled() && button.interactable &&
           button.object().activeInHierarchy();
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine.System<InputSystem>().SetUiHandler(this);
    // The callback captures this system, so it is valid only while the system exists.
    engine.System<RenderSystem>().AddBeforeBuild([this] { LayOut(); });
}

void UiSystem::Track(Canvas& canvas) {
    canvases_.push_back({&canvas, {}});
    ++uiVersion_;
}

void UiSystem::Track(ScrollView& scrollView) {
    scrollViews_.emplace_back(&scrollView);
}

void UiSystem::Track(LayoutGroup& group) {
    layoutGroups_.emplace_back(&group);
}

void UiSystem::ArrangeGroups() {
    std::erase_if(layoutGroups_, [](const Ref<LayoutGroup>& g) { return !g; });
    // Newest first: creation goes down the hierarchy, so a group nested in another was
    // tracked after it, and is arranged before the group whose size may follow it.
    for (auto it = layoutGroups_.rbegin(); it != layoutGroups_.rend(); ++it) {
        // Dereferenced without a test because the sweep above has removed dead groups.
        LayoutGroup* group = it->get();
        if (group->enabled() && group->object().activeInHierarchy()) group->Arrange();
    }
}

void UiSystem::LayOut() {
    ArrangeGroups();
    // Removing dead canvases first also makes the unchecked get() in the loop below valid.
    if (std::erase_if(canvases_, [](const TrackedCanvas& c) { return !c.canvas; }) > 0)
        ++uiVersion_;
    for (TrackedCanvas& tracked : canvases_) {
        Canvas* canvas = tracked.canvas.get();
        if (!canvas->object().activeInHierarchy() || !canvas->isRoot()) continue;
        // Mapping runs on every pass, before the check, so the canvas is already on its camera
        // when the walk is judged or run.
        canvas->ApplyCameraMapping();
        if (!tracked.layout.Current(uiVersion_)) tracked.layout.Run(*canvas, uiVersion_);
    }
}

void UiSystem::LayOut(Canvas& canvas) {
    // Laid out on its own (at activation), it may drop a mapping it kept from when it was
    // a root, which a walk of the canvas around it took for granted.
    ++uiVersion_;
    ArrangeGroups();
    canvas.ApplyCameraMapping();
    auto tracked = std::find_if(canvases_.begin(), canvases_.end(),
                                [&](const TrackedCanvas& c) { return c.canvas == &canvas; });
    // Runs without asking Current. A canvas not in the list is walked with a temporary layout,
    // whose record is then dropped.
    if (tracked != canvases_.end())
        tracked->layout.Run(canvas, uiVersion_);
    else
        CanvasLayout().Run(canvas, uiVersion_);
}

void UiSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Update) {
        std::erase_if(scrollViews_, [](const Ref<ScrollView>& s) { return !s; });
        // Looping by index stays valid if the list grows while a view advances, and the test skips
        // a view that died after the sweep.
        for (size_t i = 0; i < scrollViews_.size(); ++i)
            if (ScrollView* scroll = scrollViews_[i].get()) scroll->Advance(engine_.deltaTime());
    }
    // Comes after the scroll views have advanced, so the pass includes the content they just
    // moved.
    LayOut();
}

SceneObject* UiSystem::ElementAt(Vec2 screen) const {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    Vec2 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    SceneObject* top = nullptr;
    int topOrder = INT_MIN;
    WalkWithScope(engine_, [&](SceneObject& object, const DrawScope& scope, int) {
        // The scope carries the clips narrowed by scroll views, so an item scrolled out of its
        // viewport cannot be hit.
        if (!scope.canvasShown || !InsideClip(scope.clip, world)) return;
        if (!CatchesPress(object, world)) return;
        int order = scope.canvas ? scope.canvas->sortingOrder : 0;
        // The walk is in hierarchy order, so at equal orders the later object wins.
        if (order >= topOrder) {
            top = &object;
            topOrder = order;
        }
    });
    return top;
}

Button* UiSystem::ButtonAt(Vec2 screen) const {
    return NearestEnabled<Button>(ElementAt(screen));
}

void UiSystem::HandlePointer(const PointerFrame& frame) {
    LayOut();
    if (frame.down)
        Press(frame.position);
    else if (frame.held)
        Hold(frame.position);
    // Tested apart from down and held, so a press and release within one frame still clicks.
    if (frame.up) Release(frame.position);
}

void UiSystem::Press(Vec2 screen) {
    // Cleared before the hit test, so a press on nothing leaves no earlier target behind.
    pressedButton_ = nullptr;
    pressedScroll_ = nullptr;
    pressBecameDrag_ = false;
    SceneObject* hit = ElementAt(screen);
    if (!hit) return;
    // The search stops at the nearest enabled button even if it is not interactable; a button
    // further up does not get the press instead.
    if (Button* button = NearestEnabled<Button>(hit); button && Clickable(*button)) {
        pressedButton_ = button;
        button->pressed_ = true;
    }
    // Button and scroll view may both take the same press; whether it becomes a drag decides
    // between them.
    if (ScrollView* scroll = NearestEnabled<ScrollView>(hit)) {
        pressedScroll_ = scroll;
        scroll->BeginPress(screen);
    }
}

void UiSystem::Hold(Vec2 screen) {
    if (ScrollView* scroll = pressedScroll_.get()) {
        scroll->HoldAt(screen);
        // Once set, this stays set until the next press, so dragging back over the button does not
        // revive the click. The scroll view goes first so the button sees this frame's answer.
        pressBecameDrag_ = pressBecameDrag_ || scroll->dragging();
    }
    if (Button* button = pressedButton_.get())
        button->pressed_ = !pressBecameDrag_ && Clickable(*button) && ButtonAt(screen) == button;
}

void UiSystem::Release(Vec2 screen) {
    if (ScrollView* scroll = pressedScroll_.get()) scroll->EndPress();
    Button* button = pressedButton_.get();
    // The stored press is cleared before onClick runs, so a handler finds no press in progress.
    pressedButton_ = nullptr;
    pressedScroll_ = nullptr;
    if (!button) return;
    button->pressed_ = false;
    if (!pressBecameDrag_ && Clickable(*button) && ButtonAt(screen) == button)
        button->onClick.Invoke();
}

}  // namespace ts
