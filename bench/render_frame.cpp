// One headless 720 x 1280 frame. The floor is a clear plus one full-screen picture copied without
// blending: no renderer can draw a frame in less. Every other case is read against it, and against
// BM_FrameMemcpy, one memcpy of a frame's bytes (BM_SixtySpritesAndFiftyUIElements over it: goal 40).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

constexpr int ScreenWidth = 720, ScreenHeight = 1280;

// A width x height picture with soft edges: alpha rises from the border inwards, as painted art does.
TexturePtr SoftPicture(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            int edge = std::min(std::min(x, width - 1 - x), std::min(y, height - 1 - y));
            p[0] = std::uint8_t(x * 255 / width);
            p[1] = std::uint8_t(y * 255 / height);
            p[2] = 180;
            p[3] = std::uint8_t(std::min(255, edge * 4));
        }
    return Texture::FromRgba(width, height, std::move(rgba));
}

void BM_ClearAndCopyFrame(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    auto picture = SoftPicture(ScreenWidth, ScreenHeight);
    picture->Native();
    SDL_SetTextureBlendMode(picture->Native(), SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        device->BeginFrame();
        device->DrawTexture(*picture, {0, 0, ScreenWidth, ScreenHeight}, {0, 0, ScreenWidth, ScreenHeight});
        device->Present();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClearAndCopyFrame)->Unit(benchmark::kMillisecond);

void BM_FrameMemcpy(benchmark::State& state) {
    std::vector<std::uint8_t> from(std::size_t(ScreenWidth) * ScreenHeight * 4, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMillisecond);

// The blend loops alone, without the scene: one 360 x 480 picture over the screen, as the busy screen
// draws it 60 times a frame, by the kind of its pixels; and the full-screen translucent fill of a panel.
enum class Coverage { OPAQUE, SOFT_EDGED, HALF, SOFT_EDGED_FADED };

void BM_BlendLoop(benchmark::State& state, Coverage coverage) {
    constexpr int Width = 360, Height = 480;
    std::vector<std::uint32_t> screen(std::size_t(ScreenWidth) * ScreenHeight, 0xff204060u);
    std::vector<std::uint8_t> rgba = SoftPicture(Width, Height)->Pixels();
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = coverage == Coverage::OPAQUE ? 255 : coverage == Coverage::HALF ? 128 : rgba[i];
    engine::soft::Tint tint;
    if (coverage == Coverage::SOFT_EDGED_FADED) tint.a = 230;
    for (auto _ : state) {
        engine::soft::BlendRgba(rgba.data(), Width * 4, &screen[std::size_t(100) * ScreenWidth + 101],
                                ScreenWidth * 4, Width, Height, tint);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK_CAPTURE(BM_BlendLoop, Opaque, Coverage::OPAQUE)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BlendLoop, SoftEdged, Coverage::SOFT_EDGED)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BlendLoop, Half, Coverage::HALF)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BlendLoop, SoftEdgedFaded, Coverage::SOFT_EDGED_FADED)->Unit(benchmark::kMicrosecond);

void BM_FillLoop(benchmark::State& state) {
    std::vector<std::uint32_t> screen(std::size_t(ScreenWidth) * ScreenHeight, 0xff204060u);
    for (auto _ : state) {
        engine::soft::BlendFill(screen.data(), ScreenWidth * 4, ScreenWidth, ScreenHeight,
                                {255, 230, 242, 115});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ScreenWidth * ScreenHeight);
}
BENCHMARK(BM_FillLoop)->Unit(benchmark::kMicrosecond);

// A picture drawn at a new size every frame, about the screen's centre: a curtain growing over the screen as
// it closes between screens (1050 x 1800, opaque, dotted, rounded corners) at 0.6 to 0.75 of its size, and a
// doll-sized piece first drawn at its place on the dress-up screen (285 x 1058 to about 225 x 838).
TexturePtr CurtainPicture(int width, int height) {
    constexpr int Corner = 54;
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
            const int dx = std::max({Corner - x, x - (width - 1 - Corner), 0});
            const int dy = std::max({Corner - y, y - (height - 1 - Corner), 0});
            const bool dot = (x % 45 - 22) * (x % 45 - 22) + (y % 45 - 22) * (y % 45 - 22) < 36;
            p[0] = 244, p[1] = dot ? 255 : 188, p[2] = dot ? 255 : 210;
            p[3] = dx * dx + dy * dy > Corner * Corner ? 0 : 255;
        }
    return Texture::FromTrimmed(Texture::Trim(rgba.data(), width * 4, width, height));
}

void BM_DrawnAtNewSize(benchmark::State& state, int width, int height, float smallest, float largest) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    auto picture = CurtainPicture(width, height);
    auto background = SoftPicture(ScreenWidth, ScreenHeight);
    int step = 0;
    for (auto _ : state) {
        const float scale = smallest + (largest - smallest) * static_cast<float>(step++ % 30) / 29;
        const float w = width * scale, h = height * scale;
        device->BeginFrame();
        device->DrawTexture(*background, {0, 0, ScreenWidth, ScreenHeight},
                            {0, 0, ScreenWidth, ScreenHeight});
        device->DrawTexture(*picture, {0, 0, float(width), float(height)},
                            {(ScreenWidth - w) / 2, (ScreenHeight - h) / 2, w, h});
        device->Present();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_DrawnAtNewSize, Curtain, 1050, 1800, 0.6f, 0.75f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawnAtNewSize, DollPiece, 285, 1058, 0.78f, 0.8f)->Unit(benchmark::kMillisecond);

// A row-by-row grid of count pictures (side x side) drawn turned at drawn x drawn over a background, each
// turned a little further every frame; held 0: each turned draw made as it comes, 1: held and drawn
// together over bands of rows. Only the turned draws are timed.
struct TurnedGrid {
    int count, side, columns;
    float left, top, across, down, turnStep;
};
void TimeTurnedDraws(benchmark::State& state, const TurnedGrid& grid, float drawn) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    device->SetTurnedDrawsHeld(state.range(0) != 0);
    const float side = static_cast<float>(grid.side);
    auto picture = SoftPicture(grid.side, grid.side);
    auto background = SoftPicture(ScreenWidth, ScreenHeight);
    float angle = 0;
    for (auto _ : state) {
        state.PauseTiming();
        device->BeginFrame();
        device->DrawTexture(*background, {0, 0, ScreenWidth, ScreenHeight},
                            {0, 0, ScreenWidth, ScreenHeight});
        state.ResumeTiming();
        for (int i = 0; i < grid.count; ++i)
            device->DrawTexture(*picture, {0, 0, side, side},
                                {grid.left + (i % grid.columns) * grid.across,
                                 grid.top + (i / grid.columns) * grid.down, drawn, drawn},
                                Color::White(), angle + i * grid.turnStep);
        device->Present();
        angle += 3;
    }
    state.SetItemsProcessed(state.iterations() * grid.count);
}

// The sparkles that burst over the doll as the dress-up screen opens: 16 soft-edged 64 x 64 pictures drawn
// at up to 1.6 times their size. At 102 pixels they are at their largest; smaller ones show where banding
// stops paying.
void BM_TurnedSparkles(benchmark::State& state) {
    TimeTurnedDraws(state, {16, 64, 4, 160, 300, 110, 160, 23}, static_cast<float>(state.range(1)));
}
BENCHMARK(BM_TurnedSparkles)
    ->ArgNames({"held", "size"})
    ->ArgsProduct({{0, 1}, {102, 64, 40, 32}})
    ->Unit(benchmark::kMillisecond);

// The stars that blink over a dressed doll's pieces: 22 small turned stars down the body.
void BM_TurnedBlinks(benchmark::State& state) {
    TimeTurnedDraws(state, {22, 40, 5, 220, 180, 65, 190, 31}, 40);
}
BENCHMARK(BM_TurnedBlinks)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 60 large (half-screen-wide, soft-edged) alpha-blended sprites, drawn by the camera.
void AddSixtySprites() {
    auto sprite = std::make_shared<Sprite>(SoftPicture(360, 480), Rect{0, 0, 360, 480}, 128);
    for (int i = 0; i < 60; ++i) {
        auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i);
        renderer->GetTransform().SetPosition({-1.4f + (i % 6) * 0.56f, -3.5f + (i / 6) * 0.78f, 0});
    }
}

void BM_SixtySprites(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    Scene scene;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    AddSixtySprites();
    for (auto _ : state) {
        LayoutRebuilder::RebuildAll();
        RenderPipeline::RenderFrame();
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_SixtySprites)->Unit(benchmark::kMillisecond);

// A dressed doll: 20 pieces, each drawn on the shared 720 x 1152 canvas and visible on a small part of it.
void BM_DollLayers(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    Scene scene;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    constexpr int CanvasWidth = 720, CanvasHeight = 1152;
    for (int i = 0; i < 20; ++i) {
        // An ellipse of about a sixth of the canvas, somewhere down the body.
        float cx = CanvasWidth * (0.35f + 0.015f * i), cy = CanvasHeight * (0.1f + 0.04f * i);
        float rx = CanvasWidth * 0.22f, ry = CanvasHeight * 0.12f;
        std::vector<std::uint8_t> rgba(std::size_t(CanvasWidth) * CanvasHeight * 4, 0);
        for (int y = 0; y < CanvasHeight; ++y)
            for (int x = 0; x < CanvasWidth; ++x) {
                float dx = (x - cx) / rx, dy = (y - cy) / ry, d = dx * dx + dy * dy;
                if (d >= 1) continue;
                std::uint8_t* p = &rgba[(std::size_t(y) * CanvasWidth + x) * 4];
                p[0] = std::uint8_t(40 + i * 10), p[1] = 120, p[2] = 200;
                p[3] = std::uint8_t(std::min(255.0f, (1 - d) * 1024));
            }
        auto sprite = std::make_shared<Sprite>(Texture::FromRgba(CanvasWidth, CanvasHeight, std::move(rgba)),
                                               Rect{0, 0, CanvasWidth, CanvasHeight}, 128);
        auto* renderer = GameObject::Create("Piece")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i);
    }
    for (auto _ : state)
        RenderPipeline::RenderFrame();
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_DollLayers)->Unit(benchmark::kMillisecond);

// A dress-up screen's worth of UI: a full-screen panel under a group alpha, a scroll view with its
// content, a grid of 40 soft-edged thumbnails, and a bar of 4 tab buttons, 3 with text labels: 50
// elements, laid out by the frame's layout pass and drawn by the UI overlay every frame over the floor's
// full-screen picture.
struct FiftyElementScreen {
    static constexpr int Elements = 50;

    explicit FiftyElementScreen(Scene& scene) {
        auto* background = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
        background->SetSprite(std::make_shared<Sprite>(SoftPicture(ScreenWidth, ScreenHeight),
                                                       Rect{0, 0, ScreenWidth, ScreenHeight}, 128));
        GameObject::Create("Camera")->AddComponent<Camera>()->GetTransform().SetPosition({0, 0, -10});
        UISystem::Install(scene.Loop());

        auto* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<RectTransform>();
        Transform* panel = Add(&root->GetTransform(), "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        panel->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.9f);
        panel->GetGameObject().AddComponent<Image>()->SetColor({1, 0.9f, 0.95f, 0.5f});

        Transform* view = Add(panel, "Scroll", {0, 0}, {1, 0}, {0, 200}, {0, 800});
        view->GetGameObject().AddComponent<Image>()->SetColor({1, 1, 1, 0.3f});
        auto* scroll = view->GetGameObject().AddComponent<ScrollRect>();
        Transform* content = Add(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1400});
        content->GetGameObject().GetComponent<RectTransform>()->SetPivot({0.5f, 1});
        auto* grid = content->GetGameObject().AddComponent<GridLayoutGroup>();
        grid->SetCellSize({160, 160});
        grid->SetSpacing({12, 12});
        scroll->SetContent(content->GetGameObject().GetComponent<RectTransform>());
        auto thumbnail = std::make_shared<Sprite>(SoftPicture(140, 140), Rect{0, 0, 140, 140}, 128);
        for (int i = 0; i < 40; ++i)
            Add(content, "Item", {0, 1}, {0, 1}, {0, 0}, {160, 160})
                ->GetGameObject()
                .AddComponent<Image>()
                ->SetSprite(thumbnail);

        for (int i = 0; i < 4; ++i) {
            Transform* button = Add(panel, "Tab", {0, 1}, {0, 1}, {90 + i * 180.f, -100}, {160, 90});
            button->GetGameObject().AddComponent<Image>()->SetColor({0.9f, 0.6f, 0.8f});
            button->GetGameObject().AddComponent<Button>();
            if (i == 0) continue;
            Transform* label = Add(button, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
            auto* text = label->GetGameObject().AddComponent<Text>();
            text->SetText(i % 2 ? "Платья" : "Dresses");
            text->SetAlignment(TextAnchor::MiddleCenter);
        }
    }

    static Transform* Add(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 position, Vector2 size) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return &rect->GetTransform();
    }
};

void BM_FiftyUIElements(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    Scene scene;
    FiftyElementScreen screen(scene);
    for (auto _ : state) {
        LayoutRebuilder::RebuildAll();
        RenderPipeline::RenderFrame();
    }
    RenderPipeline::ClearOverlays();
    state.SetItemsProcessed(state.iterations() * FiftyElementScreen::Elements);
}
BENCHMARK(BM_FiftyUIElements)->Unit(benchmark::kMillisecond);

// The whole frame of a busy screen: the 60 sprites under the 50 UI elements.
void BM_SixtySpritesAndFiftyUIElements(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    Scene scene;
    FiftyElementScreen screen(scene);
    AddSixtySprites();
    for (auto _ : state) {
        LayoutRebuilder::RebuildAll();
        RenderPipeline::RenderFrame();
    }
    RenderPipeline::ClearOverlays();
    state.SetItemsProcessed(state.iterations() * (60 + FiftyElementScreen::Elements));
}
BENCHMARK(BM_SixtySpritesAndFiftyUIElements)->Unit(benchmark::kMillisecond);

// The pointer ray cast over the same 50 elements: the game asks it on every press (IsOverUI).
void BM_RaycastFiftyUIElements(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    Scene scene;
    FiftyElementScreen screen(scene);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventSystem::RaycastUI({x, 700}));
        x = x >= ScreenWidth ? 0 : x + 7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastFiftyUIElements)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
