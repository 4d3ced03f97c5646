#include "game/core/progress.h"

namespace ts {

Progress AfterCompletion(Progress now, int levelCount) {
    Progress next = now;
    if (now.level == now.stage) {
        next.level = now.level + 1;
        next.stage = now.stage + 1;
    } else if (now.level < now.stage) {
        next.level = now.level + 1;
    } else {
        next.level = now.stage;
    }
    if (next.level >= levelCount) next.level = 0;
    return next;
}

int LevelIndexIn(int storedLevel, int levelCount) {
    int index = storedLevel % levelCount;
    return index < 0 ? index + levelCount : index;
}

}  // namespace ts
