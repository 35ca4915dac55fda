#include "engine/render/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine::Pictures {

namespace {

float g_screenScale = 1;

struct CacheEntry {
    SpritePtr sprite;
    std::filesystem::file_time_type writeTime;
    std::uintmax_t size = 0;
};
std::map<std::string, CacheEntry> g_cache;

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

SpritePtr SpriteFromSurface(SDL_Surface* surface, float pixelsPerUnit, std::string name) {
    auto texture = Texture::FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), whole, pixelsPerUnit, Vector2{0.5f, 0.5f},
                                    std::move(name));
}

SpritePtr Decode(std::string_view bytes, bool svg, float pixelsPerUnit, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = nullptr;
    if (!svg) {
        surface = IMG_Load_RW(rw, 1);
        return surface ? SpriteFromSurface(surface, pixelsPerUnit, name) : nullptr;
    }
    // An SVG is drawn at its own size times the screen scale: sharp on every screen, same world size.
    surface = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!surface || g_screenScale == 1)
        return surface ? SpriteFromSurface(surface, pixelsPerUnit, name) : nullptr;
    int w = std::max(1, static_cast<int>(std::lround(surface->w * g_screenScale)));
    int h = std::max(1, static_cast<int>(std::lround(surface->h * g_screenScale)));
    SDL_FreeSurface(surface);
    rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return surface ? SpriteFromSurface(surface, pixelsPerUnit * g_screenScale, name) : nullptr;
}

std::optional<std::filesystem::path> FilePath(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return p;
    return Assets::Resolve(path);
}

} // namespace

SpritePtr Load(std::string_view path, float pixelsPerUnit) {
    auto file = FilePath(path);
    if (!file) {
        Debug::LogWarning("Pictures: refused path " + std::string(path));
        return nullptr;
    }
    std::error_code error;
    auto writeTime = std::filesystem::last_write_time(*file, error);
    auto size = error ? 0 : std::filesystem::file_size(*file, error);
    if (error) {
        Debug::LogWarning("Pictures: missing picture " + std::string(path));
        return nullptr;
    }
    std::ostringstream key;
    key << path << '|' << pixelsPerUnit << '|' << g_screenScale;
    auto found = g_cache.find(key.str());
    if (found != g_cache.end() && found->second.writeTime == writeTime && found->second.size == size)
        return found->second.sprite;

    auto bytes = ReadFile(*file);
    SpritePtr sprite =
        bytes ? Decode(*bytes, EndsWithNoCase(path, ".svg"), pixelsPerUnit, std::string(path)) : nullptr;
    if (!sprite) {
        Debug::LogWarning("Pictures: cannot load picture " + std::string(path) + ": " + IMG_GetError());
        g_cache.erase(key.str());
        return nullptr;
    }
    g_cache[key.str()] = {sprite, writeTime, size};
    return sprite;
}

SpritePtr LoadPng(std::span<const std::uint8_t> bytes, float pixelsPerUnit, std::string name) {
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    SpritePtr sprite = bytes.empty() ? nullptr : Decode(view, false, pixelsPerUnit, name);
    if (!sprite) Debug::LogWarning("Pictures: cannot decode PNG " + name + ": " + IMG_GetError());
    return sprite;
}

SpritePtr LoadPng(const std::filesystem::path& file, float pixelsPerUnit) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        Debug::LogWarning("Pictures: missing picture " + file.string());
        return nullptr;
    }
    return LoadPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                   pixelsPerUnit, file.string());
}

void SetScreenScale(float scale) {
    g_screenScale = scale > 0 ? scale : 1;
}
float ScreenScale() {
    return g_screenScale;
}
void ClearCache() {
    g_cache.clear();
}

} // namespace engine::Pictures
