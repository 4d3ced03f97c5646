#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

namespace ts {

template <class T>
class Describer;
class Image;

// One button of the language panel: its own image shows `selectedSprite` while `Name` is
// the stored language and `deselectedSprite` otherwise, following a change the same frame.
class LanguageButton : public Script {
  public:
    // A language table's name.
    std::string Name = "English";
    Ref<Image> myImage;
    Sprite selectedSprite;
    Sprite deselectedSprite;

    void OnActivated() override;
    void OnUpdate() override;

    static void Describe(Describer<LanguageButton>& d);

  private:
    void ShowPicture();
};

}  // namespace ts
