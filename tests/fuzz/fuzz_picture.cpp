// The picture loader: the declared size is read from any bytes, as a PNG and as an SVG, at the scales of
// small and large screens; a PNG the check lets through decodes into a picture of that size or into nothing.
#include "FuzzSupport.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = Text(data, size);
    for (double scale : {0.5, 1.0, 3.0})
        engine::Pictures::RefusalBeforeDecoding(bytes, true, scale);
    const bool allowed = engine::Pictures::RefusalBeforeDecoding(bytes, false, 1).empty();
    engine::SpritePtr sprite = engine::Pictures::LoadPng(std::span(data, size));
    FUZZ_CHECK(!sprite || allowed);
    if (sprite) {
        const auto declared = engine::Pictures::DeclaredPngSize(bytes);
        FUZZ_CHECK(declared && sprite->GetTexture()->Width() == declared->width &&
                   sprite->GetTexture()->Height() == declared->height);
    }
    return 0;
}
