#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::Fonts {

namespace {

std::string FindFontFile() {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    if (!pattern) return path;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

struct FontCache {
    bool ready = false;
    std::string path;
    // The font file, read once: each size is opened from memory, so a text shown at a new size (a label
    // shrinking to fit tries several) reads no file in the frame that draws it.
    std::vector<char> file;
    std::map<int, TTF_Font*> fonts; // open for the run: texts ask for the same few sizes again and again

    bool startedTtf = false;

    FontCache() {
        if (TTF_WasInit() == 0) {
            if (TTF_Init() != 0) {
                Debug::LogWarning(std::string("UI text: the font library did not start: ") + TTF_GetError());
                return;
            }
            startedTtf = true;
        }
        path = FindFontFile();
        if (path.empty()) {
            Debug::LogWarning("UI text: no font found for \"DejaVu Sans\"; texts will not be drawn");
            return;
        }
        std::ifstream in(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (file.empty()) {
            Debug::LogWarning("UI text: cannot read " + path + "; texts will not be drawn");
            return;
        }
        ready = true;
    }

    ~FontCache() {
        for (auto& [size, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (startedTtf) TTF_Quit();
        FcFini();
    }

    TTF_Font* Get(int pixelSize) {
        if (!ready) return nullptr;
        if (pixelSize < 1) pixelSize = 1;
        if (auto found = fonts.find(pixelSize); found != fonts.end()) return found->second;
        SDL_RWops* from = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        TTF_Font* font = from ? TTF_OpenFontRW(from, 1, pixelSize) : nullptr;
        if (!font) Debug::LogWarning("UI text: cannot open " + path + ": " + TTF_GetError());
        fonts[pixelSize] = font;
        return font;
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

// Rendered in white so that one picture serves every colour: the text's colour tints it when drawn.
SDL_Surface* RenderSurface(TTF_Font* font, const std::string& text, int wrapWidth, float horizontalAlign) {
    int align = horizontalAlign < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                : horizontalAlign > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, align);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                          static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
}

} // namespace

const std::string& FontPath() {
    return Cache().path;
}

int LineHeight(int pixelSize) {
    TTF_Font* font = Cache().Get(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

std::optional<Vector2> Measure(std::string_view text, int pixelSize, int wrapWidth) {
    TTF_Font* font = Cache().Get(pixelSize);
    if (!font) return std::nullopt;
    if (text.empty()) return Vector2{0, static_cast<float>(TTF_FontLineSkip(font))};
    // One line, unwrapped, is the size its picture would have without drawing it: a label fitting itself
    // to its box measures several sizes each time its text changes (a countdown, every second).
    std::string line(text);
    int width = 0, height = 0;
    if (wrapWidth <= 0 && line.find_first_of("\r\n") == std::string::npos &&
        TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0)
        return Vector2{static_cast<float>(width), static_cast<float>(height)};
    SDL_Surface* surface = RenderSurface(font, line, wrapWidth, 0);
    if (!surface) return Vector2{0, static_cast<float>(TTF_FontLineSkip(font))};
    Vector2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

TexturePtr Render(std::string_view text, int pixelSize, int wrapWidth, float horizontalAlign) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Cache().Get(pixelSize);
    if (!font) return nullptr;
    SDL_Surface* surface = RenderSurface(font, std::string(text), wrapWidth, horizontalAlign);
    if (!surface) {
        Debug::LogWarning(std::string("UI text: rendering failed: ") + TTF_GetError());
        return nullptr;
    }
    TexturePtr texture = Texture::FromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace engine::Fonts
