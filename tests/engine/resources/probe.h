/*
 * Supplies the shared tools of the resource tests: a script type that records what happens to it,
 * and a temporary folder for test files. RegisterProbe makes the type known to scene data and has
 * to run before a file naming it is built; afterwards ProbeOn fetches the built script by path, so
 * a test can compare its fields. ScratchDir holds the files a test writes, while DataRoot points
 * at the ones that come with the tests.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/scene_event.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween_player.h"

namespace ts {

// A script with a field of every reference kind, remembering what it saw when created.
class Probe : public Script {
  public:
    int count = 0;
    std::string label;
    Ref<SceneObject> target;
    Ref<SceneObject> self;
    Ref<Transform> anchor;
    Ref<Probe> peer;
    Ref<TweenPlayer> clip;
    std::vector<Ref<SceneObject>> items;
    SceneEvent onDone;

    std::string targetAtCreation;  // the target's path as "created" saw it
    std::vector<std::string> said;
    // Shared by all Probes and not reset between tests, so compare it before and after.
    static inline int createdCount = 0;

    void OnCreated() override {
        ++createdCount;
        targetAtCreation = target ? target->Path() : "(none)";
    }
    void Say(std::string what) { said.push_back(std::move(what)); }

    static void Describe(Describer<Probe>& d) {
        // These strings are the keys used in scene files; an event calls the method as
        // "Probe.Say".
        d.Field("count", &Probe::count)
            .Field("label", &Probe::label)
            .Field("target", &Probe::target)
            .Field("self", &Probe::self)
            .Field("anchor", &Probe::anchor)
            .Field("peer", &Probe::peer)
            .Field("clip", &Probe::clip)
            .Field("items", &Probe::items)
            .Field("onDone", &Probe::onDone)
            .Method("Say", &Probe::Say);
    }
};

inline const std::filesystem::path& DataRoot() {
    static const std::filesystem::path root =
        std::filesystem::path(TENSTEPS_TEST_DATA) / "engine/resources/data/root";
    return root;
}

inline void RegisterProbe() {
    TypeRegistry::Instance().Register<Probe>("Probe");
}

// Throws instead of returning null, so a wrong path fails the test with that path in the message.
inline Probe& ProbeOn(const Engine& engine, std::string_view path) {
    SceneObject* o = engine.FindByPath(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    Probe* p = o->GetComponent<Probe>();
    if (!p) throw std::runtime_error("no Probe on " + std::string(path));
    return *p;
}

// A directory of its own under the system's temporary folder, removed afterwards.
class ScratchDir {
  public:
    // The process id keeps runs at the same time apart. Leftovers under the same name are removed
    // before the folder is made.
    explicit ScratchDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("tensteps-resources-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    void Write(const std::filesystem::path& relative, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

}  // namespace ts
