/*
 * Checks that each level the play scene offers is complete, and returns the problems as messages
 * instead of stopping at the first. ShippedLevels takes the level names from the scene's
 * GameManager, and CheckShippedLevels reads the shared tables once and runs one LevelCheck per
 * level. A check loads the template and lets Visit gather facts from its objects; the checks of
 * root, hints and emoji then judge those facts. Emoji are collected from the template's JSON, not
 * from the made objects.
 */
#include "game/core/level_completeness.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <typeindex>

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "engine/resources/scene_data_error.h"
#include "engine/resources/scene_loader.h"
#include "game/core/game_manager.h"
#include "game/core/level_script.h"
#include "game/core/progress.h"
#include "game/hud/level_hints.h"
#include "game/localization/language_tables.h"

namespace ts {

namespace {

constexpr const char* kPlayScene = "scenes/GamePlay.json";
constexpr const char* kEmojiSheetIndex = "emoji/atlas.json";

std::string LevelName(int number) {
    return "level " + std::to_string(number);
}

std::string LevelScriptName(int number) {
    return "Level_" + std::to_string(number);
}

// The prefix a level's text keys must carry: "l7_" for level 7.
std::string KeyPrefix(int number) {
    return "l" + std::to_string(number) + "_";
}

// typeid on the reference yields the component's concrete class, not Component. An unregistered
// class gives an empty name, which equals no level script's name.
std::string TypeNameOf(const Component& component) {
    const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
    return info ? info->name : std::string();
}

// What every level is checked against, read once per check.
struct Tables {
    // Unset when no table could be read, which CheckHints reports once per level instead of once
    // per key.
    std::optional<std::map<std::string, std::string>> english;
    std::string englishFile;
    // The names on the baked sheet. Unset means that no sheet was found or that it could not be
    // read; an empty set means a readable sheet without names.
    std::optional<std::set<std::string>> emojiSheet;
    std::string emojiSheetFile;
};

Tables ReadTables() {
    Tables tables;
    tables.english = ReadLanguageTable(kDefaultLanguage);
    tables.englishFile = LanguageTableFile(kDefaultLanguage);
    if (std::optional<std::filesystem::path> index = Resources::Locate(kEmojiSheetIndex)) {
        tables.emojiSheetFile = index->string();
        try {
            const Json sheet = ReadJsonFile(*index);
            // Filled apart and moved over only after the whole file was read, so a failure leaves
            // emojiSheet unset and not half filled.
            std::set<std::string> names;
            for (const auto& [name, place] : sheet.items()) names.insert(name);
            tables.emojiSheet = std::move(names);
        } catch (const SceneDataError&) {
            // Taken as no sheet, which every level that names emoji reports.
        }
    }
    return tables;
}

// Where a template names an emoji: the object's path and the key on it, as the loader names
// places ("/Level_1/Socks: sprite", "/Level_1: Level_Hints.allHintsSprites").
struct EmojiUse {
    std::string code;
    std::string place;
};

// The bare emoji codes in a script field's value, by the field's declared type: a sprite, a
// list of them, or a record holding some. (A sprite written as an object says "emoji", which
// CollectEmojiValues finds wherever it stands.)
void CollectFieldEmoji(const std::string& typeName, const Json& value, const std::string& place,
                       std::vector<EmojiUse>& into) {
    static const std::string sprite = FieldCodec<Sprite>::Name();
    static const std::string listOf = "list of ";
    if (typeName == sprite) {
        if (value.is_string()) into.push_back({value.get<std::string>(), place});
    } else if (typeName.starts_with(listOf)) {
        // Dropping the "list of " prefix gives the element type, so each item goes through the
        // same choice again and nested lists unfold one level per call.
        if (value.is_array())
            for (const Json& item : value)
                CollectFieldEmoji(typeName.substr(listOf.size()), item, place, into);
    } else if (const TypeInfo* record = TypeRegistry::Instance().Find(typeName);
               record && !record->IsComponent() && value.is_object()) {
        // Only plain records are entered, not component types. Keys the record does not declare
        // are skipped, because without a declared type a bare string cannot be told from ordinary
        // text.
        for (const auto& [key, field] : value.items())
            if (const FieldInfo* info = record->FindField(key))
                CollectFieldEmoji(info->typeName, field, place, into);
    }
}

// Every "emoji" value anywhere below `node`.
void CollectEmojiValues(const Json& node, const std::string& place, std::vector<EmojiUse>& into) {
    // An "emoji" key whose value is not a string is searched like any other value.
    if (node.is_array()) {
        for (const Json& item : node) CollectEmojiValues(item, place, into);
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.items())
            if (key == "emoji" && value.is_string())
                into.push_back({value.get<std::string>(), place});
            else
                CollectEmojiValues(value, place, into);
    }
}

// Each field is searched twice: by key for sprites written as objects, and by declared type for
// bare codes. A script whose type is not registered gets only the first search. A use found both
// ways does no harm, as CheckEmoji reports a code once.
void CollectScriptEmoji(const Json& scripts, const std::string& path, std::vector<EmojiUse>& into) {
    for (const Json& script : scripts) {
        const std::string typeName = script.value("type", "");
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        for (const auto& [field, value] : script.items()) {
            const std::string place = path + ": " + typeName + "." + field;
            CollectEmojiValues(value, place, into);
            if (const FieldInfo* info = type ? type->FindField(field) : nullptr)
                CollectFieldEmoji(info->typeName, value, place, into);
        }
    }
}

// Every emoji that the object `node` of a template (one that loads) and its children name,
// with included templates spliced in as the loader splices them.
void CollectEmoji(const Json& node, const std::string& parentPath, std::vector<EmojiUse>& into) {
    if (auto include = node.find("include"); include != node.end() && include->is_string()) {
        // The node's own keys are laid over the included object, so they win: an include named
        // "Socks" under a node named "LeftSock" is reported as "LeftSock". The parent path is
        // passed on unchanged because the result stands in the node's place, and the repeated call
        // resolves an include inside the included template.
        Json spliced = Resources::LoadTemplate(include->get<std::string>())->object;
        for (const auto& [key, value] : node.items())
            if (key != "include") spliced[key] = value;
        CollectEmoji(spliced, parentPath, into);
        return;
    }
    const std::string path = parentPath + "/" + node.value("name", std::string());
    for (const auto& [key, value] : node.items()) {
        if (key == "children")
            for (const Json& child : value) CollectEmoji(child, path, into);
        else if (key == "scripts")
            CollectScriptEmoji(value, path, into);
        else
            CollectEmojiValues(value, path + ": " + key, into);
    }
}

// One level's check, collecting its messages.
class LevelCheck {
  public:
    // Level, tables and problems are held by reference and must outlive the check. The gathered
    // facts start empty, so a new object is needed for each level.
    LevelCheck(const ShippedLevel& level, const Tables& tables, std::vector<std::string>& problems)
        : level_(level), tables_(tables), problems_(problems) {}

    // The order matters: file_ is set first because the messages name it, and CheckTemplate must
    // have called Visit before CheckRoot and CheckHints read what it found. A SceneDataError ends
    // this level's check with its own message; messages already collected stay, and the next level
    // is still checked.
    void Run(Engine& scratch) {
        try {
            TemplatePtr made = Resources::LoadTemplate(level_.templatePath);
            file_ = made->file;
            CheckTemplate(scratch, made->object, file_, TemplateUse::Instantiated,
                          [this](const SceneObject& object) { Visit(object); });
            CheckRoot();
            CheckHints();
            CheckEmoji(*made);
        } catch (const SceneDataError& e) {
            problems_.push_back(e.what());
        }
    }

  private:
    void Fault(const std::string& object, const std::string& what) {
        problems_.push_back(file_ + ": " + object + ": " + what);
    }

    // Called for each object CheckTemplate hands over. The level script counts only on the object
    // without a parent, so one placed on a child leaves hasLevelScript_ false.
    void Visit(const SceneObject& object) {
        if (!object.parentObject()) {
            rootPath_ = object.Path();
            for (const auto& component : object.components())
                if (TypeNameOf(*component) == LevelScriptName(level_.number)) {
                    hasLevelScript_ = true;
                    const auto* script = dynamic_cast<const LevelScript*>(component.get());
                    // Stays false as well when the component bears the right name but is not a
                    // LevelScript.
                    timerSet_ = script && script->_Timer;
                }
        }
        // The first Level_Hints met is the one checked; later ones are ignored.
        if (hints_) return;
        if (const Level_Hints* hints = object.GetComponent<Level_Hints>()) {
            // Copied as values, so CheckHints does not depend on the visited objects after
            // CheckTemplate has returned.
            hints_ = Hints{object.Path(),
                           hints->keyPreName,
                           hints->allHints.size(),
                           hints->isPicsBased,
                           hints->allHintsSprites.size(),
                           hints->ShownKeys()};
        }
    }

    // Reports at most one fault, the most basic: without a registered type the root cannot have
    // the script, and without the script there is no timer to judge.
    void CheckRoot() {
        const std::string script = LevelScriptName(level_.number);
        if (!TypeRegistry::Instance().Find(script)) {
            Fault(rootPath_, LevelName(level_.number) + " has no script type " + script +
                                 ": its folder game/levels/" + LevelFolderName(level_.number) +
                                 " registers it (RegisterLevelTypes<" +
                                 std::to_string(level_.number) + ">)");
        } else if (!hasLevelScript_) {
            Fault(rootPath_, "the template's root has no " + script + ", so nothing of " +
                                 LevelName(level_.number) + " would run");
        } else if (!timerSet_) {
            Fault(rootPath_, script + "._Timer: not set, so the countdown of " +
                                 LevelName(level_.number) + " would go on after the level ends");
        }
    }

    // Faults in prefix, line count and pictures are independent, so one run can report them all.
    // Only a missing Level_Hints or a missing English table ends the check early, since nothing is
    // left to compare.
    void CheckHints() {
        const std::string level = LevelName(level_.number);
        if (!hints_) {
            Fault(rootPath_, level + " has no Level_Hints, so it would show no texts and no hints");
            return;
        }
        const std::string at = hints_->path;
        const std::string prefix = KeyPrefix(level_.number);
        if (hints_->keyPreName != prefix)
            Fault(at, "Level_Hints: keyPreName: \"" + hints_->keyPreName + "\" is not " + level +
                          "'s prefix \"" + prefix + "\"");
        if (hints_->lines == 0)
            Fault(at, "Level_Hints: allHints: empty, so " + level + " has no hint line to show");
        // Matters only for picture-based hints: 2 pictures for 3 lines is a fault, while 4
        // pictures for 3 lines passes.
        if (hints_->pictures && hints_->pictureCount < hints_->lines)
            Fault(at, "Level_Hints: allHintsSprites: " + std::to_string(hints_->pictureCount) +
                          " pictures for " + std::to_string(hints_->lines) +
                          " hint lines, so the lines past them show none");
        if (!tables_.english) {
            Fault(at, "Level_Hints: " + level + "'s texts have no English table (" +
                          tables_.englishFile + ")");
            return;
        }
        for (const std::string& key : hints_->keys)
            if (!tables_.english->contains(key))
                Fault(at, "Level_Hints: " + level + " shows key \"" + key +
                              "\", which the English table (" + tables_.englishFile +
                              ") does not have: the player would read the key itself");
    }

    void CheckEmoji(const Template& made) {
        std::vector<EmojiUse> uses;
        CollectEmoji(made.object, "", uses);
        // A level that names no emoji needs no sheet, so a missing one is not held against it.
        if (uses.empty()) return;
        const std::string level = LevelName(level_.number);
        if (!tables_.emojiSheet) {
            Fault(rootPath_, level + " names emoji, and no asset root has a readable baked sheet " +
                                 kEmojiSheetIndex + " (the build bakes it)");
            return;
        }
        // Holds the missing codes already reported. A code used in five places gives one message,
        // naming the first place found.
        std::set<std::string> reported;
        for (const EmojiUse& use : uses)
            if (!tables_.emojiSheet->contains(use.code) && reported.insert(use.code).second)
                problems_.push_back(file_ + ": " + use.place + ": emoji \"" + use.code +
                                    "\" is not on the baked emoji sheet (" +
                                    tables_.emojiSheetFile + "), so " + level +
                                    " would show nothing there");
    }

    struct Hints {
        std::string path;
        std::string keyPreName;
        size_t lines = 0;
        bool pictures = false;
        size_t pictureCount = 0;
        // What ShownKeys returned, each looked up in the English table.
        std::vector<std::string> keys;
    };

    const ShippedLevel& level_;
    const Tables& tables_;
    std::vector<std::string>& problems_;
    // Empty until the template has loaded; Fault puts it in front of each message.
    std::string file_;
    std::string rootPath_;
    bool hasLevelScript_ = false;
    bool timerSet_ = false;
    // Unset after the visit means that no visited object has a Level_Hints.
    std::optional<Hints> hints_;
};

}  // namespace

// Pads to two digits: 7 gives "level07", 12 gives "level12".
std::string LevelFolderName(int number) {
    return "level" + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

// A slot's number is its index plus one, and slots without a template are left out without
// renumbering the rest: if only the second of three names has none, the result is levels 1 and 3.
// A play scene that is absent or fails to load gives an empty list, not an error.
std::vector<ShippedLevel> ShippedLevels(Engine& scratch) {
    std::optional<std::filesystem::path> file = Resources::Locate(kPlayScene);
    if (!file) return {};
    std::vector<std::string> names;
    try {
        CheckScene(scratch, ReadJsonFile(*file), file->string(), [&names](const SceneObject& o) {
            if (const GameManager* host = o.GetComponent<GameManager>()) names = host->levelsNames;
        });
    } catch (const SceneDataError&) {
        return {};
    }
    std::vector<ShippedLevel> levels;
    for (size_t i = 0; i < names.size(); ++i)
        if (HasLevelTemplate(names, static_cast<int>(i)))
            levels.push_back({static_cast<int>(i) + 1, LevelTemplatePath(names[i])});
    return levels;
}

// An empty result means no problem was found, which is also the answer for an empty list of
// levels; the tables are not read then. Messages come in the order of `levels`.
std::vector<std::string> CheckShippedLevels(Engine& scratch,
                                            const std::vector<ShippedLevel>& levels) {
    std::vector<std::string> problems;
    if (levels.empty()) return problems;
    const Tables tables = ReadTables();
    for (const ShippedLevel& level : levels) LevelCheck(level, tables, problems).Run(scratch);
    return problems;
}

}  // namespace ts
