#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/renderer.h"
#include "engine/render/color_tags.h"
#include "engine/render/drawable.h"
#include "engine/render/text_alignment.h"

namespace ts {

template <class T>
class Describer;

// A label in the world, or in the UI when its object has a RectTransform under a canvas.
// Sizes are in reference pixels: fontSize 48 is 0.48 world units tall in the world, and 48
// canvas units in the UI. The box is `size` world units in the world (zero: unbounded,
// centred on the object); in the UI it is the element's rectangle, or `size` canvas units
// centred on it when set. Lines wrap at the box's width. A text too big for its box in
// some language or at some window size (a line wider than the box, more lines than it is
// tall) is drawn smaller, as large as fits, down to half its size; the backend measures.
// Nothing is ever cut: what does not fit even then reaches out of the box. Right-to-left
// texts arrive shaped and in visual order (the game's shaper does that); the backend draws
// them as given.
class Text : public Renderer, public Drawable {
  public:
    std::string text;
    float fontSize = 48;
    Color color;
    TextAlignment alignment = TextAlignment::Center;
    Vec2 size;
    bool rightToLeft = false;

    // The text split by its colour tags.
    const std::vector<TextRun>& runs() const;

    void OnCreated() override;
    void AppendDrawItems(DrawBuilder& out) const override;

    static void Describe(Describer<Text>& d);

  private:
    mutable std::string parsedText_;
    mutable Color parsedColor_;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
};

}  // namespace ts
