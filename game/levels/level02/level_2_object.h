#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "game/core/draggable_item.h"
#include "game/levels/level02/level_2.h"

namespace ts {

// A thing from the room the player drops on the girl: accepted, it makes her blow once
// (shown with myHelpingObj) and goes away; anywhere else it flies back. A trap thing does
// not move before the seventh blow, and once used it fails the level.
class Level_2_Object : public DraggableItem<Level_2> {
  public:
    Ref<SceneObject> myHelpingObj;
    AudioClipPtr mySoundClip;
    bool isForDeath = false;

    static void Describe(Describer<Level_2_Object>& d) {
        DraggableItem::Describe(d);
        d.Field("myHelpingObj", &Level_2_Object::myHelpingObj)
            .Field("mySoundClip", &Level_2_Object::mySoundClip)
            .Field("isForDeath", &Level_2_Object::isForDeath);
    }

  protected:
    bool LevelAllows(DragPhase phase) const override;
    void OnDropAccepted(const RaycastHit2D& hit) override;
};

}  // namespace ts
