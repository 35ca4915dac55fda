// One headless 720 x 1280 frame. The floor is a clear plus one full-screen picture copied without
// blending: no renderer can draw a frame in less. Every other case is read against it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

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

// 60 large (half-screen-wide, soft-edged) alpha-blended sprites through the camera and the render pass.
void BM_SixtySprites(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    auto device = RenderDevice::CreateHeadless(ScreenWidth, ScreenHeight);
    Scene scene;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, -10});
    auto sprite = std::make_shared<Sprite>(SoftPicture(360, 480), Rect{0, 0, 360, 480}, 128);
    for (int i = 0; i < 60; ++i) {
        auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(i);
        renderer->GetTransform().SetPosition({-1.4f + (i % 6) * 0.56f, -3.5f + (i / 6) * 0.78f, 0});
    }
    for (auto _ : state)
        RenderPipeline::RenderFrame();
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

// UI elements: the UI toolkit's cases (50 elements over the same frame) go here.

} // namespace

BENCHMARK_MAIN();
