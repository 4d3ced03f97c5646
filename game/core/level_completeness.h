#pragma once

#include <string>
#include <vector>

namespace ts {

class Engine;

// A level of the play scene's list whose template ships.
struct ShippedLevel {
    int number = 0;            // as the player counts, from 1: slot number - 1 of the list
    std::string templatePath;  // "Levels/Level_6"
};

// "levelNN", NN the number with two digits: the name of the folders of level `number`
// (game/levels/levelNN for its scripts, tests/levels/levelNN for its scenarios).
std::string LevelFolderName(int number);

// The slots of GameManager's levelsNames in the "GamePlay" scene whose template is among the
// resources, in level order; a slot without one is a level still to come, which the grid
// shows as coming soon. Nothing when the asset roots have no play scene, or when it does not
// build (its own check says why). The scene is built in `scratch` without running a hook.
std::vector<ShippedLevel> ShippedLevels(Engine& scratch);

// What keeps a shipped level from being played to its end as it is meant to be, one message
// per fault, each naming the level and the file and object it is about:
//   - its template loads strictly (the loader's own message, file: object: field: what);
//   - its root carries the level script Level_N of its number (the level's folder registers
//     it), and that script's _Timer is set;
//   - it has a Level_Hints whose keyPreName is the level's prefix "lN_" and which lists at
//     least one hint line (with a picture for each when the lines are pictures), and the
//     English table has every key that Level_Hints shows (Level_Hints::ShownKeys); that
//     every other table has the English keys is CheckLanguageTable's part;
//   - every emoji it names is on the baked emoji sheet (emoji/atlas.json in the asset
//     roots). The bake already fails on an "emoji" value the font draws as a placeholder,
//     but it bakes a sprite field's bare code ("allHintsSprites": ["1F9E6"]) only when the
//     font draws it, and a sheet baked from other roots holds neither; the sheet is what
//     the game draws from, so it is what the level is checked against.
// The templates are built in `scratch` without running a hook.
std::vector<std::string> CheckShippedLevels(Engine& scratch,
                                            const std::vector<ShippedLevel>& levels);

}  // namespace ts
