#pragma once
// Text: UTF-8 text in the element's rectangle. FontSize is in canvas units, so text keeps its size on the
// canvas whatever the screen; it is rendered at the screen's pixel size for sharpness. Lines wrap at the
// rectangle's width when Wrap is on (else only at line breaks) and the block is placed by Alignment;
// text taller or wider than the rectangle overflows it. BestFit picks the largest size between
// BestFitMinSize and BestFitMaxSize at which the text fits the rectangle.
// The rendered picture is kept until the text, size, width or alignment changes; the colour only tints.
// A text being scaled (its pixels per unit move from one frame's draw to the next, as under a scale
// tween) draws its last picture stretched while the scale stays within MAX_STRETCH of the one it was
// rendered at, and is rendered anew once the scale holds: at rest it is always drawn as rendered.
// A picture made ahead by Prepare (TextPictures) is taken instead of rendering the same one again.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit) { _bestFit = bestFit; }
    int BestFitMinSize() const { return _bestFitMin; }
    int BestFitMaxSize() const { return _bestFitMax; }
    void SetBestFitSizes(int minSize, int maxSize);

    // Size the text needs in canvas units: its width on one line per line break, and its height at that
    // width. (0, 0) without a font.
    Vector2 PreferredSize() const;
    // How the text is drawn inside area (screen pixels, top-left origin, the element's screen rectangle):
    // the rendered block at the size and wrap width drawing picks, placed by the alignment, and its
    // number of lines. Without text or a font: zero size at the area's origin, no lines.
    struct Drawn {
        Rect rect;
        int lines = 0;
    };
    Drawn DrawnIn(const Rect& area) const;

    void DrawGraphic(const UIDrawContext& context) override;
    // Makes the picture this text would be drawn with now, at the rectangle and scale its element has on
    // its canvas, active or not, and keeps it among TextPictures: the frame that first draws the text (or
    // any text asking for that picture) then takes it instead of rendering it. False when there is nothing
    // to show or the element is on no canvas it can be placed on.
    bool Prepare() const;
    // The picture drawing last rendered; null before the first draw.
    const Texture* Picture() const { return _cache.texture.get(); }

    // How far a scaled text's picture may be stretched, relative to the scale it was rendered at, before
    // it is rendered anew.
    static constexpr float MAX_STRETCH = 1.0f / 8;

private:
    float CanvasPixelsPerUnit() const;
    int FittedPixelSize(int areaWidth, int areaHeight, float pixelsPerUnit) const;
    // The pixel size and wrap width the text is drawn at in an area of that many pixels.
    struct Fit {
        int pixelSize;
        int wrapWidth;
    };
    Fit FitIn(int areaWidth, int areaHeight, float pixelsPerUnit) const;
    // Where a block of that size sits in area, by the alignment.
    Vector2 PlaceIn(const Rect& area, float width, float height) const;
    // Renders the picture anew unless the one kept answers this ask.
    void RenderFor(int areaWidth, int areaHeight, float pixelsPerUnit);
    // The factor the kept picture is stretched by to stand for a draw at pixelsPerUnit in an area of that
    // many pixels, or 0 when it cannot: something besides the scale changed, or the scale left the band.
    float StretchFor(int areaWidth, int areaHeight, float pixelsPerUnit) const;

    std::string _text;
    int _fontSize = 28;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;

    struct Rendered {
        std::string text;
        int fontSize = 0; // what was asked for, in canvas units and in the area's pixels
        int areaWidth = 0;
        int areaHeight = 0;
        bool bestFit = false;
        float pixelsPerUnit = 0;
        int pixelSize = 0; // what that gave
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false;
        TexturePtr texture;
    };
    Rendered _cache;
    // The frame and pixels per unit of the last draw, which tell a text being scaled.
    std::int64_t _drawnFrame = -1;
    float _drawnPixelsPerUnit = 0;
    // Layouts ask for the preferred size every frame; measuring means rendering, so it is kept too.
    struct Measured {
        std::string text;
        int pixelSize = 0;
        Vector2 size;
    };
    mutable Measured _measured;
};

} // namespace engine
