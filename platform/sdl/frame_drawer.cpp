/*
 * Paints a list of draw items camera by camera with an SDL renderer. For each camera Draw fills
 * the background, then turns the clip and masks of its items into boxes of visible pixels and
 * passes them to DrawText or DrawPicture. Upright rectangles end in Fill or Copy, and other shapes
 * become triangles in vertices_ and indices_, which Submit draws. These last three draw the same
 * thing once per visible box with that box as the clip, so the boxes must not overlap or
 * translucent items would blend twice.
 */
#include "platform/sdl/frame_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "platform/sdl/shape_mesh.h"

namespace ts {

namespace {

// How a held or switched-off button's picture looks: darker, and see-through when off.
constexpr float kButtonShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;

SDL_Color ToSdl(const Color& c) {
    return {ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a)};
}

// The colour a picture is drawn with. Only an image with a source object is shaded: a white one
// that is held drops to 0.78 per channel, and a switched-off button also has its alpha halved.
// Being both held and off darkens it once, not twice.
Color Look(const DrawItem& item) {
    Color c = item.color;
    if (item.kind != DrawKind::Image || !item.source) return c;
    const Button* button = item.source->object().GetComponent<Button>();
    bool disabled = button && !button->interactable;
    if (item.pressed || disabled) {
        c.r *= kButtonShade;
        c.g *= kButtonShade;
        c.b *= kButtonShade;
    }
    if (disabled) c.a *= kDisabledAlpha;
    return c;
}

// Where a point of the quad's unit square lands on the screen.
Vec2 OnQuad(const std::array<Vec2, 4>& s, Vec2 at) {
    // The corners run bottom left, bottom right, top right, top left. The point (0.5, 1) therefore
    // lands halfway between s[3] and s[2].
    Vec2 bottom = s[0] + (s[1] - s[0]) * at.x;
    Vec2 top = s[3] + (s[2] - s[3]) * at.x;
    return bottom + (top - bottom) * at.y;
}

// Enough segments that a circle's edge looks round at the size it is drawn.
int CircleSegments(const std::array<Vec2, 4>& s) {
    float across = std::max((s[1] - s[0]).Length(), (s[3] - s[0]).Length());
    // One segment for about six pixels of the edge, taking the longer side as the diameter and
    // rounding down to a multiple of four: 110 pixels across gives 57, then 56. The clamp keeps
    // tiny circles at 16 and huge ones at 128.
    int segments = static_cast<int>(std::numbers::pi_v<float> * across / 6.0f);
    return std::clamp(segments / 4 * 4, 16, 128);
}

// Screen corners that make an upright rectangle, or nothing.
std::optional<Upright> UprightOf(const std::array<Vec2, 4>& s) {
    constexpr float kSlack = 0.01f;
    // Opposite corners must share their x or y to within a hundredth of a pixel. A quad turned by
    // 90 degrees fails this too, since its bottom edge runs vertically, and is drawn as triangles.
    if (std::fabs(s[0].y - s[1].y) > kSlack || std::fabs(s[3].y - s[2].y) > kSlack ||
        std::fabs(s[0].x - s[3].x) > kSlack || std::fabs(s[1].x - s[2].x) > kSlack)
        return std::nullopt;
    float x0 = std::min(s[0].x, s[1].x), x1 = std::max(s[0].x, s[1].x);
    float y0 = std::min(s[0].y, s[3].y), y1 = std::max(s[0].y, s[3].y);
    if (x1 - x0 < kSlack || y1 - y0 < kSlack) return std::nullopt;
    // Screen y grows downwards, so the top corner s[3] normally has the smaller y; a larger one
    // means the item is upside down. A right corner to the left of the left one means it is
    // mirrored.
    int flip = (s[1].x < s[0].x ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
               (s[3].y > s[0].y ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return Upright{{x0, y0, x1 - x0, y1 - y0}, static_cast<SDL_RendererFlip>(flip)};
}

// The picture is a whole or linearly filled rectangle, so that it needs no triangles.
bool RectangularPicture(const DrawItem& item, bool emoji) {
    if (item.fillMethod == FillMethod::Radial360 && item.fillAmount < 1) return false;
    // An emoji is a rectangle cut from the sheet, whatever shape the sprite names.
    if (emoji) return true;
    switch (item.sprite.shape) {
        case SpriteShape::None:
        case SpriteShape::Rect:
        case SpriteShape::Gradient:
            return true;
        case SpriteShape::RoundRect:
            return item.cornerRadius <= 0;
        case SpriteShape::Circle:
            return false;
    }
    return false;
}

}  // namespace

FrameDrawer::FrameDrawer(SDL_Renderer* renderer)
    : renderer_(renderer), texts_(renderer, fonts_), atlas_(renderer) {
    SDL_RendererInfo info;
    // If the renderer cannot be queried this stays false, and gradients are drawn as triangles.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void FrameDrawer::Draw(const DrawList& list, int width, int height) {
    PixelBox target{0, 0, width, height};
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Black outside the cameras, unless the first camera covers everything anyway.
    bool covered = !list.cameras.empty() && list.cameras.front().background.a >= 1 &&
                   Intersect(ScreenMapping(list.cameras.front()).viewport(), target) == target;
    if (!covered) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // One cursor runs through the items for all cameras, so the list has to be grouped by camera,
    // in camera order. With camera indices 0, 0, 1 everything is reached; with 0, 1, 0 the last
    // item is not.
    size_t next = 0;
    for (size_t index = 0; index < list.cameras.size(); ++index) {
        const DrawCamera& camera = list.cameras[index];
        ScreenMapping mapping(camera);
        PixelBox viewport = Intersect(mapping.viewport(), target);
        bool usable = mapping.usable() && !viewport.empty();
        if (usable) {
            // A camera's background alpha is how much of what lies behind it it hides.
            SDL_Rect clip{viewport.x0, viewport.y0, viewport.x1 - viewport.x0,
                          viewport.y1 - viewport.y0};
            SDL_RenderSetClipRect(renderer_, &clip);
            SDL_Color bg = ToSdl(camera.background);
            SDL_SetRenderDrawBlendMode(renderer_,
                                       bg.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderFillRect(renderer_, &clip);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        for (; next < list.items.size() && list.items[next].camera == static_cast<int>(index);
             ++next) {
            // The items of a camera that cannot be shown are still stepped over, or the cursor
            // would stop at them and the later cameras would draw nothing.
            if (!usable) continue;
            const DrawItem& item = list.items[next];
            std::optional<PixelBox> clip;
            if (item.clip) clip = mapping.ToBox(*item.clip);
            masks_.clear();
            for (const Rect& mask : item.masks) masks_.push_back(mapping.ToBox(mask));
            std::vector<PixelBox> region =
                VisibleRegion(viewport, clip, item.maskInteraction, masks_);
            // Nothing of the item can be seen, so no text image or mesh is made for it.
            if (region.empty()) continue;
            if (item.kind == DrawKind::Text)
                DrawText(item, mapping, region);
            else
                DrawPicture(item, mapping, region);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
}

void FrameDrawer::DrawPicture(const DrawItem& item, const ScreenMapping& mapping,
                              const std::vector<PixelBox>& region) {
    // Faded out (a gradient fades with the alpha of its top colour).
    if (item.color.a <= 0) return;
    const SDL_Rect* place = nullptr;
    if (!item.sprite.emoji.empty()) {
        // A name without a place on the sheet draws nothing; going on with a null place would
        // paint the item as a plain shape.
        place = atlas_.Find(item.sprite.emoji);
        if (!place) return;
    }
    std::array<Vec2, 4> screen;
    for (size_t i = 0; i < 4; ++i) screen[i] = mapping.ToScreen(item.corners[i]);
    // Rectangles that stand upright take the short way. The same picture turned or skewed goes on
    // to the mesh below.
    if (RectangularPicture(item, place != nullptr))
        if (std::optional<Upright> upright = UprightOf(screen)) {
            DrawUpright(item, place, *upright, region);
            return;
        }

    ShapeRequest request;
    request.shape = place ? SpriteShape::None : item.sprite.shape;
    request.size = item.size;
    request.cornerRadius = item.cornerRadius;
    request.shown = item.uv;
    request.fill = item.fillMethod;
    request.fillAmount = item.fillAmount;
    request.circleSegments = CircleSegments(screen);
    ShapeMesh mesh = BuildShapeMesh(request);
    // The fill can leave nothing to show.
    if (mesh.indices.empty()) return;

    Color top = Look(item);
    Color bottom = top;
    if (!place && item.sprite.shape == SpriteShape::Gradient) {
        // The lower colour has its own alpha, multiplied by the item's so that both ends fade
        // together: 0.8 at an item alpha of 0.5 gives 0.4.
        bottom = item.sprite.color2;
        bottom.a *= top.a;
    }
    vertices_.clear();
    for (const MeshVertex& v : mesh.vertices) {
        SDL_Vertex out;
        Vec2 at = OnQuad(screen, v.at);
        out.position = {at.x, at.y};
        // picture.y is 0 at the foot and 1 at the head. Without a gradient both colours are equal,
        // so the blend changes nothing.
        out.color = ToSdl(Color::LerpUnclamped(bottom, top, v.picture.y));
        out.tex_coord = {0, 0};
        // Picture y runs upwards and sheet rows run downwards, hence 1 - y. For a place at y = 128
        // with height 64 on a sheet 1024 high, picture.y = 0.75 gives (128 + 16) / 1024, about
        // 0.14.
        if (place)
            out.tex_coord = {(place->x + v.picture.x * place->w) / atlas_.width(),
                             (place->y + (1 - v.picture.y) * place->h) / atlas_.height()};
        vertices_.push_back(out);
    }
    indices_ = std::move(mesh.indices);
    Submit(place ? atlas_.texture() : nullptr, region);
}

void FrameDrawer::DrawText(const DrawItem& item, const ScreenMapping& mapping,
                           const std::vector<PixelBox>& region) {
    float perUnit = mapping.pixelsPerUnit();
    const TextImage* image = texts_.Get(TextRequestFor(item, perUnit));
    if (!image) return;

    // The texture sits centred on the label's box, along the box's own axes (it turns and
    // squashes with the label); an unbounded label has only its turn to go by.
    constexpr float kTiny = 1e-6f;
    Vec2 across, up;
    if (item.size.x > kTiny && item.size.y > kTiny) {
        // An edge divided by the label's own size is the vector for one unit of the label, with
        // its turn and scale in it: an edge 3 long on a box of size 2 gives a vector 1.5 long.
        across = (item.corners[1] - item.corners[0]) / item.size.x;
        up = (item.corners[3] - item.corners[0]) / item.size.y;
    } else {
        float turn = item.rotation * kDeg2Rad;
        across = {std::cos(turn), std::sin(turn)};
        up = {-std::sin(turn), std::cos(turn)};
    }
    // The image is measured in pixels and the corners in units. At 50 pixels per unit, an image
    // 200 pixels wide covers 4 units, so half its width is 2.
    Vec2 halfWidth = across * (image->width / perUnit / 2);
    Vec2 halfHeight = up * (image->height / perUnit / 2);
    const std::array<Vec2, 4> corners{
        item.center - halfWidth - halfHeight, item.center + halfWidth - halfHeight,
        item.center + halfWidth + halfHeight, item.center - halfWidth + halfHeight};
    std::array<Vec2, 4> screen;
    for (size_t i = 0; i < 4; ++i) screen[i] = mapping.ToScreen(corners[i]);
    if (std::optional<Upright> upright = UprightOf(screen)) {
        // Drawn pixel for pixel, the sheet goes on whole pixels: between two, the filtering
        // would soften every letter.
        SDL_FRect& box = upright->box;
        constexpr float kSameSize = 0.01f;
        // A label drawn at another size is filtered in any case, so it keeps its exact position.
        if (std::fabs(box.w - static_cast<float>(image->width)) < kSameSize &&
            std::fabs(box.h - static_cast<float>(image->height)) < kSameSize) {
            box.x = std::round(box.x);
            box.y = std::round(box.y);
        }
        // Only the alpha is applied here; the colours are those in the texture. SDL keeps the
        // value with the texture, so it goes back to 255 after the copy.
        SDL_SetTextureAlphaMod(image->texture, ChannelByte(item.color.a));
        Copy(image->texture, nullptr, *upright, region);
        SDL_SetTextureAlphaMod(image->texture, 255);
        return;
    }
    // Listed in the order of the corners, bottom left first. Texture rows run downwards, so the
    // bottom corners take 1.
    static constexpr std::array<SDL_FPoint, 4> kTexture{SDL_FPoint{0, 1}, SDL_FPoint{1, 1},
                                                        SDL_FPoint{1, 0}, SDL_FPoint{0, 0}};
    SDL_Color tint{255, 255, 255, ChannelByte(item.color.a)};
    vertices_.clear();
    for (size_t i = 0; i < 4; ++i)
        vertices_.push_back({{screen[i].x, screen[i].y}, tint, kTexture[i]});
    indices_ = {0, 1, 2, 0, 2, 3};
    Submit(image->texture, region);
}

// Upright rectangles are plain fills and copies, which every renderer does fastest (the
// software one by far).
void FrameDrawer::DrawUpright(const DrawItem& item, const SDL_Rect* place, const Upright& upright,
                              const std::vector<PixelBox>& region) {
    Color colour = Look(item);
    const Rect& uv = item.uv;
    if (place) {
        // uv is measured from the picture's foot and sheet rows from its head. The lower half, uv
        // {0, 0, 1, 0.5}, of a 64 by 64 place at y = 128 starts at row 128 + 0.5 * 64 = 160 and is
        // 32 rows high.
        SDL_Rect part{static_cast<int>(std::lround(place->x + uv.x * place->w)),
                      static_cast<int>(std::lround(place->y + (1 - uv.y - uv.height) * place->h)),
                      static_cast<int>(std::lround(uv.width * place->w)),
                      static_cast<int>(std::lround(uv.height * place->h))};
        // A sliver can round to no sheet pixels at all, and then nothing is drawn.
        if (part.w <= 0 || part.h <= 0) return;
        SDL_Texture* sheet = atlas_.texture();
        SDL_Color c = ToSdl(colour);
        SDL_SetTextureColorMod(sheet, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(sheet, c.a);
        Copy(sheet, &part, upright, region);
        // The tint belongs to the texture, which other emoji share, so it is taken off again.
        SDL_SetTextureColorMod(sheet, 255, 255, 255);
        SDL_SetTextureAlphaMod(sheet, 255);
        return;
    }
    if (item.sprite.shape != SpriteShape::Gradient) {
        Fill(colour, upright.box, region);
        return;
    }
    Color bottom = item.sprite.color2;
    bottom.a *= colour.a;
    // Where the box's top and bottom edges are in the picture, which runs from color2 at
    // its foot to the colour at its head.
    bool upsideDown = upright.flip & SDL_FLIP_VERTICAL;
    // With uv.y = 0.25 and a height of 0.5, the top edge shows the blend at 0.75 and the bottom
    // edge the one at 0.25; upside down, the two change places.
    float atTop = upsideDown ? uv.y : uv.y + uv.height;
    float atBottom = upsideDown ? uv.y + uv.height : uv.y;
    const SDL_FRect& box = upright.box;
    if (!software_) {
        // One quad with a colour at each edge, blended by the GPU.
        SDL_Color head = ToSdl(Color::LerpUnclamped(bottom, colour, atTop));
        SDL_Color foot = ToSdl(Color::LerpUnclamped(bottom, colour, atBottom));
        vertices_ = {{{box.x, box.y}, head, {0, 0}},
                     {{box.x + box.w, box.y}, head, {0, 0}},
                     {{box.x + box.w, box.y + box.h}, foot, {0, 0}},
                     {{box.x, box.y + box.h}, foot, {0, 0}}};
        indices_ = {0, 1, 2, 0, 2, 3};
        Submit(nullptr, region);
        return;
    }
    // The software renderer fills rows far faster than it blends colours across triangles.
    for (float y = box.y; y < box.y + box.h;) {
        // Strips end on whole pixels, so that one pixel row gets one colour: a box from 10.4 to
        // 12.2 is cut at 11 and 12. The colour is taken at the middle of the strip, for the first
        // one t = (10.7 - 10.4) / 1.8, about 0.17.
        float next = std::min(box.y + box.h, std::floor(y) + 1);
        float t = ((y + next) / 2 - box.y) / box.h;
        Fill(Color::LerpUnclamped(bottom, colour, atTop + (atBottom - atTop) * t),
             {box.x, y, box.w, next - y}, region);
        y = next;
    }
}

void FrameDrawer::Fill(const Color& colour, const SDL_FRect& box,
                       const std::vector<PixelBox>& region) {
    SDL_Color c = ToSdl(colour);
    if (c.a == 0) return;
    // An opaque fill needs no blending. The mode is put back at the end because the rest of the
    // frame counts on blending being on.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    for (const PixelBox& clip : region) {
        SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_RenderFillRectF(renderer_, &box);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::Copy(SDL_Texture* texture, const SDL_Rect* part, const Upright& upright,
                       const std::vector<PixelBox>& region) {
    for (const PixelBox& clip : region) {
        SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
        SDL_RenderSetClipRect(renderer_, &r);
        // A null part copies the whole texture. The angle is 0, since upright boxes differ from
        // the texture only in place, size and flip.
        SDL_RenderCopyExF(renderer_, texture, part, &upright.box, 0, nullptr, upright.flip);
    }
}

// Draws what the caller has just put in vertices_ and indices_. With a null texture the vertex
// colours alone are drawn.
void FrameDrawer::Submit(SDL_Texture* texture, const std::vector<PixelBox>& region) {
    for (const PixelBox& box : region) {
        SDL_Rect clip{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
}

}  // namespace ts
