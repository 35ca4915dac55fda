#include "engine/render/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"
#include "platform/storage/Files.h"

namespace engine::Pictures {

namespace {

float g_screenScale = 1;

struct CacheEntry {
    SpritePtr sprite;
    std::filesystem::file_time_type writeTime;
    std::uintmax_t size = 0;
};
std::map<std::string, CacheEntry> g_cache;

[[maybe_unused]] const bool g_resetRegistered = ProcessState::Register(ResetStage::Pictures, &ClearCache);

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) != suffix[i])
            return false;
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    return platform::Files::ReadAll(file, platform::Files::MAX_PICTURE_FILE_BYTES);
}

SpritePtr SpriteFromSurface(SDL_Surface* surface, float pixelsPerUnit, std::string name) {
    auto texture = Texture::FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    Rect whole{0, 0, float(texture->Width()), float(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), whole, pixelsPerUnit, Vector2{0.5f, 0.5f},
                                    std::move(name));
}

// A decoded picture and the factor its pixels-per-unit takes: an SVG is drawn at its own size times the
// screen scale (sharp on every screen, the same world size), a PNG keeps its pixels. Touches no shared
// state, so pictures may be decoded on several threads at once.
struct Decoded {
    SDL_Surface* surface = nullptr;
    float scale = 1;
    std::string failure; // why there is no surface
};

Decoded DecodeSurface(std::string_view bytes, bool svg) {
    // The declared size is checked first: the decoder would take whatever memory the header asks for.
    if (std::string refusal = RefusalBeforeDecoding(bytes, svg, svg ? g_screenScale : 1); !refusal.empty())
        return {nullptr, 1, std::move(refusal)};
    auto failed = [](SDL_Surface* surface, float scale) {
        return Decoded{surface, scale, surface ? std::string() : std::string(IMG_GetError())};
    };
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return failed(nullptr, 1);
    if (!svg) return failed(IMG_Load_RW(rw, 1), 1);
    SDL_Surface* surface = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!surface || g_screenScale == 1) return failed(surface, 1);
    int w = std::max(1, static_cast<int>(std::lround(surface->w * g_screenScale)));
    int h = std::max(1, static_cast<int>(std::lround(surface->h * g_screenScale)));
    SDL_FreeSurface(surface);
    rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return failed(surface, g_screenScale);
}

// failure says why when the result is null.
SpritePtr Decode(std::string_view bytes, bool svg, float pixelsPerUnit, const std::string& name,
                 std::string& failure) {
    Decoded decoded = DecodeSurface(bytes, svg);
    failure = decoded.failure;
    if (!decoded.surface) return nullptr;
    SpritePtr sprite = SpriteFromSurface(decoded.surface, pixelsPerUnit * decoded.scale, name);
    if (!sprite) failure = "no texture could be made of it";
    return sprite;
}

std::optional<std::filesystem::path> FilePath(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return p;
    return Assets::Resolve(path);
}

} // namespace

namespace {

// A picture file as the cache knows it: where it is, its cache key and what it looked like on disk.
struct PictureFile {
    std::filesystem::path file;
    std::string key;
    std::filesystem::file_time_type writeTime;
    std::uintmax_t size = 0;
};

// Null (with the warning Load gives) for a refused or missing path.
std::optional<PictureFile> Stat(std::string_view path, float pixelsPerUnit) {
    auto file = FilePath(path);
    if (!file) {
        Debug::LogWarning("Pictures: refused path " + std::string(path));
        return std::nullopt;
    }
    std::error_code error;
    auto writeTime = std::filesystem::last_write_time(*file, error);
    auto size = error ? 0 : std::filesystem::file_size(*file, error);
    if (error) {
        Debug::LogWarning("Pictures: missing picture " + std::string(path));
        return std::nullopt;
    }
    std::ostringstream key;
    key << path << '|' << pixelsPerUnit << '|' << g_screenScale;
    return PictureFile{*file, key.str(), writeTime, size};
}

SpritePtr Cached(const PictureFile& picture) {
    auto found = g_cache.find(picture.key);
    if (found != g_cache.end() && found->second.writeTime == picture.writeTime &&
        found->second.size == picture.size)
        return found->second.sprite;
    return nullptr;
}

SpritePtr Remember(const PictureFile& picture, std::string_view path, SpritePtr sprite,
                   const std::string& failure) {
    if (!sprite) {
        Debug::LogWarning("Pictures: cannot load picture " + std::string(path) + ": " + failure);
        g_cache.erase(picture.key);
        return nullptr;
    }
    g_cache[picture.key] = {sprite, picture.writeTime, picture.size};
    return sprite;
}

} // namespace

SpritePtr Load(std::string_view path, float pixelsPerUnit) {
    std::optional<PictureFile> picture = Stat(path, pixelsPerUnit);
    if (!picture) return nullptr;
    if (SpritePtr sprite = Cached(*picture)) return sprite;
    auto bytes = ReadFile(picture->file);
    if (!bytes) { // the read said why
        g_cache.erase(picture->key);
        return nullptr;
    }
    std::string failure;
    SpritePtr sprite =
        Decode(*bytes, EndsWithNoCase(path, ".svg"), pixelsPerUnit, std::string(path), failure);
    return Remember(*picture, path, std::move(sprite), failure);
}

void Preload(std::span<const std::string> paths, float pixelsPerUnit) {
    struct Job {
        const std::string* path;
        PictureFile picture;
        std::optional<std::string> bytes;
        Decoded decoded;
    };
    std::vector<Job> jobs;
    for (const std::string& path : paths) {
        std::optional<PictureFile> picture = Stat(path, pixelsPerUnit);
        if (!picture || Cached(*picture)) continue;
        jobs.push_back({&path, *picture, ReadFile(picture->file), {}});
    }
    // Rasterising is the slow part and shares nothing; sprites and the cache stay on this thread. SDL's
    // own threads, because SDL frees what it keeps per thread (its error text) when one of them ends.
    struct Work {
        std::vector<Job>* jobs;
        std::atomic<std::size_t> next = 0;
    } work{&jobs};
    auto run = [](void* data) -> int {
        auto* shared = static_cast<Work*>(data);
        std::vector<Job>& list = *shared->jobs;
        for (std::size_t i = shared->next++; i < list.size(); i = shared->next++)
            if (list[i].bytes)
                list[i].decoded = DecodeSurface(*list[i].bytes, EndsWithNoCase(*list[i].path, ".svg"));
        return 0;
    };
    const std::size_t workers =
        std::min<std::size_t>(jobs.size(), static_cast<std::size_t>(std::max(1, SDL_GetCPUCount())));
    std::vector<SDL_Thread*> threads;
    for (std::size_t i = 1; i < workers; ++i)
        if (SDL_Thread* thread = SDL_CreateThread(run, "picture decoder", &work)) threads.push_back(thread);
    run(&work);
    for (SDL_Thread* thread : threads)
        SDL_WaitThread(thread, nullptr);
    // A picture that could not be decoded is left for Load, which reports it.
    for (Job& job : jobs)
        if (job.decoded.surface)
            Remember(job.picture, *job.path,
                     SpriteFromSurface(job.decoded.surface, pixelsPerUnit * job.decoded.scale, *job.path),
                     "no texture could be made of it");
}

SpritePtr LoadPng(std::span<const std::uint8_t> bytes, float pixelsPerUnit, std::string name) {
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string failure;
    SpritePtr sprite = Decode(view, false, pixelsPerUnit, name, failure);
    if (!sprite) Debug::LogWarning("Pictures: cannot decode PNG " + name + ": " + failure);
    return sprite;
}

SpritePtr LoadPng(const std::filesystem::path& file, float pixelsPerUnit) {
    auto bytes = ReadFile(file);
    if (!bytes) {
        // A file that is there but was refused has had its line already.
        if (!platform::Files::Exists(file)) Debug::LogWarning("Pictures: missing picture " + file.string());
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
