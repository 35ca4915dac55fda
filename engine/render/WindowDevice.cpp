// The window backend: the game's screen is drawn into an off-screen texture of its own size, then shown
// scaled to fit the window with black bars, so the game's pixels (and screenshots) do not depend on the
// window's size, and pointer positions are mapped back through the same fit.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Input.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

struct Fit {
    float scale, offsetX, offsetY;
};

Fit FitInto(int outerW, int outerH, int innerW, int innerH) {
    float scale = std::min(static_cast<float>(outerW) / innerW, static_cast<float>(outerH) / innerH);
    return {scale, (outerW - innerW * scale) / 2, (outerH - innerH * scale) / 2};
}

// What a window device is made of. With a GPU one renderer draws the game's screen into a target texture
// and shows it. In software the game's screen is a surface in memory, drawn by a software renderer of
// its own, so the CPU blend loops reach its pixels; the window's renderer only shows each frame,
// uploaded into a streaming texture.
struct WindowParts {
    SDL_Window* window = nullptr;
    SDL_Renderer* presenter = nullptr; // shows frames in the window
    SDL_Texture* screen = nullptr;     // the game's screen on the presenter
    SDL_Renderer* drawer = nullptr;    // draws the game: the presenter itself with a GPU
    SDL_Surface* memory = nullptr;     // software only: the pixels the drawer draws into
};

// Everything but the drawer, which the device frees first (its textures go with it).
void FreeAllButDrawer(WindowParts& parts) {
    if (parts.presenter && parts.presenter != parts.drawer) SDL_DestroyRenderer(parts.presenter);
    SDL_FreeSurface(parts.memory);
    if (parts.window) SDL_DestroyWindow(parts.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

class WindowDevice final : public RenderDevice {
public:
    WindowDevice(const WindowParts& parts, int width, int height)
        : RenderDevice(parts.drawer, width, height, false), _parts(parts) {}
    ~WindowDevice() override {
        DestroyRenderer(); // with a GPU, frees the screen texture with it
        FreeAllButDrawer(_parts);
    }

    void Show() override {
        SDL_Renderer* r = _parts.presenter;
        if (_parts.memory)
            SDL_UpdateTexture(_parts.screen, nullptr, _parts.memory->pixels, _parts.memory->pitch);
        else
            SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(r, &outW, &outH);
        Fit fit = FitInto(outW, outH, Width(), Height());
        SDL_FRect dst{fit.offsetX, fit.offsetY, Width() * fit.scale, Height() * fit.scale};
        SDL_RenderCopyF(r, _parts.screen, nullptr, &dst);
        SDL_RenderPresent(r);
        if (!_parts.memory) BindScreenTarget();
    }

    void PollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Translate(e);
    }

protected:
    void BindScreenTarget() override {
        SDL_SetRenderTarget(NativeRenderer(), _parts.memory ? nullptr : _parts.screen);
    }
    SDL_Surface* ScreenSurface() override { return _parts.memory; }

private:
    // Window coordinates (mouse, or a finger's 0..1 position times the window size) to screen pixels.
    Vector2 ToScreen(float windowX, float windowY) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_parts.window, &ww, &wh);
        Fit fit = FitInto(std::max(ww, 1), std::max(wh, 1), Width(), Height());
        return {(windowX - fit.offsetX) / fit.scale, (windowY - fit.offsetY) / fit.scale};
    }
    // A press on the black bars is outside the game: it must not reach an object that reaches past the
    // screen's edge. Moves and releases still count, so a drag may go out and come back.
    bool OnScreen(Vector2 p) const { return p.x >= 0 && p.y >= 0 && p.x < Width() && p.y < Height(); }
    Vector2 FingerToScreen(const SDL_TouchFingerEvent& f) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_parts.window, &ww, &wh);
        return ToScreen(f.x * ww, f.y * wh);
    }

    void Translate(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            Input::Push(InputEvent::Of(InputEventType::Quit));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events below stand for them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                const Vector2 at = ToScreen(e.button.x, e.button.y);
                if (OnScreen(at)) Input::Push(InputEvent::PointerDown(at));
            } else {
                Input::Push(InputEvent::PointerUp(ToScreen(e.button.x, e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::Push(InputEvent::PointerMove(ToScreen(e.motion.x, e.motion.y)));
            break;
        case SDL_FINGERDOWN: {
            if (_finger) break; // one pointer: later fingers are ignored
            const Vector2 at = FingerToScreen(e.tfinger);
            if (!OnScreen(at)) break;
            _finger = true;
            _fingerId = e.tfinger.fingerId;
            Input::Push(InputEvent::PointerDown(at));
            break;
        }
        case SDL_FINGERMOTION:
            if (_finger && e.tfinger.fingerId == _fingerId)
                Input::Push(InputEvent::PointerMove(FingerToScreen(e.tfinger)));
            break;
        case SDL_FINGERUP:
            if (!_finger || e.tfinger.fingerId != _fingerId) break;
            _finger = false;
            Input::Push(InputEvent::PointerUp(FingerToScreen(e.tfinger)));
            break;
        case SDL_KEYDOWN: {
            Key key = Key::None;
            switch (e.key.keysym.sym) {
            case SDLK_AC_BACK:
            case SDLK_ESCAPE:
                key = Key::Back;
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                key = Key::Enter;
                break;
            case SDLK_BACKSPACE:
                key = Key::Backspace;
                break;
            default:
                break;
            }
            if (key != Key::None) Input::Push(InputEvent::KeyPress(key));
            break;
        }
        case SDL_TEXTINPUT:
            Input::Push(InputEvent::TextInput(e.text.text));
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Input::Push(InputEvent::Of(InputEventType::Minimized));
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Input::Push(InputEvent::Of(InputEventType::Restored));
            break;
        case SDL_WINDOWEVENT:
            TranslateWindow(e.window);
            break;
        default:
            break;
        }
    }

    void TranslateWindow(const SDL_WindowEvent& w) {
        switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Input::Push(InputEvent::Of(InputEventType::FocusGained));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::Push(InputEvent::Of(InputEventType::FocusLost));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Input::Push(InputEvent::Of(InputEventType::Minimized));
            break;
        case SDL_WINDOWEVENT_RESTORED:
            Input::Push(InputEvent::Of(InputEventType::Restored));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            InputEvent resized = InputEvent::Of(InputEventType::Resized);
            resized.width = w.data1;
            resized.height = w.data2;
            Input::Push(resized);
            break;
        }
        default:
            break;
        }
    }

    WindowParts _parts;
    bool _finger = false;
    SDL_FingerID _fingerId = 0;
};

// A window as large as the screen size allows, keeping the game's aspect.
void InitialWindowSize(int width, int height, int& outW, int& outH) {
    outW = width;
    outH = height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    float scale = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.9f / height});
    outW = std::max(1, static_cast<int>(std::lround(width * scale)));
    outH = std::max(1, static_cast<int>(std::lround(height * scale)));
}

} // namespace

std::unique_ptr<RenderDevice> RenderDevice::CreateWindow(const WindowOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        Debug::LogError("RenderDevice: bad screen size");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("RenderDevice: cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    int ww = 0, wh = 0;
    InitialWindowSize(options.width, options.height, ww, wh);
    SDL_Window* window = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww,
                                          wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Debug::LogError(std::string("RenderDevice: cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    WindowParts parts;
    parts.window = window;
    Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    parts.presenter =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (parts.presenter) {
        parts.drawer = parts.presenter;
        parts.screen = SDL_CreateTexture(parts.presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         options.width, options.height);
    } else {
        Debug::LogWarning(std::string("RenderDevice: no GPU renderer, drawing in software: ") +
                          SDL_GetError());
        parts.presenter = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        parts.memory =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        parts.drawer = parts.memory ? SDL_CreateSoftwareRenderer(parts.memory) : nullptr;
        parts.screen = parts.presenter
                           ? SDL_CreateTexture(parts.presenter, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, options.width, options.height)
                           : nullptr;
    }
    if (!parts.screen || !parts.drawer) {
        Debug::LogError(std::string("RenderDevice: cannot make a renderer for the window: ") +
                        SDL_GetError());
        if (parts.drawer) SDL_DestroyRenderer(parts.drawer);
        FreeAllButDrawer(parts);
        return nullptr;
    }
    SDL_SetTextureScaleMode(parts.screen, SDL_ScaleModeLinear);
    // Which renderer shows the frames says most about a window that draws wrong on some machine.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(parts.presenter, &info) == 0)
        Debug::Log("RenderDevice: a " + std::to_string(ww) + " x " + std::to_string(wh) +
                   " window, frames shown by " + info.name + (parts.memory ? ", drawn in software" : ""));
    return std::make_unique<WindowDevice>(parts, options.width, options.height);
}

} // namespace engine
