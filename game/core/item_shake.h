#pragma once

namespace ts {

class DraggableItemBase;

// The answer of an item to a press its level refuses for now (not yet its turn): a few
// quick sideways swings about where it rests, dying away so that the last frame puts it
// back exactly on its recorded local position. A shake begun again mid-way starts from
// rest; one that outlives the refusal leaves an item that was picked up meanwhile alone.
// `reach` is the widest swing in world units: a level seen from farther away swings wider.
inline constexpr float kItemShakeReach = 0.12f;
void ShakeInPlace(DraggableItemBase& item, float reach = kItemShakeReach);

}  // namespace ts
