#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace ts {

// Every clip the game can name, by name.
class AudioLibrary {
  public:
    static AudioLibrary& Instance();

    // Adds the clip, replacing one of the same name.
    AudioClipPtr Add(AudioClip clip);
    // Null when no clip has that name.
    AudioClipPtr Find(std::string_view name) const;
    size_t size() const { return clips_.size(); }
    // Every clip, by name.
    const std::map<std::string, AudioClipPtr, std::less<>>& clips() const { return clips_; }
    void Clear() { clips_.clear(); }

    // Adds every clip of a JSON index (comments allowed):
    //   [ { "name": "Door Creak", "duration": 1.25, "file": "door_creak.wav" }, ... ]
    // "file" is optional and relative to the index's folder. A faulty index throws LoadError
    // naming the file and the place ("clips.json: [3]: ..." or "clips.json:4:7: ...") and
    // adds nothing.
    void LoadIndex(const std::filesystem::path& path);

  private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace ts
