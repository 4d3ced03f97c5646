#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/draggable_item.h"
#include "game/levels/level07/level_7.h"

namespace ts {

// A tool in its slot of the tray. It stays under its slot while held, drawn above the HUD,
// and the tray and the camera stand still meanwhile. A drop is taken by a Level_7_Panel
// with the tool's id; the sponge (isMop) only once the tape is on the leak. A taken tool
// shows myActions, hides offActions (offObjectsAfterTime 1.5 s later), and goes with its
// slot; a target that was moving stops where it is and leaves the first of myActions
// behind in the house. The hammer is taken like any tool and then fails the level.
class Level_7_Object : public DraggableItem<Level_7> {
  public:
    int id = 0;
    std::vector<Ref<SceneObject>> myActions;
    std::vector<Ref<SceneObject>> offActions;
    std::vector<Ref<SceneObject>> offObjectsAfterTime;
    bool istape = false;
    bool isMop = false;
    bool isHammer = false;
    AudioClipPtr mySoundClip;

    // The id of the tool whose drop also plays the level's ohClip.
    static constexpr int kOhToolId = 3;
    static constexpr int kHeldSortingOrder = 2100;
    static constexpr double kOffDelay = 0.05;

    Level_7_Object();

    void OnFirstFrame() override;
    // Records where the tool rests in its slot (scene events may call it again).
    void onShow();
    void OnDragStart(const PointerEvent& event);
    void OnPointerPressed(const PointerEvent& event) override;

    static void Describe(Describer<Level_7_Object>& d);

  protected:
    bool LevelAllows(DragPhase) const override { return LevelIsPlaying(); }
    bool Accepts(const RaycastHit2D& hit) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
    void OnPickedUp() override;
    void OnReturnFinished() override;
};

}  // namespace ts
