#pragma once
// RenderDevice: the screen the game draws on, and the drawing calls every renderer and the UI use.
// Two backends share this interface:
//   window    a resizable portrait window; SDL_Renderer with GPU acceleration when available, else
//             software; the game's screen is drawn off-screen at its own size and shown letterboxed to
//             its aspect, with vsync.
//   headless  no window: an SDL software renderer drawing into a memory surface. Output is the same
//             picture byte for byte on every run.
// Coordinates are screen pixels with the origin at the top-left corner, y down. One device is current at
// a time (the last one created); destroying it leaves none. Main thread only.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Texture;
class RenderTarget;

struct WindowOptions {
    int width = 720, height = 1280; // the game's screen size (--size)
    const char* title = "Vestiary";
    bool vsync = true;
};

class RenderDevice {
public:
    // Null, with an error line, when SDL's video or renderer setup fails.
    static std::unique_ptr<RenderDevice> CreateWindow(const WindowOptions& options);
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);

    static bool HasCurrent();
    static RenderDevice& Current(); // asserts that a device exists
    // Screen size of the current device, or 720 x 1280 without one (logic tests need no device).
    static int ScreenWidth();
    static int ScreenHeight();

    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsHeadless() const { return _headless; }
    unsigned Serial() const { return _serial; } // unique per device in a run (textures use it)

    // Frame. BeginFrame binds the screen and clears it to black, unless told the frame's first draw clears
    // it anyway; Present shows it (window) or does nothing (headless). The screen keeps its pixels until
    // the next BeginFrame, for read-back.
    void BeginFrame(bool clearScreen = true);
    void Present();
    // Turned draws the CPU makes on the screen are held back and drawn together, over bands of rows at
    // once, by the first call after them that is not one (any other draw, a clip, a target, a cover, a
    // read-back, Present) or by this one, which the render pass makes at the end of a frame. The pixels
    // are those of drawing each as it comes.
    void FinishDraws();
    // Whether turned draws are held (the default) or drawn each as it comes; benchmarks compare the two.
    void SetTurnedDrawsHeld(bool held);
    // Window only: translates pending SDL events into engine::Input events. Headless: nothing.
    virtual void PollEvents() {}

    // Drawing, into the bound target (the screen unless a RenderTarget is bound).
    void Clear(Color color);
    void FillRect(Rect destination, Color color); // alpha-blended
    // Draws the source region of a texture into destination, tinted (colour and alpha modulation),
    // rotated by angleDegrees clockwise on screen about pivot (pixels from destination's top-left; the
    // default {-1, -1} is its centre), mirrored within destination by the flips. A stretched draw of a
    // picture the CPU draws that the cover hides wholly is not drawn, but its stretch is made ahead on
    // another thread, so the frame the cover lifts finds it made (a doll as the curtain opens).
    void DrawTexture(Texture& texture, Rect source, Rect destination, Color tint = Color::White(),
                     float angleDegrees = 0, Vector2 pivot = {-1, -1}, bool flipX = false,
                     bool flipY = false);
    // Clip rectangles nest: each push intersects with the one before; pop restores it.
    void PushClip(Rect clip);
    void PopClip();

    // A screen rectangle that a draw later in this frame paints opaque. Until LiftCover, draws on the
    // screen leave the pixels it hides alone: each is made as a whole and written only where the screen
    // shows around the cover. Draws SDL makes, and draws into render targets, are never cut. BeginFrame
    // lifts it.
    void CoverScreen(Rect opaque);
    void LiftCover();
    // True when the frame was covered and the cover was never lifted: what it hid was never painted.
    bool CoverStillDown() const { return _covered; }
    // Whether a draw within r (screen pixels) would change nothing the frame shows: a cover is down on
    // the bound screen over all of r. Such a draw may be left out before its picture is even made.
    bool Hides(Rect r) const;

    // Render targets. Binding one sends drawing there until another is bound; the clip stack starts empty.
    void BindTarget(RenderTarget* target); // null binds the screen
    RenderTarget* BoundTarget() const { return _target; }
    // Pixel size of the bound target.
    int TargetWidth() const;
    int TargetHeight() const;

    // RGBA8 pixels of the screen as last drawn, rows top to bottom; empty on failure.
    std::vector<std::uint8_t> ReadScreenPixels();
    // RGBA8 pixels of the bound target.
    std::vector<std::uint8_t> ReadTargetPixels();

    SDL_Renderer* NativeRenderer() const { return _renderer; }

    // Bytes of the distinct textures the last finished frame drew from (4 a pixel): the decoded pictures
    // on screen, for memory figures; whole pictures, and the part of them kept (Texture::Kept).
    std::size_t LastFrameTextureBytes() const { return _lastFrameTextureBytes; }
    std::size_t LastFrameKeptBytes() const { return _lastFrameKeptBytes; }

protected:
    RenderDevice(SDL_Renderer* renderer, int width, int height, bool headless);
    // Shows the finished frame (window) or does nothing (headless).
    virtual void Show() = 0;
    // The screen as a render-target texture, or null when the renderer's default target is the screen.
    virtual void BindScreenTarget() = 0;
    // The screen's pixels when SDL's software renderer draws it into memory, else null. Common draws
    // into such a screen are blended on the CPU by loops faster than SDL's, to the same bytes.
    virtual SDL_Surface* ScreenSurface() { return nullptr; }
    void DestroyRenderer();

private:
    void ApplyClip();
    // The innermost clip in whole pixels; false when nothing clips.
    bool CurrentClip(SDL_Rect& clip) const;
    // ScreenSurface while the screen is bound, with SDL's queued draws done; else null.
    SDL_Surface* CpuDrawnScreen();
    // While a cover is down on the bound screen, the rectangles of it CPU draws may write (none when it
    // hides all): their count; -1 when a draw may write anywhere.
    int Uncovered(SDL_Rect (&rects)[4]) const;
    struct HeldTurn;
    // Draws the held turned draws into the screen's pixels, over bands of rows when they are many: then
    // true.
    static bool DrawHeld(SDL_Surface* screen, const std::vector<HeldTurn>& held);
    SDL_Renderer* _renderer;
    int _width, _height;
    bool _headless;
    unsigned _serial;
    RenderTarget* _target = nullptr;
    std::vector<Rect> _clips;
    // Whole pixels of the screen around the cover: above, below, left and right of it.
    bool _covered = false;
    Rect _hidden; // whole pixels under the cover
    std::array<Rect, 4> _uncovered{};
    int _uncoveredCount = 0;
    // This frame's textures and their bytes, with repeats; never dereferenced later (one may be gone).
    std::vector<std::tuple<const Texture*, std::size_t, std::size_t>> _drawnFrom;
    std::size_t _lastFrameTextureBytes = 0, _lastFrameKeptBytes = 0;
    std::vector<HeldTurn> _held;
    bool _holdsTurns = true;
    // Whether this frame's turned draws went to bands: the next frame's likely will (sparkles last).
    bool _bandedTurns = false;
};

// Writes the screen as last drawn to a PNG file (the driver's `shot`). False, with a warning, on failure.
bool WriteScreenPng(const std::filesystem::path& file);

} // namespace engine
