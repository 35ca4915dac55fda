/*
 * Picks a pixel size and wrap width for the text from its area and scale, gets a picture rendered
 * at them, and draws that picture placed by the alignment. Drawing, measuring and preparing ahead
 * share the same sizing helper, so their results agree for equal inputs. The last picture is kept
 * with the request that produced it; each draw compares against that record to reuse, stretch or
 * replace the picture.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextPictures.h"
#include "engine/ui/UITree.h"

namespace engine {

namespace {
// Rounds to the nearest pixel and never below 1: size 28 at 1.5 pixels per unit gives 42.
int PixelSizeOf(float size, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
}

// An area's whole pixels, at least one each way.
int Pixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}
} // namespace

void Text::SetBestFitSizes(int minSize, int maxSize) {
    _bestFitMin = std::max(1, minSize);
    // Uses the minimum just stored, so the range is never reversed: (20, 10) becomes 20..20.
    _bestFitMax = std::max(_bestFitMin, maxSize);
}

float Text::CanvasPixelsPerUnit() const {
    auto frame = FrameOf(GetGameObject());
    if (!frame) return 1;
    auto origin = frame->canvas->CanvasToScreen({0, 0});
    auto up = frame->canvas->CanvasToScreen({0, 1});
    if (!origin || !up) return 1;
    // The screen height of one canvas unit times the element's vertical scale on the canvas; fabs
    // drops the sign from the screen's axis direction or a mirrored scale. The result is always
    // above 0, falling back to 1, because callers divide by it.
    float ppu = std::fabs(up->y - origin->y) * std::fabs(frame->canvasFromLocal.scale.y);
    return ppu > 0 ? ppu : 1;
}

Vector2 Text::PreferredSize() const {
    // Measured at the pixel size it will be drawn at, so a rectangle fitted to it holds the drawn text.
    float ppu = CanvasPixelsPerUnit();
    int pixelSize = PixelSizeOf(static_cast<float>(_fontSize), ppu);
    if (_measured.pixelSize != pixelSize || _measured.text != _text) {
        _measured = {_text, pixelSize, Fonts::Measure(_text, pixelSize, 0).value_or(Vector2{0, 0})};
    }
    // Back from pixels to canvas units: 90 pixels at 1.5 pixels per unit are 60 units.
    return _measured.size / ppu;
}

int Text::FittedPixelSize(int areaWidth, int areaHeight, float pixelsPerUnit) const {
    int low = PixelSizeOf(static_cast<float>(_bestFitMin), pixelsPerUnit);
    int high = std::max(low, PixelSizeOf(static_cast<float>(_bestFitMax), pixelsPerUnit));
    auto fits = [&](int pixelSize) {
        auto size = Fonts::Measure(_text, pixelSize, _wrap ? areaWidth : 0);
        // Wrapped text was measured at the area's width, so only its height decides.
        return size && size->y <= areaHeight && (_wrap || size->x <= areaWidth);
    };
    // Most texts fit at their largest size: trying it first spares opening the font at sizes between.
    if (fits(high)) return high;
    int best = low;
    --high;
    while (low <= high) {
        int middle = (low + high) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

Text::Fit Text::FitIn(int areaWidth, int areaHeight, float pixelsPerUnit) const {
    return {_bestFit ? FittedPixelSize(areaWidth, areaHeight, pixelsPerUnit)
                     : PixelSizeOf(static_cast<float>(_fontSize), pixelsPerUnit),
            _wrap ? areaWidth : 0};
}

// Whole-pixel positions keep an unstretched picture aligned with the screen's pixels. A centred
// block 50 wide in an area at x 10, 200 wide, starts at 85; one 240 wide starts at -10,
// overflowing both sides equally.
Vector2 Text::PlaceIn(const Rect& area, float width, float height) const {
    return {std::round(area.x + (area.width - width) * HorizontalFraction(_alignment)),
            std::round(area.y + (area.height - height) * VerticalFractionFromTop(_alignment))};
}

Text::Drawn Text::DrawnIn(const Rect& area) const {
    Drawn none{{area.x, area.y, 0, 0}, 0};
    if (_text.empty()) return none;
    int areaWidth = Pixels(area.width);
    int areaHeight = Pixels(area.height);
    Fit fit = FitIn(areaWidth, areaHeight, CanvasPixelsPerUnit());
    auto size = Fonts::Measure(_text, fit.pixelSize, fit.wrapWidth);
    int lineHeight = Fonts::LineHeight(fit.pixelSize);
    if (!size || lineHeight <= 0) return none;
    Vector2 at = PlaceIn(area, size->x, size->y);
    return {{at.x, at.y, size->x, size->y},
            static_cast<int>(std::lround(size->y / static_cast<float>(lineHeight)))};
}

void Text::RenderFor(int areaWidth, int areaHeight, float pixelsPerUnit) {
    // Tested before FitIn because best fit may measure the text several times.
    bool sameAsk = _cache.text == _text && _cache.fontSize == _fontSize && _cache.bestFit == _bestFit &&
                   _cache.alignment == _alignment && _cache.pixelsPerUnit == pixelsPerUnit &&
                   _cache.areaWidth == areaWidth && _cache.areaHeight == areaHeight &&
                   _cache.wrapWidth == (_wrap ? areaWidth : 0);
    if (sameAsk) return;
    auto [pixelSize, wrapWidth] = FitIn(areaWidth, areaHeight, pixelsPerUnit);
    // A different request can still lead to the same picture: without wrap or best fit, a wider
    // area changes neither pixel size nor wrap width.
    bool sameTexture = _cache.texture && _cache.text == _text && _cache.pixelSize == pixelSize &&
                       _cache.wrapWidth == wrapWidth && _cache.alignment == _alignment;
    if (!sameTexture) {
        TextPictures::Key key{_text, pixelSize, wrapWidth, HorizontalFraction(_alignment)};
        TexturePtr picture = TextPictures::Find(key);
        if (!picture) picture = Fonts::Render(key.text, key.pixelSize, key.wrapWidth, key.horizontalAlign);
        _cache.texture = std::move(picture);
    }
    // The request is recorded even when the picture was kept, so the next identical draw stops at
    // the first test.
    _cache.text = _text;
    _cache.fontSize = _fontSize;
    _cache.bestFit = _bestFit;
    _cache.alignment = _alignment;
    _cache.wrap = _wrap;
    _cache.pixelsPerUnit = pixelsPerUnit;
    _cache.areaWidth = areaWidth;
    _cache.areaHeight = areaHeight;
    _cache.pixelSize = pixelSize;
    _cache.wrapWidth = wrapWidth;
}

bool Text::Prepare() const {
    if (_text.empty()) return false;
    // The rectangle and scale the UI walk will draw it with (UITree), worked out the same way.
    auto frame = FrameOf(GetGameObject());
    if (!frame) return false;
    auto area =
        UITree::CanvasRectToScreen(*frame->canvas, nullptr, frame->canvasFromLocal.ApplyRect(frame->rect));
    if (!area) return false;
    Fit fit = FitIn(Pixels(area->width), Pixels(area->height), CanvasPixelsPerUnit());
    // Find compares keys exactly, so these fields must be derived as RenderFor derives them; with
    // wrap on, an area one pixel wider already makes another key.
    return TextPictures::Prepare({_text, fit.pixelSize, fit.wrapWidth, HorizontalFraction(_alignment)});
}

float Text::StretchFor(int areaWidth, int areaHeight, float pixelsPerUnit) const {
    if (!_cache.texture || _cache.text != _text || _cache.fontSize != _fontSize ||
        _cache.bestFit != _bestFit || _cache.alignment != _alignment || _cache.wrap != _wrap ||
        _cache.pixelsPerUnit == pixelsPerUnit)
        return 0;
    // Measured from the scale last rendered for, not the last one drawn, so small steps cannot add
    // up unnoticed. Rendered at 2.0, a draw at 2.2 stretches by 1.1; at 2.3 the ratio 1.15 leaves
    // the band and 0 is returned.
    float stretch = pixelsPerUnit / _cache.pixelsPerUnit;
    if (std::fabs(stretch - 1) > MAX_STRETCH) return 0;
    // The lines wrap and fit to the box: it must be the box rendered for, scaled as the text is (a pixel
    // either way is the rounding of both sizes).
    auto scaled = [&](int rendered, int asked) { return std::fabs(rendered * stretch - asked) <= 1; };
    // Without wrap or best fit the box only affects placement, so its size need not match.
    // Otherwise a box rendered 200 wide can stand, at stretch 1.1, for one about 220 wide.
    if ((_wrap || _bestFit) && !scaled(_cache.areaWidth, areaWidth)) return 0;
    if (_bestFit && !scaled(_cache.areaHeight, areaHeight)) return 0;
    return stretch;
}

void Text::DrawGraphic(const UIDrawContext& context) {
    Color tint = DrawTint(GetColor(), context.alpha);
    if (tint.a <= 0 || _text.empty()) return;
    const Rect& area = context.screenRect;
    int areaWidth = Pixels(area.width);
    int areaHeight = Pixels(area.height);

    // Rendering at every new size of a scale tween costs far more than stretching a picture a little; a
    // text drawn after a pause is not being scaled, so one at rest is drawn as rendered.
    std::int64_t frame = Time::FrameCount();
    // Needs a draw in the frame just before and a changed scale. When a tween stops, the next
    // frame sees the same scale twice and renders sharply. This must be worked out before the two
    // fields below are overwritten.
    bool scaling = frame == _drawnFrame + 1 && context.pixelsPerUnit != _drawnPixelsPerUnit;
    _drawnFrame = frame;
    _drawnPixelsPerUnit = context.pixelsPerUnit;
    float stretch = scaling ? StretchFor(areaWidth, areaHeight, context.pixelsPerUnit) : 0;
    // Zero means either that the text is at rest or that its picture cannot be stretched; both go
    // through RenderFor, which may still keep the picture it has.
    if (stretch <= 0) {
        RenderFor(areaWidth, areaHeight, context.pixelsPerUnit);
        stretch = 1;
    }
    Texture* texture = _cache.texture.get();
    if (!texture) return;
    float sourceWidth = static_cast<float>(texture->Width()),
          sourceHeight = static_cast<float>(texture->Height());
    float width = sourceWidth * stretch, height = sourceHeight * stretch;
    // Placed by the stretched size, so a centred or right-aligned text keeps its alignment while
    // scaling.
    Vector2 at = PlaceIn(area, width, height);
    context.device.DrawTexture(*texture, {0, 0, sourceWidth, sourceHeight}, {at.x, at.y, width, height},
                               tint);
}

} // namespace engine
