/*
 * Sets up the asset roots and the prefs, opens the window, loads the first scene and runs until
 * the window ends. The order matters: the scene is looked up in the roots before a window appears,
 * and the prefs are open before the scene loads.
 */
#include "apps/tensteps/window_run.h"

#include <exception>

#include "apps/scenario/state_dump.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "platform/sdl/desktop_window.h"
#include "platform/sdl/png_file.h"

namespace ts {

int PlayInWindow(const CommandLine& line, std::ostream& err) {
    std::string scene = line.scene.empty() ? kFirstScene : line.scene;
    try {
        Resources::SetRoots(line.assetRoots.empty() ? Resources::DefaultRoots() : line.assetRoots);
        if (!Resources::Locate("scenes/" + scene + ".json")) {
            err << "tensteps: there is no scene \"" << scene << "\" in the asset roots\n";
            return 1;
        }
        Prefs::Open(line.dataDir.empty() ? DefaultDataDir() : line.dataDir);
        WindowOptions options;
        options.frameLimit = line.frameLimit;
        DesktopWindow window(options);
        // Must come before LoadScene, which relies on the builder to make the scene from its
        // asset.
        Resources::InstallSceneBuilder(window.engine());
        window.engine().LoadScene(scene);
        window.Run();
        // Both outputs are written while the window still exists, since they read its engine and
        // its last frame.
        if (!line.dumpOnQuit.empty()) WriteStateFile(window.engine(), line.dumpOnQuit);
        if (!line.screenshotOnQuit.empty()) WritePng(window.ReadFrame(), line.screenshotOnQuit);
    } catch (const std::exception& e) {
        err << "tensteps: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace ts
