#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"

namespace ts {

template <class T>
class Describer;

class Image;
class Text;

// One line of the level's hint list: a localized text, or a picture with a completed mark.
class HintText : public Script {
  public:
    bool isPicsBased = false;
    Ref<Text> myText;
    Ref<Image> myImage;
    Ref<SceneObject> myCompeleteImage;
    std::string myKey;
    Sprite myhintSprite;
    bool isCompleted = false;
    bool isCurrentPrompt = false;
    int hintNumber = 0;

    // Height of the text's area on a picture line, in canvas units.
    static constexpr float kPictureLineHeight = 300;
    // The scale a line's picture is drawn at.
    static constexpr float kPictureScale = 0.3f;

    void OnActivated() override;

    void UpdateText();
    // The step of this line was solved.
    void ShowCompleted();

    static void Describe(Describer<HintText>& d);

  private:
    void ShowPicture();
    void ShowText();
};

}  // namespace ts
