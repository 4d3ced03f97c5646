#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layers.h"
#include "game/core/level_script.h"

namespace ts {

template <class T>
class Describer;

// Ten glasses hidden around the girls' room: each one dragged onto a girl shows the next
// glass in the row and counts a step. The hammer breaks the vase open and the cheese lures
// the mouse off its glass; neither counts. The level cannot be lost by playing, only by
// giving up when the countdown runs out, with the lose screen at once. Once six glasses
// are given, a player who stalls is pointed at the hammer or the cheese.
class Level_5 : public LevelScript {
  public:
    LayerMask hammerLayer;
    LayerMask cheeseeLayer;
    // One picture per given glass, shown in order.
    std::vector<Ref<SceneObject>> glasses;
    // The girls take a glass only while one is held.
    std::vector<Ref<Collider2D>> allGirlPanels;
    bool isHammer = false;
    bool isMouse = false;
    // Shown while the girls cheer before the win screen.
    Ref<SceneObject> celebration;

    // Seconds of allowed input before the help shows, after a start or a correct action.
    static constexpr float kHelpSeconds = 10;
    // The help keeps quiet until this many glasses are given.
    static constexpr int kGlassesBeforeHelp = 6;

    Level_5();

    void OnFirstFrame() override;
    void OnUpdate() override;

    void ShowGirlPanels(bool show);
    // A glass reached a girl.
    void ShowGlass();
    Sequence onWin() override;
    void OnFail(float wait) override;

    // The hammer and the cheese restart the help when they are used.
    using LevelScript::RestartIdleHelp;

    static void Describe(Describer<Level_5>& d);

  protected:
    // A glass that does not win lets the help count again from 10 s.
    void OnGoalNotReached() override;
    // The first record points at the hammer, the second at the cheese: each only once six
    // glasses are given, while its tool is unused and the glass it frees is not yet given.
    bool IdleHelpQualifies(std::size_t index) const override;
};

}  // namespace ts
