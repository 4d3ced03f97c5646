#pragma once

#include "tools/emoji_bake/rgba_image.h"

namespace ts::bake {

// Whether the picture is framed by a dashed box: the outermost line of opaque pixels on
// every one of its four sides is broken into many short dashes. Noto Color Emoji draws its
// components that way (the hair pieces U+1F9B0..1F9B3, meant only to be joined to a person),
// as a sample of what they add rather than a picture of their own. In that font every other
// picture has at most two separate stretches on its thinnest side and the components eleven,
// so the threshold sits far from both.
bool HasDashedFrame(const RgbaImage& image);

}  // namespace ts::bake
