// The headless backend: SDL's software renderer drawing into a memory surface. No window and no video
// driver are involved, and the software rasteriser does the same arithmetic every run, so a frame is the
// same bytes every time.
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
class HeadlessDevice final : public RenderDevice {
public:
    HeadlessDevice(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
        : RenderDevice(renderer, width, height, true), _surface(surface) {}
    ~HeadlessDevice() override {
        DestroyRenderer();
        SDL_FreeSurface(_surface);
    }

protected:
    void Show() override { SDL_RenderFlush(NativeRenderer()); }
    void BindScreenTarget() override { SDL_SetRenderTarget(NativeRenderer(), nullptr); }
    SDL_Surface* ScreenSurface() override { return _surface; }

private:
    SDL_Surface* _surface;
};
} // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("RenderDevice: bad headless screen size");
        return nullptr;
    }
    // ARGB8888 is the software renderer's native layout: its blitters take their fast paths on it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Debug::LogError(std::string("RenderDevice: cannot make the headless screen: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("RenderDevice: cannot make the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessDevice>(surface, renderer, width, height);
}

} // namespace engine
