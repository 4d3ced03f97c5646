#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "game/core/drop_target.h"
#include "game/core/hint_step.h"
#include "game/levels/level04/level_4.h"

namespace ts {

// A poor spot of the room (a candle, an old chair, a bike). A valuable makes it rich once:
// the sparkle plays, its rich picture replaces it, and it may open a further spot or show
// an extra picture. Its own object then goes, and with it its collider.
class Level_4_Panel : public DropTarget<Level_4> {
  public:
    int myHintNumberValue = kNoHintStep;
    Ref<SceneObject> myRichPart;
    Ref<SceneObject> mySecondIndicator;
    // A further spot that cannot be reached until this one is rich.
    Ref<Collider2D> otherCol;
    AudioClipPtr soundClip;

    // The win test runs before the spot's own sound and hint report; both still follow.
    void MakeRich();

    static void Describe(Describer<Level_4_Panel>& d) {
        DropTarget::Describe(d);
        d.Field("myHintNumberValue", &Level_4_Panel::myHintNumberValue)
            .Field("myRichPart", &Level_4_Panel::myRichPart)
            .Field("mySecondIndicator", &Level_4_Panel::mySecondIndicator)
            .Field("otherCol", &Level_4_Panel::otherCol)
            .Field("soundClip", &Level_4_Panel::soundClip)
            .Method("MakeRich", &Level_4_Panel::MakeRich);
    }
};

}  // namespace ts
