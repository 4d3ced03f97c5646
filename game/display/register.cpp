/*
 * Enters the display scripts in the shared type registry, each under a string name. A script added
 * to this group needs its header included here and a line of its own below, since nothing finds
 * types automatically.
 */
#include "game/display/register.h"

#include "engine/core/describe.h"
#include "game/display/cam_rect_test.h"
#include "game/display/camera_resize.h"
#include "game/display/camera_shake.h"
#include "game/display/canvas_camera_finder.h"
#include "game/display/low_memory.h"
#include "game/display/multi_rez.h"
#include "game/display/off_panel_animation.h"
#include "game/display/on_off_anim.h"
#include "game/display/render_texture_scaler.h"

namespace ts {

void RegisterDisplayGameTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    // The compiler does not compare the string with the class, so renaming a class leaves its
    // registered name unchanged.
    types.Register<CameraResize>("CameraResize");
    types.Register<MultiRez>("MultiRez");
    types.Register<CamRectTest>("CamRectTest");
    types.Register<RenderTextureScaler>("RenderTextureScaler");
    types.Register<CanvasCameraFinder>("CanvasCameraFinder");
    types.Register<CameraShake>("CameraShake");
    types.Register<On_Off_Anim>("On_Off_Anim");
    types.Register<OffPanelAnimation>("OffPanelAnimation");
    types.Register<LowMemory>("LowMemory");
}

}  // namespace ts
