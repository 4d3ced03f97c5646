#pragma once

namespace ts {

class DraggableItemBase;

// The answer to a press on an item that is not its turn yet: a few quick sideways swings
// about where it rests, dying away so that the last frame puts it back exactly on startPos.
// A shake begun again mid-way starts from rest; once the item is picked up, returning or
// placed, the shake leaves it alone. The caller plays the refusal sound it wants with it.
void ShakeInPlace(DraggableItemBase& item);

}  // namespace ts
