#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/DeviceRegistry.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RowBands.h"
#include "engine/render/SoftwareDraw.h"
#include "engine/render/StretchAhead.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
RenderDevice* g_current = nullptr;
// Never destroyed: textures held by static caches ask it during program exit.
std::set<unsigned>& LiveDevices() {
    static auto* live = new std::set<unsigned>;
    return *live;
}
unsigned g_nextSerial = 1;

// Below this many pixels in their boxes (about 0.1 ms of turning on one core), held turned draws are drawn
// on the caller: handing bands to the helpers costs about what it saves, even with the helpers awake.
constexpr long long MIN_BANDED_TURN_PIXELS = 32LL * 1024;

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Rect ToPixels(Rect r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

soft::Tint ToTint(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
} // namespace

namespace detail {
void RegisterDevice(unsigned serial) {
    LiveDevices().insert(serial);
}
void UnregisterDevice(unsigned serial) {
    LiveDevices().erase(serial);
}
bool IsDeviceAlive(unsigned serial) {
    return LiveDevices().count(serial) != 0;
}
unsigned NextDeviceSerial() {
    return g_nextSerial++;
}
} // namespace detail

// A turned draw as the CPU makes it, and the texture it reads, kept until it is drawn.
struct RenderDevice::HeldTurn {
    std::shared_ptr<const Texture> texture;
    SDL_Rect source;
    SDL_FRect destination;
    soft::Tint tint;
    soft::Turn turn;
    std::optional<SDL_Rect> clip, scissor;
    SDL_Rect box; // the pixels it may write (soft::TurnedBox)
};

RenderDevice::RenderDevice(SDL_Renderer* renderer, int width, int height, bool headless)
    : _renderer(renderer), _width(width), _height(height), _headless(headless),
      _serial(detail::NextDeviceSerial()) {
    detail::RegisterDevice(_serial);
    g_current = this;
}

RenderDevice::~RenderDevice() {
    detail::UnregisterDevice(_serial);
    if (g_current == this) g_current = nullptr;
}

void RenderDevice::DestroyRenderer() {
    // The renderer frees every texture made on it, so textures must stop using them first.
    detail::UnregisterDevice(_serial);
    _held.clear();
    soft::DropStretchesAhead();
    if (_renderer) {
        // SDL's software renderer leaks its target state when destroyed with a texture still bound.
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_DestroyRenderer(_renderer);
    }
    _renderer = nullptr;
}

bool RenderDevice::HasCurrent() {
    return g_current != nullptr;
}

RenderDevice& RenderDevice::Current() {
    assert(g_current && "no RenderDevice has been created");
    return *g_current;
}

int RenderDevice::ScreenWidth() {
    return g_current ? g_current->Width() : 720;
}
int RenderDevice::ScreenHeight() {
    return g_current ? g_current->Height() : 1280;
}

void RenderDevice::Present() {
    FinishDraws();
    Show();
}

void RenderDevice::SetTurnedDrawsHeld(bool held) {
    FinishDraws();
    _holdsTurns = held;
}

void RenderDevice::FinishDraws() {
    if (_held.empty()) return;
    // Only screen draws are held, and anything that binds another target draws them first.
    if (SDL_Surface* screen = CpuDrawnScreen()) _bandedTurns = DrawHeld(screen, _held) || _bandedTurns;
    _held.clear();
}

bool RenderDevice::DrawHeld(SDL_Surface* screen, const std::vector<HeldTurn>& held) {
    auto draw = [screen](const HeldTurn& h, const SDL_Rect* scissor) {
        soft::DrawTurned(screen, h.clip ? &*h.clip : nullptr, *h.texture, h.source, h.destination, h.tint,
                         h.turn, scissor);
    };
    long long cost = 0;
    int top = INT_MAX, bottom = INT_MIN;
    for (const HeldTurn& h : held) {
        cost += static_cast<long long>(h.box.w) * h.box.h;
        top = std::min(top, h.box.y), bottom = std::max(bottom, h.box.y + h.box.h);
    }
    if (cost < MIN_BANDED_TURN_PIXELS) {
        for (const HeldTurn& h : held)
            draw(h, h.scissor ? &*h.scissor : nullptr);
        return false;
    }
    // Each band draws every held draw in order over its own rows: each pixel sees the draws that reach it
    // in the order they came. A band spans the screen's width, so each draw's rows come out as when whole.
    RowBands::Run(
        bottom - top, cost,
        [&](int, int first, int last) {
            const SDL_Rect rows{0, top + first, screen->w, last - first};
            for (const HeldTurn& h : held) {
                SDL_Rect scissor;
                if (!SDL_IntersectRect(&h.box, &rows, &scissor)) continue;
                if (h.scissor)
                    SDL_IntersectRect(&*h.scissor, &rows, &scissor);
                else
                    scissor = rows;
                draw(h, &scissor);
            }
        },
        MIN_BANDED_TURN_PIXELS);
    return true;
}

void RenderDevice::BeginFrame(bool clearScreen) {
    std::sort(_drawnFrom.begin(), _drawnFrom.end());
    _drawnFrom.erase(std::unique(_drawnFrom.begin(), _drawnFrom.end()), _drawnFrom.end());
    _lastFrameTextureBytes = _lastFrameKeptBytes = 0;
    for (const auto& [texture, bytes, kept] : _drawnFrom) {
        _lastFrameTextureBytes += bytes;
        _lastFrameKeptBytes += kept;
    }
    _drawnFrom.clear();
    soft::KeepStretchesMadeAhead();
    // Waking the helpers takes a while: it is done at once, while the frame's first draws are made.
    if (_bandedTurns) RowBands::WakeAhead();
    _bandedTurns = false;
    _covered = false;
    BindTarget(nullptr);
    if (clearScreen) Clear(Color::Black());
}

void RenderDevice::CoverScreen(Rect opaque) {
    FinishDraws();
    // Whole pixels inside the opaque rectangle only.
    const int x0 = std::max(0, static_cast<int>(std::ceil(opaque.x)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(opaque.y)));
    const int x1 = std::min(_width, static_cast<int>(std::floor(opaque.x + opaque.width)));
    const int y1 = std::min(_height, static_cast<int>(std::floor(opaque.y + opaque.height)));
    if (x1 <= x0 || y1 <= y0) return;
    _covered = true;
    _hidden = Rect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
    _uncoveredCount = 0;
    auto add = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) _uncovered[_uncoveredCount++] = Rect{float(x), float(y), float(w), float(h)};
    };
    add(0, 0, _width, y0);
    add(0, y1, _width, _height - y1);
    add(0, y0, x0, y1 - y0);
    add(x1, y0, _width - x1, y1 - y0);
}

bool RenderDevice::Hides(Rect r) const {
    if (!_covered || _target) return false;
    // Pixels a draw within r may touch: SDL truncates, the CPU rounds outwards; take the wider.
    const SDL_Rect touched = ToPixels(r);
    return touched.x >= _hidden.x && touched.y >= _hidden.y &&
           touched.x + touched.w <= _hidden.x + _hidden.width &&
           touched.y + touched.h <= _hidden.y + _hidden.height;
}

void RenderDevice::LiftCover() {
    FinishDraws();
    _covered = false;
}

int RenderDevice::Uncovered(SDL_Rect (&rects)[4]) const {
    if (!_covered || _target) return -1;
    for (int i = 0; i < _uncoveredCount; ++i)
        rects[i] = ToPixels(_uncovered[i]);
    return _uncoveredCount;
}

void RenderDevice::Clear(Color color) {
    FinishDraws();
    if (SDL_Surface* screen = CpuDrawnScreen()) {
        // Under a cover only what shows around it.
        SDL_Rect parts[4];
        const int count = Uncovered(parts);
        if (count < 0) soft::Clear(screen, {0, 0, screen->w, screen->h}, ToTint(color));
        for (int i = 0; i < count; ++i)
            soft::Clear(screen, parts[i], ToTint(color));
        return;
    }
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    // A clear ignores the clip rectangle in SDL; a clip stack in use should not be wiped by it.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    ApplyClip();
}

void RenderDevice::FillRect(Rect destination, Color color) {
    if (color.a <= 0 || destination.width <= 0 || destination.height <= 0) return;
    FinishDraws();
    SDL_FRect r{destination.x, destination.y, destination.width, destination.height};
    if (SDL_Surface* screen = CpuDrawnScreen()) {
        SDL_Rect clip, uncovered[4];
        const SDL_Rect* within = CurrentClip(clip) ? &clip : nullptr;
        const int parts = Uncovered(uncovered);
        if (parts < 0 && soft::FillRect(screen, within, r, ToTint(color))) return;
        // A fill either works on the CPU or not at all: the first part tells.
        if (parts == 0 || (parts > 0 && soft::FillRect(screen, within, r, ToTint(color), &uncovered[0]))) {
            for (int i = 1; i < parts; ++i)
                soft::FillRect(screen, within, r, ToTint(color), &uncovered[i]);
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRectF(_renderer, &r);
}

void RenderDevice::DrawTexture(Texture& texture, Rect source, Rect destination, Color tint,
                               float angleDegrees, Vector2 pivot, bool flipX, bool flipY) {
    if (tint.a <= 0 || destination.width <= 0 || destination.height <= 0) return;
    _drawnFrom.emplace_back(&texture, static_cast<std::size_t>(texture.Width()) * texture.Height() * 4,
                            texture.KeptBytes());
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    SDL_FRect dst{destination.x, destination.y, destination.width, destination.height};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    bool straight = angleDegrees == 0 && flip == 0;
    SDL_Surface* screen = CpuDrawnScreen();
    // A texture the CPU draws is never uploaded, so its pixels are held once; one already on the device
    // is drawn by the CPU only while it blends as every picture does.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (screen && (!texture.HasNative() || (SDL_GetTextureBlendMode(texture.Native(), &blend) == 0 &&
                                            blend == SDL_BLENDMODE_BLEND))) {
        SDL_Rect clip, uncovered[4];
        const SDL_Rect* within = CurrentClip(clip) ? &clip : nullptr;
        const bool defaultPivot = pivot.x < 0 && pivot.y < 0;
        const soft::Turn turn{angleDegrees, defaultPivot ? dst.w / 2.0 : pivot.x,
                              defaultPivot ? dst.h / 2.0 : pivot.y, flipX, flipY};
        auto draw = [&](const SDL_Rect* scissor) {
            return straight
                       ? soft::DrawTexture(screen, within, texture, src, dst, ToTint(tint), scissor)
                       : soft::DrawTurned(screen, within, texture, src, dst, ToTint(tint), turn, scissor);
        };
        if (straight && Hides(destination) && soft::Takes(texture, src, dst)) {
            // Wholly hidden now, it is seen once the cover lifts: its stretch is made meanwhile.
            soft::StretchAhead(texture.weak_from_this().lock(), src, dst);
            return;
        }
        const int parts = Uncovered(uncovered);
        if (!straight && _holdsTurns && soft::TakesTurned(texture, src)) {
            if (std::shared_ptr<const Texture> owner = texture.weak_from_this().lock()) {
                auto hold = [&](const SDL_Rect* scissor) {
                    const SDL_Rect box = soft::TurnedBox(screen, within, dst, turn, scissor);
                    if (box.w <= 0 || box.h <= 0) return;
                    _held.push_back({owner, src, dst, ToTint(tint), turn,
                                     within ? std::optional(clip) : std::nullopt,
                                     scissor ? std::optional(*scissor) : std::nullopt, box});
                };
                if (parts < 0) hold(nullptr);
                for (int i = 0; i < parts; ++i)
                    hold(&uncovered[i]);
                return;
            }
        }
        FinishDraws();
        if (parts < 0 && draw(nullptr)) return;
        // A draw the CPU takes, it takes whatever the part.
        if (parts >= 0 && (straight ? soft::Takes(texture, src, dst) : soft::TakesTurned(texture, src))) {
            for (int i = 0; i < parts; ++i)
                draw(&uncovered[i]);
            return;
        }
    }
    FinishDraws();
    SDL_Texture* native = texture.Native();
    if (!native || !texture.ToNative(source, destination, pivot, flipX, flipY)) return;
    src = {static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
           static_cast<int>(source.height)};
    dst = {destination.x, destination.y, destination.width, destination.height};
    SDL_SetTextureColorMod(native, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(native, ToByte(tint.a));
    if (straight) {
        SDL_RenderCopyF(_renderer, native, &src, &dst);
        return;
    }
    SDL_FPoint center{pivot.x, pivot.y};
    bool defaultPivot = pivot.x < 0 && pivot.y < 0;
    SDL_RenderCopyExF(_renderer, native, &src, &dst, angleDegrees, defaultPivot ? nullptr : &center,
                      static_cast<SDL_RendererFlip>(flip));
}

void RenderDevice::PushClip(Rect clip) {
    FinishDraws();
    _clips.push_back(_clips.empty() ? clip : Intersect(_clips.back(), clip));
    ApplyClip();
}

void RenderDevice::PopClip() {
    FinishDraws();
    if (_clips.empty()) {
        Debug::LogWarning("RenderDevice: PopClip without a matching PushClip");
        return;
    }
    _clips.pop_back();
    ApplyClip();
}

bool RenderDevice::CurrentClip(SDL_Rect& clip) const {
    if (_clips.empty()) return false;
    clip = ToPixels(_clips.back());
    if (clip.w == 0 || clip.h == 0) {
        // SDL reads an empty clip rectangle as "no clipping"; a clip that shows nothing must stay so.
        clip = {-2, -2, 1, 1};
    }
    return true;
}

void RenderDevice::ApplyClip() {
    SDL_Rect clip;
    SDL_RenderSetClipRect(_renderer, CurrentClip(clip) ? &clip : nullptr);
}

SDL_Surface* RenderDevice::CpuDrawnScreen() {
    if (_target) return nullptr;
    SDL_Surface* screen = ScreenSurface();
    if (screen) SDL_RenderFlush(_renderer);
    return screen;
}

void RenderDevice::BindTarget(RenderTarget* target) {
    FinishDraws();
    _clips.clear();
    _target = target;
    if (target) {
        SDL_Texture* native = target->GetTexture()->Native();
        if (native && SDL_SetRenderTarget(_renderer, native) == 0) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            return;
        }
        Debug::LogWarning(std::string("RenderDevice: cannot draw into the render target: ") + SDL_GetError());
        _target = nullptr;
    }
    BindScreenTarget();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

int RenderDevice::TargetWidth() const {
    return _target ? _target->Width() : _width;
}
int RenderDevice::TargetHeight() const {
    return _target ? _target->Height() : _height;
}

std::vector<std::uint8_t> RenderDevice::ReadTargetPixels() {
    FinishDraws();
    int w = TargetWidth(), h = TargetHeight();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    SDL_Rect whole{0, 0, w, h};
    if (SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Debug::LogWarning(std::string("RenderDevice: reading pixels failed: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

std::vector<std::uint8_t> RenderDevice::ReadScreenPixels() {
    RenderTarget* bound = _target;
    auto clips = _clips;
    RenderPipeline::Flush();
    BindTarget(nullptr);
    auto pixels = ReadTargetPixels();
    BindTarget(bound);
    _clips = std::move(clips);
    ApplyClip();
    return pixels;
}

} // namespace engine
