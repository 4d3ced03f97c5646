// Scene data on any bytes, as the loader meets a scene file or a template: it parses and
// builds, or throws SceneDataError naming the file and leaves nothing of what it built. A
// document with "objects" is built as a scene, anything else as a template; the includes
// and clips it names resolve against the shipped assets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/resources/json_file.h"
#include "engine/resources/register.h"
#include "engine/resources/scene_data_error.h"
#include "engine/resources/scene_loader.h"
#include "game/register_game_types.h"
#include "platform/headless/headless_runner.h"

namespace {

const std::string kFile = "fuzz.json";

int LiveObjects(const ts::Engine& engine) {
    int count = 0;
    engine.ForEachObject([&](ts::SceneObject&) { ++count; }, true);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ts::RegisterEngineTypes();
    ts::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ts::HeadlessRunner runner;
    try {
        ts::Json document = ts::ParseJson(text, kFile);
        if (document.is_object() && document.contains("objects"))
            ts::BuildScene(runner.engine(), document, kFile);
        else
            ts::BuildTemplate(runner.engine(), document, kFile, nullptr);
    } catch (const ts::SceneDataError& e) {
        if (std::string_view(e.what()).substr(0, kFile.size() + 1) != kFile + ":") std::abort();
        if (LiveObjects(runner.engine()) != 0 || !runner.engine().keptScene().roots.empty())
            std::abort();
    }
    return 0;
}
