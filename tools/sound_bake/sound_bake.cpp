/*
 * Turns a clip list into WAV files and a JSON index. The list is parsed first, then each entry is
 * rendered by its kind and written, and only after all have succeeded are old clips removed and
 * the index written. The set of file names built on the way serves both to detect clashes and to
 * decide which files stay.
 */
#include "tools/sound_bake/sound_bake.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/sound_bake/file_names.h"
#include "tools/sound_bake/music.h"
#include "tools/sound_bake/presets.h"
#include "tools/sound_bake/synth.h"

namespace ts::bake {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteIndex(const std::filesystem::path& path, const std::vector<BakedClip>& clips) {
    nlohmann::json index = nlohmann::json::array();
    for (const auto& c : clips) {
        index.push_back({{"name", c.name}, {"duration", c.duration}, {"file", c.file}});
    }
    // The temporary file sits in the same folder, so the rename replaces the index in one step and
    // a reader does not meet a half-written one. The inner scope closes the stream before the
    // rename.
    const auto temp = std::filesystem::path(path).concat(".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << index.dump(2) << '\n';
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

void RemoveStaleClips(const std::filesystem::path& dir, const std::set<std::string>& keep) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        // Only .wav files directly in this folder are candidates, so the index and other files
        // stay.
        if (entry.path().extension() == ".wav" && !keep.contains(name)) {
            std::filesystem::remove(entry.path());
        }
    }
}

}  // namespace

PcmSound RenderClip(const ClipSource& clip, const std::filesystem::path& espeak,
                    const std::filesystem::path& workDir) {
    PcmSound sound;
    // No branch below converts the rate, so each source has to deliver samples at kSampleRate.
    sound.sampleRate = kSampleRate;
    switch (clip.kind) {
        case ClipSource::Kind::Effect:
            sound.samples = RenderPreset(*FindPreset(clip.preset), clip.variant);
            break;
        case ClipSource::Kind::Voice:
            sound.samples = SpeakLine(espeak, clip.voice, workDir);
            break;
        case ClipSource::Kind::Music:
            sound.samples = FindMusic(clip.music)->render();
            break;
    }
    return sound;
}

std::vector<BakedClip> BakeSounds(const SoundBakeOptions& options) {
    const std::string label = options.clipList.string();
    const auto sources = ParseClipList(ReadFile(options.clipList), label);
    const auto dir = options.outDir / "audio";
    std::filesystem::create_directories(dir);
    const auto indexPath = dir / "index.json";
    // Removing a file that does not exist is not an error, so a first bake passes here too.
    std::filesystem::remove(indexPath);

    std::vector<BakedClip> baked;
    std::set<std::string> files;
    for (const auto& source : sources) {
        const std::string file = SafeFileName(source.name, "wav");
        // Different clip names can map to one file name, and the second would overwrite the first.
        // This throw stays outside the try block, which would add the list and clip name again.
        if (!files.insert(file).second) {
            throw std::runtime_error(label + ": \"" + source.name + "\": file name " + file +
                                     " is taken by another clip");
        }
        try {
            const PcmSound sound = RenderClip(source, options.espeak, dir);
            WriteWavFile(dir / file, sound);
            baked.push_back({source.name, sound.Duration(), file});
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(label + ": \"" + source.name + "\": " + e.what());
        }
    }
    // Runs after the loop, so a failed render deletes no earlier clips.
    RemoveStaleClips(dir, files);
    WriteIndex(indexPath, baked);
    return baked;
}

}  // namespace ts::bake
